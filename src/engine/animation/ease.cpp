/*
 * Maps a fraction of time to the share of a change that is done. Only the ease-in curves are
 * written out; Out and InOut derive the rest.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

float Quad(float t) { return t * t; }
// The test makes the start exactly 0, where the power would give about 0.001.
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// For Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float fraction) {
  const float t = Clamp01(fraction);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return std::floor(t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InExpo:
      return Expo(t);
    case Ease::OutExpo:
      return Out(Expo, t);
    case Ease::InOutExpo:
      return InOut(Expo, t);
    case Ease::OutBack:
      return Out(Back, t);
  }
  return t;
}

}  // namespace engine
