#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/sequencer/timeline.h"

namespace engine {

/// Plays keyframes on the track's object. The animation's own calls are left out: that is what CallClip is for.
class KeyframeClip final : public ScriptedClip<KeyframeClip> {
 public:
  static void Describe(Type<KeyframeClip>& type);
  void OnGraphStart() override { animation.calls.clear(); }
  void OnProcess(SceneObject* bound) override;
  void OnPause() override;

  AnimationClip animation;

 private:
  void Pose();

  Ref<SceneObject> bound_;
};

/// Calls a method of the track's object by name, each time that playback enters it.
class CallClip final : public ScriptedClip<CallClip> {
 public:
  static void Describe(Type<CallClip>& type);
  void OnPlay() override { due_ = !IsResuming(); }
  void OnProcess(SceneObject* bound) override;

  /// "Method" or "Type.Method"; a field's name sets the field.
  std::string method;
  Value arg;

 private:
  bool due_ = false;
};

}  // namespace engine
