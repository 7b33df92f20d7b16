/*
 * Closes and reopens eyelids that a shader draws. Blink, FadeIn and FadeOut set the starting state
 * and reset the clock; OnFrame then moves `time` along the matching curve and runs the callbacks
 * at the end of a phase. OnImage turns `time` into shader values on a flat or a curved material.
 * OnWake must come first, since it makes both materials and also puts any running fade back to
 * idle.
 */
#include "game/scenes/effects/blink_effect.h"

#include <cmath>

#include "engine/render/shader.h"

namespace game {

void BlinkEffect::Describe(engine::Type<BlinkEffect>& type) {
  type.Field("smoothness", &BlinkEffect::smoothness)
      .Field("curvature", &BlinkEffect::curvature)
      .Field("fadeOutDelay", &BlinkEffect::fadeOutDelay)
      .Field("fadeInCurve", &BlinkEffect::fadeInCurve)
      .Field("fadeOutCurve", &BlinkEffect::fadeOutCurve)
      .Method(
          "Blink", +[](BlinkEffect& effect) { effect.Blink(nullptr, nullptr); });
}

BlinkEffect::BlinkEffect() = default;
BlinkEffect::~BlinkEffect() = default;

void BlinkEffect::OnWake() {
  // Curves set by content are kept. The fallbacks shut the eyes in 0.0459 seconds and open them
  // over 0.829.
  if (fadeInCurve.keys.empty()) fadeInCurve.keys = {{0, 0, 0, 0}, {0.0459f, 1, 0, 0}};
  if (fadeOutCurve.keys.empty()) fadeOutCurve.keys = {{0, 1, 0, 0}, {0.829f, 0, 0, 0}};
  time = 0;
  localTime = 0;
  state = State::Idle;
  inAndOut = true;
  standard = engine::Shader::Find("Hidden/Image Effects/Blink");
  curved = engine::Shader::Find("Hidden/Image Effects/Blink Curved");
  material = std::make_unique<engine::Material>(standard.Get());
  materialCurved = std::make_unique<engine::Material>(curved.Get());
}

void BlinkEffect::Blink(engine::Callback<> onComplete, engine::Callback<> onFadeIn) {
  inAndOut = true;
  onFadeOutComplete = std::move(onComplete);
  onFadeInComplete = std::move(onFadeIn);
  time = 0;
  localTime = 0;
  fadeInTime = fadeInCurve.Duration();
  fadeOutTime = fadeOutCurve.Duration();
  state = State::FadingIn;
}

void BlinkEffect::FadeIn(engine::Callback<> onComplete) {
  onFadeInComplete = std::move(onComplete);
  onFadeOutComplete = nullptr;
  inAndOut = false;
  fadeInTime = fadeInCurve.Duration();
  time = 0;
  localTime = 0;
  state = State::FadingIn;
}

void BlinkEffect::FadeOut(engine::Callback<> onComplete) {
  onFadeInComplete = nullptr;
  onFadeOutComplete = std::move(onComplete);
  inAndOut = false;
  fadeOutTime = fadeOutCurve.Duration();
  // Starts from shut, so a picture drawn before the next OnFrame does not flash open.
  time = 1;
  localTime = 0;
  state = State::FadingOut;
}

void BlinkEffect::OnFrame() {
  if (state == State::Idle) return;
  localTime += engine::DeltaTime();
  switch (state) {
    case State::FadingIn:
      time = fadeInCurve.Evaluate(localTime);
      // The last sample may lie past the curve's end, so `time` is set to exactly 1.
      if (localTime > fadeInTime) {
        time = 1;
        localTime = 0;
        // A lone FadeIn goes idle with `time` still 1 and so stays shut. A blink goes on to open,
        // skipping the wait when the delay is 0.
        state = !inAndOut ? State::Idle : fadeOutDelay != 0 ? State::WaitingForFadeOut : State::FadingOut;
        // The callback is taken out after the state is settled, so it can start a new fade itself
        // without this frame overwriting it.
        const engine::Callback<> shut = std::exchange(onFadeInComplete, nullptr);
        shut();
      }
      break;
    case State::WaitingForFadeOut:
      if (localTime > fadeOutDelay) {
        localTime = 0;
        state = State::FadingOut;
      }
      break;
    case State::FadingOut:
      time = fadeOutCurve.Evaluate(localTime);
      if (localTime > fadeOutTime) {
        time = 0;
        localTime = 0;
        state = State::Idle;
        const engine::Callback<> open = std::exchange(onFadeOutComplete, nullptr);
        open();
      }
      break;
    case State::Idle:
      break;
  }
}

const engine::Material* BlinkEffect::OnImage() {
  const bool flat = std::abs(curvature) < 1e-5f;
  engine::Material* used = flat ? material.get() : materialCurved.get();
  if (!used) return nullptr;
  // The flat material is never given a curvature.
  if (!flat) used->SetFloat("_Curvature", curvature * 0.297f);
  // Shifts 0..1 to -0.3..0.7.
  used->SetFloat("_LocalTime", time - 0.3f);
  // More smoothness gives a smaller number: 0 gives 80, the default 0.96 gives about 7.8, and 1
  // gives 4.8.
  used->SetFloat("_Smoothness", smoothness * -75.2f + 80);
  return used;
}

}  // namespace game
