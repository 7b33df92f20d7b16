/*
 * Drives a timeline through the states stopped, paused and playing. Play, Pause, Stop and Evaluate
 * record what is wanted in the state, the due flags and the retired graphs, then call Settle,
 * which carries it out through DoNextChore. Hooks may call back into the same director; the Settle
 * loop already running picks up their requests. Advance is the per-frame entry, reached through
 * the roster that OnEnable joins and OnDisable leaves.
 */
#include "engine/sequencer/director.h"

#include <utility>

#include "engine/scene/roster.h"
#include "engine/sequencer/play_graph.h"

namespace engine {
namespace {

/// Hooks that keep asking their own director for more are cut off here, until the next frame.
constexpr int kMostChores = 16;

}  // namespace

void Director::Describe(Type<Director>& type) {
  type.Property("timeline", &Director::GetTimeline, &Director::SetTimeline)
      .Property("time", &Director::Time, &Director::SetTime)
      .Field("wrap_mode", &Director::wrap_mode)
      .Field("play_on_enable", &Director::play_on_enable)
      .Field("unscaled_time", &Director::unscaled_time)
      .Field("bindings", &Director::bindings)
      .Field("references", &Director::references)
      .Method("Play", &Director::Play)
      .Method("Pause", &Director::Pause)
      .Method("Resume", &Director::Resume)
      .Method("Stop", &Director::Stop)
      .Method("Evaluate", &Director::Evaluate)
      .Method("IsPlaying", &Director::IsPlaying)
      .Method("IsFrozen", &Director::IsFrozen)
      .Method("Duration", &Director::Duration);
}

void Director::AdvanceAll() {
  Roster<Director>::ForEach([](Director& director) { director.Advance(); });
}

Director::Director() = default;
Director::~Director() = default;

void Director::OnEnable() {
  Roster<Director>::Join(*this);
  if (play_on_enable) Play();
}

void Director::OnDisable() {
  Roster<Director>::Leave(*this);
  Stop();
}

void Director::CheckContent() {
  if (!timeline_) return;
  // Making the behaviours resolves their references, and runs no hook.
  const PlayGraph graph(*this, *timeline_);
  for (const Track* track : timeline_->OutputTracks()) BoundObject(*track);
}

void Director::SetTimeline(Timeline* timeline) {
  if (timeline && timeline == timeline_) return;
  Stop();
  timeline_ = timeline;
  // Bindings whose track no longer exists are dropped; those of living tracks survive a change of
  // timeline.
  std::erase_if(bound_, [](const auto& binding) { return !binding.first; });
}

double Director::Duration() const {
  if (!timeline_) return 0;
  // A running graph keeps the duration it was built with, so its clip ends and the wrapping here
  // agree.
  return graph_ ? graph_->Duration() : timeline_->Duration();
}

void Director::SetTime(double seconds) {
  // Moving frame_start_ too keeps clips between the old and the new time from counting as stepped
  // over. Infinite and NaN times are ignored.
  if (std::isfinite(seconds)) time_ = frame_start_ = seconds;
}

void Director::Play() {
  if (!timeline_ || IsPlaying()) return;
  state_ = State::Playing;
  // Makes the next Advance skip its step, so the first frame shows the starting time itself.
  // Settle below already builds the graph and runs its start hooks.
  just_started_ = true;
  Settle();
}

void Director::Pause() {
  if (IsStopped()) return;
  state_ = State::Paused;
  pause_due_ = true;
  Settle();
}

void Director::Resume() {
  if (IsPaused()) Play();
}

void Director::Stop() {
  if (IsStopped()) return;
  state_ = State::Stopped;
  evaluation_due_ = Due::Nothing;
  pause_due_ = false;
  SetTime(0);
  // One of this graph's hooks may be on the call stack, so the graph is kept alive in retired_ and
  // merely told to run no further start or evaluation hooks. Its stop hooks run as a later chore.
  if (graph_) retired_.emplace_back(std::move(graph_))->Abandon();
  Settle();
}

void Director::Evaluate() {
  if (!timeline_) return;
  // DoNextChore builds no graph for a stopped director, so it must leave that state first.
  if (IsStopped()) state_ = State::Paused;
  evaluation_due_ = Due::Seek;
  Settle();
}

bool Director::IsFrozen() const { return IsPlaying() && !unscaled_time && engine::Time().scale == 0; }

void Director::Advance() {
  if (!timeline_) Stop();
  if (!IsPlaying()) return;

  const double step = unscaled_time ? engine::Time().unscaled_delta : DeltaTime();
  frame_start_ = time_;
  if (!std::exchange(just_started_, false)) time_ += step;
  const bool ran_out = wrap_mode == WrapMode::None && time_ >= Duration();
  time_ = WrappedTime();
  evaluation_due_ = Due::Frame;
  Settle();
  // Asked again because a hook may have stopped the director or moved its time back during Settle.
  if (ran_out && IsPlaying() && time_ >= Duration()) Stop();
}

double Director::WrappedTime() const {
  const double duration = Duration();
  // With a duration of 10, time 23 becomes 3 and time -1 becomes 9, as floor rounds downwards. A
  // duration of 0 falls through to the clamp, which avoids the division.
  if (wrap_mode == WrapMode::Loop && duration > 0) return time_ - duration * std::floor(time_ / duration);
  return std::clamp(time_, 0.0, duration);
}

void Director::Settle() {
  // A call from inside a hook returns here, and the outer loop does the work once that hook's
  // chore has ended.
  if (std::exchange(busy_, true)) return;
  for (int chores = 0; chores < kMostChores && DoNextChore();) ++chores;
  busy_ = false;
}

bool Director::DoNextChore() {
  if (!retired_.empty()) {
    // Retired graphs come first, so the old hooks finish before a new graph starts. The list is
    // moved out because a stop hook may cause another graph to be retired.
    for (const auto& graph : std::exchange(retired_, {})) graph->Stop();
  } else if (IsStopped() || (!graph_ && !timeline_)) {
    return false;
  } else if (!graph_) {
    graph_ = std::make_unique<PlayGraph>(*this, *timeline_);
    graph_->Start();
  } else if (std::exchange(pause_due_, false)) {
    graph_->Pause();
  } else if (evaluation_due_ != Due::Nothing) {
    seeking_ = std::exchange(evaluation_due_, Due::Nothing) == Due::Seek;
    // A seek passes the same time twice, so clips jumped over get no evaluation; a playback frame
    // passes where it set out from.
    graph_->Evaluate(seeking_ ? WrappedTime() : frame_start_, WrappedTime());
  } else {
    return false;
  }
  return true;
}

SceneObject* Director::BoundObject(const Track& track) {
  for (const auto& [bound_track, bound] : bound_) {
    if (bound_track == &track) return bound;
  }
  const auto named = bindings.find(track.name);
  return named != bindings.end() ? named->second.Get() : Resolve(track.target);
}

void Director::Bind(const Track& track, SceneObject* bound) {
  std::erase_if(bound_, [&](const auto& binding) { return binding.first == &track; });
  bound_.emplace_back(&track, bound);
}

SceneObject* Director::Resolve(const ExposedReference& reference) {
  if (reference.name.empty()) return nullptr;
  // A path is read once and its result kept under the name, even when it leads nowhere.
  const auto [entry, is_new] = references.try_emplace(reference.name);
  if (is_new) {
    Reader reader(timeline_ ? timeline_->name : "", &object());
    Codec<Ref<SceneObject>>::Read(reference.name, entry->second, reader);
  }
  return entry->second;
}

}  // namespace engine
