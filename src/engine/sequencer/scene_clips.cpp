/*
 * Implements the clips that act on the track's object: one poses it from keyframes at the clip's
 * local time, the other invokes a named member once on entry.
 */
#include "engine/sequencer/scene_clips.h"

#include <utility>

#include "engine/sequencer/director.h"

namespace engine {

void KeyframeClip::Describe(Type<KeyframeClip>& type) {
  type.Base<Clip>().Field("animation", &KeyframeClip::animation);
}

void KeyframeClip::OnProcess(SceneObject* bound) {
  bound_ = bound;
  Pose();
}

void KeyframeClip::OnPause() {
  // The last frame inside falls short of the end, so the pose is finished on the way out.
  if (!IsInside()) Pose();
}

void KeyframeClip::Pose() {
  if (!bound_) return;
  // Weight is 0 once outside, so the closing pose asks for 1. LocalTime is clamped: leaving a clip
  // from 2 to 4 at 4.1 poses at 2.
  ClipPlayback(animation, *bound_).Advance(static_cast<float>(LocalTime()), IsInside() ? Weight() : 1);
}

void CallClip::Describe(Type<CallClip>& type) {
  type.Base<Clip>().Field("method", &CallClip::method).Field("arg", &CallClip::arg);
}

void CallClip::OnProcess(SceneObject* bound) {
  // The exchange comes first, so a call skipped while seeking is not made up later.
  if (!std::exchange(due_, false) || !bound || director().IsSeeking()) return;
  Reader reader(name, bound);
  const Member member = Member::Find(bound, method);
  if (member) {
    member.Invoke(std::span(&arg, arg.IsNull() ? 0 : 1), reader);
  } else {
    reader.Fault(fmt::format("a timeline calls the unknown method \"{}\"", method));
  }
}

}  // namespace engine
