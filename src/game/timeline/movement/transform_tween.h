#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/audio/sound_id.h"
#include "engine/sequencer/timeline.h"

namespace game {

class Actor;

enum StepSpeed : int { StepSpeed_Faster, StepSpeed_Fast, StepSpeed_Medium, StepSpeed_Slow, StepSpeed_Slower };

/// Walks the bound object from one place to another over the clip, with footsteps.
class TransformTweenBehaviour final : public engine::ClipBehaviour {
 public:
  enum TweenType : int { Linear, Deceleration, Harmonic, Custom };

  static void Describe(engine::Type<TransformTweenBehaviour>& type);
  static constexpr float k_RightAngleInRads = 1.5707964f;

  void OnGraphStart() override;
  void OnPlay() override;
  void OnProcess(engine::SceneObject* bound) override;
  void OnPause() override;

  /// "Speed" for the footsteps: metres on the floor plan a second, times 100.
  void SetSpeed();
  float GetSpeedValue() const;
  /// On the floor plan; 0 without both places.
  float GetTransformDistance() const;
  /// A clip of no length cannot be walked; the mixer leaves it out.
  bool IsUsable() const { return usable; }

  bool m_FirstFrameHappened = false;
  engine::Ref<Actor> actor;
  engine::Ref<engine::SceneObject> startLocation, endLocation;
  bool tweenPosition = true;
  bool tweenRotation = true;
  bool NeedPlayStepEvent = true;
  bool UseActorDefaultStepEvent = true;
  engine::SoundId StepPlayEvent, StepStopEvent;
  StepSpeed stepSpeed = StepSpeed_Medium;
  TweenType tweenType = Linear;
  float customStartingSpeed = 0;
  float customEndingSpeed = 0;
  float inverseDuration = 0;
  engine::Vec3 startingPosition{0};
  engine::Quat startingRotation = engine::kNoRotation;
  engine::Curve currentCurve;
  double duration = 0;
  engine::Curve m_LinearCurve, m_DecelerationCurve, m_HarmonicCurve, m_CustomCurve;

 private:
  const engine::SoundId* StepEvent(bool play) const;

  bool usable = true;
};

class TransformTweenClip final : public engine::Clip {
 public:
  static void Describe(engine::Type<TransformTweenClip>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;
  bool Blends() const override { return true; }

  TransformTweenBehaviour template_;
  engine::ExposedReference startLocation, endLocation;
};

/// Blends the track's walks into one pose of the bound object.
class TransformTweenMixerBehaviour final : public engine::ClipBehaviour {
 public:
  void OnProcess(engine::SceneObject* bound) override;

  static engine::Quat AddQuaternions(engine::Quat first, engine::Quat second);
  static engine::Quat ScaleQuaternion(engine::Quat rotation, float multiplier);
  static float QuaternionMagnitude(engine::Quat rotation);
  static engine::Quat NormalizeQuaternion(engine::Quat rotation);

  bool m_FirstFrameHappened = false;
  engine::Ref<Actor> actor;
};

class TransformTweenTrack final : public engine::Track {
 public:
  static void Describe(engine::Type<TransformTweenTrack>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeMixer(engine::Director& director) const override;

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

}  // namespace game
