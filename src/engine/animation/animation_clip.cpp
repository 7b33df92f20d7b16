/*
 * Samples keyframes, writes the results into described fields and sends the method calls that have
 * come due. Building a ClipPlayback copies the clip and looks up each track's target once. Advance
 * then moves the time, applies the tracks and makes the calls, until a clip that does not loop has
 * settled at full weight. Targets match tracks by index, and both sampling and the length need
 * keys in order of time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;
using Key = AnimationClip::Key;

/// A clip that is a single pose is over after its first frame.
constexpr float kShortestClip = 0.01f;

/// A colour in words as its four numbers; anything else as it is.
Value AsNumbers(const Value& value) {
  Color color;
  if (!value.AsString().starts_with('#') || !FromValue(value, color)) return value;
  return Value::List{color.r, color.g, color.b, color.a};
}

// Lists blend element by element through recursion: {0, 10} to {4, 20} at stage 0.25 gives {1,
// 12.5}. Values that cannot be mixed, such as lists of different sizes, stay at `from` until the
// stage is exactly 1.
Value Blend(const Value& from, const Value& to, float stage) {
  if (stage == 1 || from == to) return to;
  const Value a = AsNumbers(from);
  const Value b = AsNumbers(to);
  if (a.IsNumber() && b.IsNumber()) return std::lerp(a.AsNumber(), b.AsNumber(), double{stage});
  if (!a.IsList() || a.AsList().size() != b.AsList().size()) return from;
  Value::List blended;
  for (std::size_t i = 0; i < a.AsList().size(); ++i) blended.push_back(Blend(a.AsList()[i], b.AsList()[i], stage));
  return blended;
}

// The keys must not be empty; FindTarget turns such tracks away. `next` is the first key later
// than `time`, so the two times around it always differ. With keys at 0, 1 and 3, time 2 is
// halfway from the second to the third.
Value Sample(const std::vector<Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = next[-1];
  return Blend(from.value, next->value, Eased(next->ease, Fraction(time - from.time, next->time - from.time)));
}

// A channel outside the list changes nothing. {1, 2, 3} with channel 1 and element 9 gives {1, 9,
// 3}.
Value WithChannel(const Value& whole, int channel, Value element) {
  Value::List elements = AsNumbers(whole).AsList();
  if (InRange(elements, channel)) elements[channel] = std::move(element);
  return elements;
}

Reader ReaderFor(const AnimationClip& clip, SceneObject& object) {
  Reader reader("clip", &object);
  reader.field = clip.name;
  return reader;
}

Member FindTarget(const Track& track, SceneObject& object, Reader& reader) {
  SceneObject* target = track.path.empty() ? &object : object.Find(track.path);
  const Member member = target ? Member::Find(target, track.field) : Member();
  if (member.field && !track.keys.empty()) return member;
  reader.Fault(fmt::format("nothing to animate as \"{}\" on \"{}\"", track.field, track.path));
  return {};
}

}  // namespace

void AnimationClip::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease);
}

void AnimationClip::Track::Describe(Type<Track>& type) {
  type.Field("path", &Track::path)
      .Field("field", &Track::field)
      .Field("channel", &Track::channel)
      .Field("keys", &Track::keys);
}

void AnimationClip::Call::Describe(Type<Call>& type) {
  type.Field("time", &Call::time).Field("method", &Call::method).Field("arg", &Call::arg);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("name", &AnimationClip::name)
      .Field("seconds", &AnimationClip::seconds)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("calls", &AnimationClip::calls);
}

// Never below kShortestClip, so ClipPlayback can divide by it.
float AnimationClip::Length() const {
  float length = std::max(seconds, kShortestClip);
  for (const Track& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  for (const Call& call : calls) length = std::max(length, call.time);
  return length;
}

void AnimationClip::Check(SceneObject& object) const {
  Reader reader = ReaderFor(*this, object);
  for (const Track& track : tracks) FindTarget(track, object, reader);
  for (const Call& call : calls) {
    if (!Member::Find(&object, call.method).method) reader.Fault(fmt::format("no method \"{}\"", call.method));
  }
}

ClipPlayback::ClipPlayback(const AnimationClip& clip, SceneObject& object, float normalized_time)
    : clip_(clip), object_(&object), length_(clip.Length()), time_(normalized_time * length_) {
  Reader reader = ReaderFor(clip, object);
  for (const Track& track : clip_.tracks) {
    const Member member = FindTarget(track, object, reader);
    // Pushed even when nothing was found, to keep the indices equal to those of the tracks; Apply
    // skips it for its null owner.
    targets_.push_back({member.owner, member});
  }
}

void ClipPlayback::Advance(float seconds, float weight) {
  const double before = time_;
  // Counted before the settled test, so NormalizedTime goes on growing after the end.
  time_ += std::max(seconds, 0.0f);
  const bool first = !std::exchange(begun_, true);
  if (settled_) return;
  // Set before the last Apply, which still writes the final values. A clip that is fading in does
  // not settle until its weight reaches 1.
  settled_ = weight == 1 && !clip_.loop && time_ >= length_;
  Apply(weight);

  for (const AnimationClip::Call& call : clip_.calls) {
    const double rounds = clip_.loop ? std::max(std::floor((time_ - call.time) / length_), 0.0) : 0;
    // The last time at or before now that the call fell due. With length 2 and a call at 0.5,
    // going from 2.4 to 2.7 gives one round and 2.5, which was just passed. An advance over
    // several rounds still calls once.
    const double latest = call.time + rounds * length_;
    // The first advance includes its starting point, so a call at 0 is made; later ones leave it
    // out, so no call is made twice.
    const bool passed = latest <= time_ && (first ? latest >= before : latest > before);
    if (passed && object_) object_->Send(call.method, call.arg);
  }
}

float ClipPlayback::NormalizedTime() const { return time_ / length_; }

void ClipPlayback::Apply(float weight) {
  if (targets_.empty() || !object_) return;
  const float time = clip_.loop ? std::fmod(time_, length_) : time_;
  Reader reader = ReaderFor(clip_, *object_);
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Track& track = clip_.tracks[i];
    Target& target = targets_[i];
    if (!target.owner) continue;
    Value value = Sample(track.keys, time);
    // The element goes into the whole current value first, so that the blend below compares two
    // whole values.
    if (track.channel >= 0) value = WithChannel(target.member.Get(), track.channel, std::move(value));
    if (weight < 1) value = Blend(target.member.Get(), value, weight);
    // One fault is enough for a value that does not fit.
    if (!target.member.Invoke({&value, 1}, reader)) target.owner = nullptr;
  }
}

}  // namespace engine
