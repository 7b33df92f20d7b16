#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;
class RenderTexture;
class Texture;
class VideoDecoder;
class VideoFile;

/// Gives the run its decoder. Without one every preparation ends in an error notice.
void AttachVideoDecoder(std::unique_ptr<VideoDecoder> decoder);

/// Plays a video file, with its sound, by real time whatever the time scale. Its notices come on a later frame, and a
/// receiver may stop the player or give it another file. While it is disabled or hidden, playback stands still but
/// preparation goes on.
class VideoPlayer final : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);
  VideoPlayer();
  ~VideoPlayer() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Silence(); }
  void OnDestroy() override { Stop(); }

  /// A file's path, absolute or below the streaming assets. Setting it stops the player.
  const std::string& Url() const { return url_; }
  void SetUrl(const std::string& url);

  /// Ends in one `prepared` or `failed` notice, unless another preparation or a stop comes first.
  void Prepare();
  /// Prepares first if need be. After the end it starts from the beginning.
  void Play();
  void Pause();
  /// Closes the file. No notice follows.
  void Stop();

  bool IsPrepared() const { return file_ != nullptr; }
  bool IsPlaying() const { return wants_to_play_ && IsPrepared(); }
  double Time() const { return time_; }
  /// 0 until prepared.
  double Duration() const;
  /// Where the picture goes: `target_texture`, or else a texture of the player's own.
  Texture* Picture();

  CallbackList<VideoPlayer&> prepared;
  /// At the end of the video, and of each round of a loop.
  CallbackList<VideoPlayer&> ended;
  CallbackList<VideoPlayer&, const std::string&> failed;

  Ref<RenderTexture> target_texture;
  /// Gives the sound its volume, and silences it while disabled. Without one the sound is at full volume.
  Ref<AudioSource> audio_source;
  bool loop = false;
  bool play_on_enable = false;

 private:
  void Later(std::function<void()> notice);
  void FinishPreparing();
  void Fail(const std::string& reason);
  void ReachEnd();
  void ClaimPicture();
  void ReleasePicture();
  void ShowPicture();
  void KeepSoundInStep();
  void Silence();

  std::string url_;
  std::shared_ptr<VideoFile> file_;
  std::unique_ptr<Texture> own_texture_;
  /// Counts stops and preparations; a notice from before the last one is dropped.
  int generation_ = 0;
  double time_ = 0;
  PlayingId sound_ = 0;
  bool preparing_ = false;
  bool wants_to_play_ = false;
  /// False until the first frame of playback, which shows the current time and does not move it.
  bool running_ = false;
  /// The texture holds something that this player did not put there.
  bool picture_is_foreign_ = false;
};

}  // namespace engine
