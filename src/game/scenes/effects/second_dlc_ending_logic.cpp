/*
 * Burns one picture into another along a timeline clip. The asset resolves its two scene
 * references and hands them to a new behaviour; OnPlay and OnPause then switch the burn on and
 * off, and OnProcess works out the progress from the clip's local time.
 */
#include "game/scenes/effects/second_dlc_ending_logic.h"

#include "engine/render/renderer.h"
#include "engine/sequencer/director.h"

namespace game {

void SecondDLCEndingLogic::OnPlay() {
  bPlayEffect = true;
  engine::LogInfo("SecondDLCEndingLogic bPlayEffect {}", bPlayEffect);
}

void SecondDLCEndingLogic::OnPause() {
  bPlayEffect = false;
  engine::LogInfo("SecondDLCEndingLogic bPlayEffect {}", bPlayEffect);
}

void SecondDLCEndingLogic::OnProcess(engine::SceneObject*) {
  // Done before the play check, so both pictures are shown even while the burn is paused.
  for (const engine::Ref<engine::SceneObject>& picture : {NormalImageGo, BurnedImageGo})
    if (picture) picture->SetActive(true);
  if (!bPlayEffect) return;
  const double duration = ClipDuration();
  // A clip with no length counts as finished, which avoids dividing by zero.
  const float share = duration > 0 ? static_cast<float>(LocalTime() / duration) : 1.0f;
  // With the defaults of 1 and 0, a quarter of the clip gives 0.75.
  fCurrentEffectProgress = fStartEffectProgress + (fEndEffectProgress - fStartEffectProgress) * share;
  // The picture's own copy of its material, so that the burn shows on it alone.
  engine::Renderer* renderer = NormalImageGo ? NormalImageGo->Get<engine::Renderer>() : nullptr;
  if (renderer && renderer->GetMaterial()) renderer->OwnMaterial().SetFloat("_Progress", fCurrentEffectProgress);
  engine::LogInfo("Set fCurrentEffectProgress:{}", fCurrentEffectProgress);
}

engine::Routine SecondDLCEndingLogic::DelayToInvokeDo(engine::Callback<> action, float delaySeconds) {
  // The action is a by-value parameter, so the coroutine holds its own copy across the wait.
  co_await engine::Seconds(delaySeconds);
  action();
}

void SecondDLCEndingLogicAsset::Describe(engine::Type<SecondDLCEndingLogicAsset>& type) {
  type.Base<engine::Clip>();
  type.Field("ExposedNormalImageGo", &SecondDLCEndingLogicAsset::ExposedNormalImageGo)
      .Field("ExposedBurnedImageGo", &SecondDLCEndingLogicAsset::ExposedBurnedImageGo);
}

std::unique_ptr<engine::ClipBehaviour> SecondDLCEndingLogicAsset::MakeBehaviour(engine::Director& director) const {
  auto behaviour = std::make_unique<SecondDLCEndingLogic>();
  // The start and end progress are not set here, so the behaviour keeps its own defaults.
  behaviour->NormalImageGo = director.Resolve(ExposedNormalImageGo);
  behaviour->BurnedImageGo = director.Resolve(ExposedBurnedImageGo);
  return behaviour;
}

}  // namespace game
