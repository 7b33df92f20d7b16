#pragma once

#include "engine/scene/component.h"

namespace game {

/// Opens the eyelid overlay of a level's screen by growing it to its final height, then takes it away.
class EyesOpenController final : public engine::Component {
 public:
  static void Describe(engine::Type<EyesOpenController>& type);
  void OnFrame() override;

  /// From the overlay's present height.
  void OpenEyes();

  float fTotalTime = 1;
  float fDestScaleY = 1;
  float fStartScaleY = 0;
  float fCurrentTime = 0;
  bool bIsOpen = false;
};

}  // namespace game
