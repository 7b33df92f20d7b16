/*
 * Runs the state machine once per Advance: enter the first state if nothing plays, take at most
 * one transition, work out the root motion, play the clips and hand the motion on. During a
 * cross-fade `playback_` is the clip being entered and `fading_out_` the one being left, and no
 * other transition starts. Conditions and speeds read the same map of float parameters.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/roster.h"

namespace engine {
namespace {

using Test = Animator::Condition::Test;

/// A damped parameter this near to its goal has arrived.
constexpr float kSettled = 1e-4f;

// Equal compares floats exactly, so a damped parameter matches its goal only once SetFloatDamped
// has snapped to it. Trigger ignores the condition's value and asks only for a parameter other
// than 0.
bool Holds(const Animator::Condition& condition, float value) {
  switch (condition.test) {
    case Test::Equal:
      return value == condition.value;
    case Test::Greater:
      return value > condition.value;
    case Test::Less:
      return value < condition.value;
    case Test::Trigger:
      break;
  }
  return value != 0;
}

}  // namespace

void Animator::State::Describe(Type<State>& type) {
  type.Field("clip", &State::clip)
      .Field("speed_parameter", &State::speed_parameter)
      .Field("root_velocity", &State::root_velocity);
}

void Animator::Condition::Describe(Type<Condition>& type) {
  type.Field("parameter", &Condition::parameter).Field("test", &Condition::test).Field("value", &Condition::value);
}

void Animator::Transition::Describe(Type<Transition>& type) {
  type.Field("from", &Transition::from)
      .Field("to", &Transition::to)
      .Field("conditions", &Transition::conditions)
      .Field("exit_time", &Transition::exit_time)
      .Field("seconds", &Transition::seconds);
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("parameters", &Animator::parameters)
      .Field("speed", &Animator::speed)
      .Field("apply_root_motion", &Animator::apply_root_motion)
      .Field("unscaled_time", &Animator::unscaled_time)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("Play", &Animator::Play)
      .Method("StateName", &Animator::StateName);
}

void Animator::OnEnable() { Roster<Animator>::Join(*this); }

void Animator::OnDisable() {
  Roster<Animator>::Leave(*this);
  // With the object still active only the component was disabled, so the state and its playback
  // are kept. Otherwise the next Advance enters state 0 afresh; the parameters keep their values.
  if (object().IsActive()) return;
  state_ = 0;
  playback_ = fading_out_ = nullptr;
}

void Animator::CheckContent() {
  for (const State& state : states) state.clip.Check(object());
  for (const Transition& transition : transitions) {
    if (FindState(transition.to) >= 0 && (transition.from.empty() || FindState(transition.from) >= 0)) continue;
    LogFault("{}: the transition from \"{}\" to \"{}\" names no state", object().Path(), transition.from,
             transition.to);
  }
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) { parameters[std::string(parameter)] = value; }

void Animator::SetFloatDamped(std::string_view parameter, float value, float damp_time, float delta) {
  // The gap to the goal shrinks by exp(-delta / damp_time), so two half steps do the same as one
  // whole step. From 0 towards 10 with both times 0.1, the result is about 6.3.
  const float damped = damp_time > 0 ? Lerp(value, GetFloat(parameter), std::exp(-delta / damp_time)) : value;
  SetFloat(parameter, std::abs(damped - value) < kSettled ? value : damped);
}

bool Animator::Play(std::string_view state, float normalized_time) {
  const int index = FindState(state);
  if (index < 0) return false;
  // Without this an unfinished cross-fade would go on into the new state; now its clip plays at
  // full weight.
  fading_out_ = nullptr;
  Enter(index, normalized_time);
  return true;
}

std::string Animator::StateName() const { return InRange(states, state_) ? states[state_].clip.name : std::string(); }

float Animator::NormalizedTime() const { return playback_ ? playback_->NormalizedTime() : 0; }

void Animator::ApplyRootMotion() {
  if (delta_position_ != Vec3(0)) object().SetPosition(object().Position() + delta_position_);
}

void Animator::Advance() {
  if (!InRange(states, state_)) return;
  if (!playback_) Enter(state_);
  // Triggers set during a cross-fade stay set and are looked at once it is over.
  if (!IsInTransition()) TakeTransition();
  // Read after the transition, so speed and root motion are those of the state just entered.
  const State& state = states[state_];
  const float seconds = (unscaled_time ? Time().unscaled_delta : Time().delta) * speed;
  const float pace = state.speed_parameter.empty() ? 1 : GetFloat(state.speed_parameter);
  delta_position_ = apply_root_motion ? object().Rotation() * state.root_velocity * (seconds * pace) : Vec3(0);
  PlayClips(seconds, pace);
  // The clips may have called something that disabled this component, and then the motion is not
  // delivered.
  if (IsActiveAndEnabled()) DeliverRootMotion();
}

int Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find_if(states, [name](const State& state) { return state.clip.name == name; });
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Needs a valid `state_`, which Advance has checked. A transition without conditions is allowed as
// soon as the exit time is reached.
bool Animator::Allows(const Transition& transition) const {
  const std::string& current = states[state_].clip.name;
  const auto is_trigger = [](const Condition& condition) { return condition.test == Test::Trigger; };
  // "From any state" restarts the current state only for a trigger; a lasting condition would do so every frame.
  const bool leaves = transition.from.empty()
                          ? transition.to != current || std::ranges::any_of(transition.conditions, is_trigger)
                          : transition.from == current;
  return leaves && NormalizedTime() >= transition.exit_time &&
         std::ranges::all_of(transition.conditions, [this](const Condition& condition) {
           return Holds(condition, GetFloat(condition.parameter));
         });
}

void Animator::Enter(int state, float normalized_time) {
  state_ = state;
  playback_ = std::make_shared<ClipPlayback>(states[state].clip, object(), normalized_time);
}

void Animator::TakeTransition() {
  for (const Transition& transition : transitions) {
    const int target = Allows(transition) ? FindState(transition.to) : -1;
    // A transition to an unknown state is passed over, and the later ones still get their turn.
    if (target < 0) continue;
    // Only the triggers of the transition taken are cleared; those of others stay set.
    for (const Condition& condition : transition.conditions) {
      if (condition.test == Test::Trigger) SetFloat(condition.parameter, 0);
    }
    // Must come before Enter, which replaces `playback_`.
    if (transition.seconds > 0) fading_out_ = playback_;
    fade_seconds_ = transition.seconds;
    fade_elapsed_ = 0;
    return Enter(target);
  }
}

void Animator::PlayClips(float seconds, float pace) {
  // The fade runs on `seconds` without the pace, so a state's speed parameter does not stretch it.
  fade_elapsed_ += seconds;
  // Past this line a clip still fading out implies a fade length above the elapsed time, so the
  // division below has no zero under it.
  if (fade_elapsed_ >= fade_seconds_) fading_out_ = nullptr;
  // Setting fields and making calls can replace or drop the playbacks, so each is held by a
  // pointer of its own while it runs.
  const std::shared_ptr<ClipPlayback> playing = playback_;
  // The old clip's time stands still, and its values are written again each frame so that the new
  // clip blends from them and not from the last mix. At 0.1 of a 0.4 second fade the weight is
  // 0.25: old 0 and new 8 give 2.
  if (fading_out_) std::shared_ptr(fading_out_)->ShowAgain();
  playing->Advance(seconds * pace, fading_out_ ? fade_elapsed_ / fade_seconds_ : 1);
}

void Animator::DeliverRootMotion() {
  if (!apply_root_motion) return;
  bool taken = false;
  // Loops over a copy of the list, as a listener may add or remove components. One that is
  // disabled does not count as taking the motion.
  for (Component* component : std::vector(object().Components())) {
    auto* listener = dynamic_cast<RootMotionListener*>(component);
    if (!listener || !component->IsActiveAndEnabled()) continue;
    listener->OnRootMotion(*this);
    taken = true;
  }
  if (!taken) ApplyRootMotion();
}

}  // namespace engine
