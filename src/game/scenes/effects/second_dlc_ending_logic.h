#pragma once

#include "engine/sequencer/timeline.h"

namespace game {

/// The burn from one picture into another at the end of the second DLC: over the clip, the normal picture's
/// "_Progress" runs from the start value to the end value while both pictures show.
class SecondDLCEndingLogic final : public engine::ClipBehaviour {
 public:
  void OnPlay() override;
  void OnPause() override;
  void OnProcess(engine::SceneObject* bound) override;
  /// Nothing calls these three.
  void BeginEffect() { bPlayEffect = true; }
  void SwitchToBurnedImage() {}
  static engine::Routine DelayToInvokeDo(engine::Callback<> action, float delaySeconds);

  engine::Ref<engine::SceneObject> NormalImageGo;
  engine::Ref<engine::SceneObject> BurnedImageGo;
  float fStartEffectProgress = 1;
  float fEndEffectProgress = 0;
  float fCurrentEffectProgress = 0;
  bool bPlayEffect = false;
};

/// The clip that makes the burn, naming its two pictures in the scene.
class SecondDLCEndingLogicAsset final : public engine::Clip {
 public:
  static void Describe(engine::Type<SecondDLCEndingLogicAsset>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;

  engine::ExposedReference ExposedNormalImageGo;
  engine::ExposedReference ExposedBurnedImageGo;
};

}  // namespace game
