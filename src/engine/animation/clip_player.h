#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one of its clips at a time, by name.
class ClipPlayer : public Component {
 public:
  static void Describe(Type<ClipPlayer>& type);
  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() override;

  /// From the start. An empty name means the first clip. False when there is no such clip.
  bool Play(std::string_view name = {});
  /// Stops the clip if it is the one playing; an empty name stops any.
  void Stop(std::string_view name = {});
  bool IsPlaying(std::string_view name = {}) const;

  /// An empty name means the first clip. A change to the clip shows from its next start.
  AnimationClip* FindClip(std::string_view name = {});
  /// Replaces any clip of that name.
  void AddClip(AnimationClip clip, std::string name);

  /// Moves on by this frame's time.
  void Advance();

  std::vector<AnimationClip> clips;
  /// Plays the first clip whenever it is enabled with nothing playing.
  bool autoplay = false;
  bool unscaled_time = false;
  /// At the end of a clip, and of every round of a looping one.
  Event<> on_complete;

 protected:
  void Begin(const AnimationClip& clip);

 private:
  std::shared_ptr<ClipPlayback> playback_;
};

/// A cut-out figure: its bones are the objects below it, each carrying the pictures that it moves, and its animations
/// are clips that turn and shift them.
class Skeleton final : public ClipPlayer {
 public:
  static void Describe(Type<Skeleton>& type);

  /// False when the skeleton has no such animation.
  bool SetAnimation(std::string_view name, bool loop);
};

}  // namespace engine
