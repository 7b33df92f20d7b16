#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

namespace game {

/// A slot that shows a name dropped on it, until it is clicked. It is neither saved nor scored.
class BlankKeyContainer final : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<BlankKeyContainer>& type);

  void OnPointerClick(const engine::PointerEvent&) override { SetFlag(false, -1); }
  void SetFlag(bool flag, int keyIndex);

  int QuestionIndex = -1;
  engine::Ref<engine::Texture> Background;
  engine::Ref<engine::Text> ResultText;
  bool Flaged = false;
  int CurrentKeyIndex = -1;
  int CorrectKey = -1;
};

}  // namespace game
