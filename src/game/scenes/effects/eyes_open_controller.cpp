/*
 * Stretches its object's y scale evenly from the height found by OpenEyes to fDestScaleY, then
 * switches the object off.
 */
#include "game/scenes/effects/eyes_open_controller.h"

namespace game {

void EyesOpenController::Describe(engine::Type<EyesOpenController>& type) {
  type.Field("fTotalTime", &EyesOpenController::fTotalTime)
      .Field("fDestScaleY", &EyesOpenController::fDestScaleY)
      .Field("bIsOpen", &EyesOpenController::bIsOpen)
      .Method("OpenEyes", &EyesOpenController::OpenEyes);
}

void EyesOpenController::OpenEyes() {
  fStartScaleY = object().LocalScale().y;
  fCurrentTime = 0;
  bIsOpen = true;
}

void EyesOpenController::OnFrame() {
  if (!bIsOpen) return;
  // Tested before the division below, so a total time of 0 ends at once instead of dividing by
  // zero.
  if (fCurrentTime >= fTotalTime) {
    bIsOpen = false;
    object().SetActive(false);
    return;
  }
  engine::Vec3 scale = object().LocalScale();
  // Halfway through, a start of 0 and a target of 1 give 0.5.
  scale.y = fStartScaleY + (fCurrentTime / fTotalTime) * (fDestScaleY - fStartScaleY);
  object().SetLocalScale(scale);
  fCurrentTime += engine::DeltaTime();
}

}  // namespace game
