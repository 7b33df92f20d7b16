#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/event.h"

namespace engine {

/// Keyframes for described fields, and calls at set times. It is a plain value, written inside the component that
/// plays it (content/lib/animation.libsonnet).
struct AnimationClip {
  /// Numbers, vectors and colours blend from key to key; any other value switches at its key.
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    Value value;
    /// The pace on the way to this key.
    Ease ease = Ease::Linear;
  };

  struct Track {
    static void Describe(Type<Track>& type);

    /// The child to animate; empty for the object itself.
    std::string path;
    /// "field" or "Type.field".
    std::string field;
    /// One element of a vector or colour, or -1 for the whole value.
    int channel = -1;
    /// In order of time.
    std::vector<Key> keys;
  };

  /// Calls the method by name on the components of the playing object.
  struct Call {
    static void Describe(Type<Call>& type);

    float time = 0;
    std::string method;
    Value arg;
  };

  static void Describe(Type<AnimationClip>& type);

  /// `seconds`, or the time of the last key or call when that is later.
  float Length() const;
  /// Logs a fault for each track and call that finds nothing on `object`.
  void Check(SceneObject& object) const;

  std::string name;
  float seconds = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Call> calls;
};

/// One playing of a clip on an object. What it sets and calls may stop its player, so hold it while it advances.
class ClipPlayback {
 public:
  ClipPlayback(const AnimationClip& clip, SceneObject& object, float normalized_time = 0);

  /// Moves on and sets the fields, blended by `weight` with what they hold. A clip that has ended sets nothing more.
  /// Then makes the calls whose time was passed.
  void Advance(float seconds, float weight = 1);

  /// Sets the fields as they were after the last advance, for another clip to blend from.
  void ShowAgain() { Apply(1); }

  const AnimationClip& Clip() const { return clip_; }
  /// How many times the clip's length has passed; it keeps counting after the end.
  float NormalizedTime() const;

 private:
  struct Target {
    Ref<Object> owner;
    Member member;
  };

  void Apply(float weight);

  AnimationClip clip_;
  Ref<SceneObject> object_;
  std::vector<Target> targets_;
  float length_;
  double time_;
  bool begun_ = false;
  bool settled_ = false;
};

}  // namespace engine
