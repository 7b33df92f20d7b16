/*
 * Moves and turns a bound object between two places over a clip's length. The clip copies its
 * template into a behaviour and resolves the two places; when the graph starts, the behaviour
 * picks its progress curve and time scale. On each frame the mixer reads these from its inputs,
 * adds up their weighted positions and rotations, and writes the result to the object. The
 * behaviour itself never moves the object: it handles the footstep sound, starting it on the first
 * processed frame and ending it on pause.
 */
#include "game/timeline/movement/transform_tween.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/sequencer/director.h"
#include "game/framework/global_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"

namespace game {
namespace {

float Dot(engine::Quat a, engine::Quat b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

// Both ends are fixed, 0 at time 0 and 1 at time 1, so the slopes change only the pace between
// them.
engine::Curve TwoKeys(float start_slope, float end_slope) {
  engine::Curve curve;
  curve.keys = {{0, 0, -start_slope, start_slope}, {1, 1, end_slope, end_slope}};
  return curve;
}

}  // namespace

void TransformTweenBehaviour::Describe(engine::Type<TransformTweenBehaviour>& type) {
  type.Field("tweenPosition", &TransformTweenBehaviour::tweenPosition)
      .Field("tweenRotation", &TransformTweenBehaviour::tweenRotation)
      .Field("UseActorDefaultStepEvent", &TransformTweenBehaviour::UseActorDefaultStepEvent)
      .Field("StepPlayEvent", &TransformTweenBehaviour::StepPlayEvent)
      .Field("StepStopEvent", &TransformTweenBehaviour::StepStopEvent)
      .Field("stepSpeed", &TransformTweenBehaviour::stepSpeed)
      .Field("tweenType", &TransformTweenBehaviour::tweenType)
      .Field("customStartingSpeed", &TransformTweenBehaviour::customStartingSpeed)
      .Field("customEndingSpeed", &TransformTweenBehaviour::customEndingSpeed);
}

void TransformTweenBehaviour::OnGraphStart() {
  duration = ClipDuration();
  // The inverse below would be infinite or huge for such a clip. It is marked unusable instead,
  // and its steps stay silent.
  if (std::abs(duration) < 1e-6) {
    engine::LogError("A TransformTween cannot have a duration of zero.");
    usable = false;
    NeedPlayStepEvent = false;
    return;
  }
  inverseDuration = static_cast<float>(1 / duration);
  m_LinearCurve = engine::Curve::Linear(0, 0, 1, 1);
  m_DecelerationCurve = TwoKeys(k_RightAngleInRads, 0);
  m_HarmonicCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  m_CustomCurve = TwoKeys(k_RightAngleInRads * customStartingSpeed, k_RightAngleInRads * customEndingSpeed);
  switch (tweenType) {
    case Deceleration:
      currentCurve = m_DecelerationCurve;
      break;
    case Harmonic:
      currentCurve = m_HarmonicCurve;
      break;
    case Custom:
      currentCurve = m_CustomCurve;
      break;
    default:
      currentCurve = m_LinearCurve;
  }
  if (startLocation) {
    startingPosition = startLocation->Position();
    startingRotation = startLocation->Rotation();
  }
  // Steps sound only when both places exist and differ, judged once as the graph starts; a turn on
  // the spot is silent.
  NeedPlayStepEvent = startLocation && endLocation && startLocation->Position() != endLocation->Position();
}

// Null means that the actor's own steps are wanted but no actor is known, so callers test the
// pointer as well as the event.
const engine::SoundId* TransformTweenBehaviour::StepEvent(bool play) const {
  if (!UseActorDefaultStepEvent) return play ? &StepPlayEvent : &StepStopEvent;
  if (!actor) return nullptr;
  return play ? &actor->DefaultStepPlayEvent : &actor->DefaultStepStopEvent;
}

void TransformTweenBehaviour::OnProcess(engine::SceneObject* bound) {
  // The null test comes first, so a frame without an object does not use up the first-frame flag.
  if (!bound || std::exchange(m_FirstFrameHappened, true)) return;
  actor = bound->Get<Actor>();
  if (!actor || !NeedPlayStepEvent) return;
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!global || !global->StepEffectFunc) return;
  const engine::SoundId* steps = StepEvent(true);
  if (!steps || !*steps) return;
  engine::Audio::Get().PostEvent(*steps, &actor->object());
  SetSpeed();
}

void TransformTweenBehaviour::OnPlay() {
  const engine::SoundId* steps = StepEvent(true);
  // Rearms the first-frame flag, so that the next processed frame posts the step sound again when
  // the clip is replayed or resumed.
  if (NeedPlayStepEvent && steps && *steps && m_FirstFrameHappened) m_FirstFrameHappened = false;
}

void TransformTweenBehaviour::OnPause() {
  if (!NeedPlayStepEvent || !actor) return;
  engine::Audio& audio = engine::Audio::Get();
  if (const engine::SoundId* stop = StepEvent(false); stop && *stop) audio.PostEvent(*stop, &actor->object());
  if (const engine::SoundId* play = StepEvent(true); play && *play) audio.StopEvent(*play, &actor->object(), 0);
}

float TransformTweenBehaviour::GetTransformDistance() const {
  if (!startLocation || !endLocation) return 0;
  return GroundDistance(startLocation->Position(), endLocation->Position());
}

float TransformTweenBehaviour::GetSpeedValue() const {
  // Distance per second times 100: 3 units in 2 seconds give 150. The value 25 stands in when
  // there is no positive duration.
  return duration > 0 ? static_cast<float>(GetTransformDistance() / duration * 100) : 25;
}

void TransformTweenBehaviour::SetSpeed() {
  if (actor) engine::Audio::Get().SetParameter("Speed", GetSpeedValue(), &actor->object());
}

void TransformTweenClip::Describe(engine::Type<TransformTweenClip>& type) {
  type.Base<engine::Clip>()
      .Field("startLocation", &TransformTweenClip::startLocation)
      .Field("endLocation", &TransformTweenClip::endLocation)
      .Field("template", &TransformTweenClip::template_);
}

std::unique_ptr<engine::ClipBehaviour> TransformTweenClip::MakeBehaviour(engine::Director& director) const {
  // Works on a copy, so the state of a running behaviour is not written back into the clip's
  // template.
  auto behaviour = std::make_unique<TransformTweenBehaviour>(template_);
  behaviour->startLocation = director.Resolve(startLocation);
  behaviour->endLocation = director.Resolve(endLocation);
  return behaviour;
}

engine::Quat TransformTweenMixerBehaviour::AddQuaternions(engine::Quat first, engine::Quat second) {
  return {first.w + second.w, first.x + second.x, first.y + second.y, first.z + second.z};
}

engine::Quat TransformTweenMixerBehaviour::ScaleQuaternion(engine::Quat rotation, float multiplier) {
  return {rotation.w * multiplier, rotation.x * multiplier, rotation.y * multiplier, rotation.z * multiplier};
}

float TransformTweenMixerBehaviour::QuaternionMagnitude(engine::Quat rotation) {
  return std::sqrt(Dot(rotation, rotation));
}

engine::Quat TransformTweenMixerBehaviour::NormalizeQuaternion(engine::Quat rotation) {
  const float magnitude = QuaternionMagnitude(rotation);
  if (magnitude <= 0) {
    engine::LogWarning("Cannot normalize a quaternion with zero magnitude.");
    return engine::kNoRotation;
  }
  return ScaleQuaternion(rotation, 1 / magnitude);
}

void TransformTweenMixerBehaviour::OnProcess(engine::SceneObject* bound) {
  if (!bound) return;
  // Read before anything is written: whatever weight the clips leave unused goes to the object's
  // present pose.
  const engine::Vec3 default_position = bound->Position();
  const engine::Quat default_rotation = bound->Rotation();
  float position_weight = 0;
  float rotation_weight = 0;
  engine::Vec3 position{0};
  // All zeros and not the identity, because weighted rotations are summed into it.
  engine::Quat rotation{0, 0, 0, 0};
  for (engine::ClipBehaviour* input : Inputs()) {
    auto* walk = dynamic_cast<TransformTweenBehaviour*>(input);
    if (!walk || !walk->endLocation || !walk->IsUsable()) continue;
    const float weight = walk->Weight();
    if (!m_FirstFrameHappened && !walk->startLocation) {
      walk->startingPosition = default_position;
      walk->startingRotation = default_rotation;
      m_FirstFrameHappened = true;
      actor = bound->Get<Actor>();
    }
    // Local time is scaled to run from 0 to 1 before the curve is applied: 1.5 seconds into a
    // 6-second clip is 0.25.
    const float progress = walk->currentCurve.Evaluate(static_cast<float>(walk->LocalTime()) * walk->inverseDuration);
    if (walk->tweenPosition) {
      position_weight += weight;
      // The end is read each frame, so a moving destination is followed, while the start stays as
      // it was captured.
      const engine::Vec3 end = walk->endLocation->Position();
      position += (walk->startingPosition + (end - walk->startingPosition) * progress) * weight;
    }
    if (walk->tweenRotation) {
      engine::Quat turn =
          NormalizeQuaternion(engine::Slerp(walk->startingRotation, walk->endLocation->Rotation(), progress));
      // A quaternion and its negative mean the same rotation. Flipping one that points away from
      // the sum keeps the two from cancelling out.
      if (Dot(rotation, turn) < 0) turn = ScaleQuaternion(turn, -1);
      rotation_weight += weight;
      rotation = AddQuaternions(rotation, ScaleQuaternion(turn, weight));
    }
  }
  // With the object at x = 2 and one clip giving x = 10 at weight 0.25, this yields 2.5 + 1.5 = 4.
  // At full weight the present position drops out.
  bound->SetPosition(position + default_position * (1 - position_weight));
  bound->SetRotation(AddQuaternions(rotation, ScaleQuaternion(default_rotation, 1 - rotation_weight)));
}

void TransformTweenTrack::Describe(engine::Type<TransformTweenTrack>& type) { type.Base<engine::Track>(); }

std::unique_ptr<engine::ClipBehaviour> TransformTweenTrack::MakeMixer(engine::Director& /*director*/) const {
  return std::make_unique<TransformTweenMixerBehaviour>();
}

std::unique_ptr<engine::Clip> TransformTweenTrack::MakeDefaultClip() const {
  return std::make_unique<TransformTweenClip>();
}

}  // namespace game
