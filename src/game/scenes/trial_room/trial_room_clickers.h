#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Texture;
}

namespace game {

/// One of the trial room's four things that the player can click once the room's graph allows it.
class TrialRoomClicker : public engine::Component, public engine::ClickHandler, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<TrialRoomClicker>& type);
  void OnDestroy() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  /// Only the left button, and only while it can be clicked.
  void Click(const engine::PointerEvent& event);
  /// The click of the keyboard and the pad.
  void ClickByKey();
  virtual void SetCanClick(bool flag, engine::Callback<> handler);

  engine::Ref<engine::Texture> HoverCursorTex;
  bool CanClick = false;
  engine::Callback<> OnClickAction;
};

/// The pad; making it clickable also lets the room's map react.
class PadUIController final : public TrialRoomClicker {
 public:
  static void Describe(engine::Type<PadUIController>& type) { type.Base<TrialRoomClicker>(); }
  void SetCanClick(bool flag, engine::Callback<> handler) override;
};

class RoomDoorUIController final : public TrialRoomClicker {
 public:
  static void Describe(engine::Type<RoomDoorUIController>& type) { type.Base<TrialRoomClicker>(); }
};

class DrugUIController final : public TrialRoomClicker {
 public:
  static void Describe(engine::Type<DrugUIController>& type) { type.Base<TrialRoomClicker>(); }
};

class AshtrayUIController final : public TrialRoomClicker {
 public:
  static void Describe(engine::Type<AshtrayUIController>& type) { type.Base<TrialRoomClicker>(); }
};

}  // namespace game
