#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/pointer_event.h"
#include "game/framework/mono_singleton.h"

namespace engine {
class Texture;
}

namespace game {

enum class CursorType { CursorType_Normal, CursorType_Actor, CursorType_Ground, CursorType_UI };

/// Sets the system cursor's picture. Every scene begins with the normal one.
class CursorManager final : public MonoSingleton<CursorManager> {
 public:
  static void Describe(engine::Type<CursorManager>& type);

  void OnStart() override;
  void SetCursorByType(CursorType cursor_type);

  engine::Ref<engine::Texture> NormalCursor, ActorCursor, GroundCursor, UICursor;

 private:
  void OnSceneLoaded(const std::string& scene, engine::LoadMode mode);
};

/// Does nothing without a cursor manager.
void ShowCursor(CursorType cursor_type);

/// Changes the cursor while the pointer is over its object, until it leaves or clicks.
class MouseCursorUI final : public engine::Component, public engine::HoverHandler, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<MouseCursorUI>& type);

  void OnPointerEnter(const engine::PointerEvent&) override { ShowCursor(EnterCursorType); }
  void OnPointerExit(const engine::PointerEvent&) override { ShowCursor(ExitCursorType); }
  void OnPointerClick(const engine::PointerEvent&) override { ShowCursor(ExitCursorType); }

  CursorType EnterCursorType = CursorType::CursorType_Normal;
  CursorType ExitCursorType = CursorType::CursorType_Normal;
};

}  // namespace game
