#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

enum class StepDirection { StepDirection_Left, StepDirection_Back, StepDirection_Right, StepDirection_Front };

/// The room between the chapters.
class TrialRoomController final : public engine::Component {
 public:
  // TODO: bodies
  void LoadNextScene(const std::string& /*strLevel*/, engine::Callback<> /*loadComplete*/) {}
  void MoveSteps(StepDirection /*dir*/, float /*fTime*/) {}
  void ShakingEyes(bool /*bOpen*/) {}
  void SetMapRotation(int /*index*/, bool /*en*/) {}

  bool InRoom = false;
  bool bIsShaking = false;
  float fTotalShakeTime = 0;
  float fCurrentShakeTime = 0;
};

}  // namespace game
