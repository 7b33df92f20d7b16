#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// For a component beside an Animator that takes charge of its root motion. The animator then moves nothing by itself.
class RootMotionListener {
 public:
  /// After every update of an animator that has `apply_root_motion` set.
  virtual void OnRootMotion(Animator& animator) = 0;

 protected:
  ~RootMotionListener() = default;
};

/// A state machine whose states play clips. It starts in its first state, and again after its object was inactive;
/// while only the component is disabled it stands still.
class Animator final : public Component {
 public:
  struct State {
    static void Describe(Type<State>& type);

    /// Its name is the state's name.
    AnimationClip clip;
    /// A parameter that multiplies the clip's pace and `root_velocity`.
    std::string speed_parameter;
    /// Root motion, in the object's own directions.
    Vec3 root_velocity{0};
  };

  /// A bool is 0 or 1. A Trigger is a bool that the transition clears.
  struct Condition {
    enum class Test { Equal, Greater, Less, Trigger };
    static void Describe(Type<Condition>& type);

    std::string parameter;
    Test test = Test::Equal;
    float value = 1;
  };

  /// The first one whose conditions all hold is taken.
  struct Transition {
    static void Describe(Type<Transition>& type);

    /// Empty for any state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// The normalized time that the state must have reached.
    float exit_time = 0;
    /// The length of the cross-fade.
    float seconds = 0;
  };

  static void Describe(Type<Animator>& type);
  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() override;

  /// Parameters need no declaration; each starts at 0.
  float GetFloat(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  void SetFloat(std::string_view parameter, float value);
  /// Approaches the value, most of the way in `damp_time`, when called every frame.
  void SetFloatDamped(std::string_view parameter, float value, float damp_time, float delta);
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
  void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }

  /// Goes to the state at once. False when there is none of that name.
  bool Play(std::string_view state, float normalized_time = 0);
  /// The name of the current state and so of its clip; during a cross-fade, of the one being entered.
  std::string StateName() const;
  /// Above 1 once the state's clip has run past its end.
  float NormalizedTime() const;
  bool IsInTransition() const { return fading_out_ != nullptr; }
  bool IsReady() const { return IsActiveAndEnabled(); }

  /// The root motion of the last update, in world space.
  Vec3 DeltaPosition() const { return delta_position_; }
  /// Moves the object by DeltaPosition.
  void ApplyRootMotion();

  /// Moves on by this frame's time.
  void Advance();

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::map<std::string, float, std::less<>> parameters;
  float speed = 1;
  /// Without it DeltaPosition stays zero.
  bool apply_root_motion = false;
  bool unscaled_time = false;

 private:
  int FindState(std::string_view name) const;
  bool Allows(const Transition& transition) const;
  void Enter(int state, float normalized_time = 0);
  void TakeTransition();
  void PlayClips(float seconds, float pace);
  void DeliverRootMotion();

  int state_ = 0;
  std::shared_ptr<ClipPlayback> playback_;
  std::shared_ptr<ClipPlayback> fading_out_;
  float fade_seconds_ = 0;
  float fade_elapsed_ = 0;
  Vec3 delta_position_{0};
};

}  // namespace engine
