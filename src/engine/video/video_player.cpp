/*
 * Plays a video by advancing a clock each frame and fitting picture and sound to it. Play only
 * states the wish; a posted FinishPreparing opens the file, and from then on OnFrame moves the
 * time and keeps the sound in step. The picture is pulled instead: ShowPicture hangs on the
 * texture's before_use and decodes for the current time when called. Notices are posted with the
 * current generation, which lets Stop or a new Prepare cancel them.
 */
#include "engine/video/video_player.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

struct AttachedDecoder {
  std::unique_ptr<VideoDecoder> decoder;
};

LazyPcm SoundOf(const std::shared_ptr<VideoFile>& file, const std::string& url) {
  // The function shares ownership of the file, so the sound can still be decoded after the player
  // has let go of it.
  return {file->Info().seconds, [file, url] {
            auto pcm = file->DecodeSound();
            if (!pcm) LogError("The sound of the video {} cannot be decoded", url);
            return pcm;
          }};
}

}  // namespace

void AttachVideoDecoder(std::unique_ptr<VideoDecoder> decoder) {
  RunWide<AttachedDecoder>().decoder = std::move(decoder);
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
      .Field("target_texture", &VideoPlayer::target_texture)
      .Field("audio_source", &VideoPlayer::audio_source)
      .Field("loop", &VideoPlayer::loop)
      .Field("play_on_enable", &VideoPlayer::play_on_enable)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("IsPrepared", &VideoPlayer::IsPrepared)
      .Method("IsPlaying", &VideoPlayer::IsPlaying);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
  if (play_on_enable) Play();
}

void VideoPlayer::SetUrl(const std::string& url) {
  Stop();
  url_ = url;
}

double VideoPlayer::Duration() const { return file_ ? file_->Info().seconds : 0; }

void VideoPlayer::Prepare() {
  // Must come before Later, which notes the number: a notice posted under 4 is dropped once this
  // makes it 5.
  ++generation_;
  preparing_ = true;
  Later([this] { FinishPreparing(); });
}

void VideoPlayer::FinishPreparing() {
  preparing_ = false;
  // A file that is already open is kept, and only the notice is repeated.
  if (!file_) {
    const auto& decoder = RunWide<AttachedDecoder>().decoder;
    if (!decoder) return Fail("There is no video decoder");
    VideoDecoder::Opened opened = decoder->Open(std::filesystem::path(StreamingAssetsPath()) / url_);
    if (!opened.file) return Fail(opened.error);
    file_ = std::move(opened.file);
  }
  // A shared texture is left to whoever is showing something on it, until this player plays.
  if (!Picture()->before_use) ClaimPicture();
  prepared(*this);
}

void VideoPlayer::Fail(const std::string& reason) {
  // Stopping first leaves the player at rest, so a receiver of the notice can start it again.
  Stop();
  failed(*this, fmt::format("Cannot play {}: {}", url_, reason));
}

void VideoPlayer::Play() {
  if (!file_ && !preparing_) Prepare();
  // After the end the time equals the duration, so playback starts over. Before preparation both
  // are 0 and nothing changes.
  if (time_ >= Duration()) time_ = 0;
  wants_to_play_ = true;
}

void VideoPlayer::Pause() {
  wants_to_play_ = running_ = false;
  Audio::Get().SetHeld(sound_, true);
}

void VideoPlayer::Stop() {
  ++generation_;
  Silence();
  // Has to precede the reset, as ReleasePicture does nothing without a file.
  ReleasePicture();
  file_.reset();
  preparing_ = wants_to_play_ = false;
  time_ = 0;
}

void VideoPlayer::OnFrame() {
  if (!IsPlaying()) return;
  // The first frame after a start or pause adds nothing, so the time spent standing still is not
  // counted.
  if (std::exchange(running_, true)) time_ += engine::Time().unscaled_delta;
  ClaimPicture();
  if (time_ < Duration()) {
    KeepSoundInStep();
  } else {
    ReachEnd();
  }
}

void VideoPlayer::ReachEnd() {
  Silence();
  // A loop goes on from 0 on the next frame; otherwise the time rests at the end, where Play
  // recognises it.
  time_ = loop ? 0 : Duration();
  wants_to_play_ = loop;
  Later([this] { ended(*this); });
}

void VideoPlayer::Later(std::function<void()> notice) {
  Post({this, [this, generation = generation_, notice = std::move(notice)] {
          if (generation == generation_) notice();
        }});
}

Texture* VideoPlayer::Picture() {
  if (target_texture) return target_texture;
  if (!own_texture_) own_texture_ = std::make_unique<RenderTexture>(1, 1);
  return own_texture_.get();
}

void VideoPlayer::ClaimPicture() {
  const Callback<> show{this, &VideoPlayer::ShowPicture};
  // The mark is set only when the texture changes hands, or every frame would upload its picture
  // again.
  if (Picture()->before_use == show) return;
  Picture()->before_use = show;
  picture_is_foreign_ = true;
}

void VideoPlayer::ReleasePicture() {
  if (file_ && Picture()->before_use == Callback<>{this, &VideoPlayer::ShowPicture}) Picture()->before_use = nullptr;
}

void VideoPlayer::ShowPicture() {
  if (!file_) return;
  const VideoFile::Picture picture = file_->DecodeAt(time_);
  if (picture == VideoFile::Picture::Broken) {
    // Put off because Fail clears the very callback that is running now.
    Later([this] { Fail("The pictures cannot be decoded"); });
  } else if (std::exchange(picture_is_foreign_, false) || picture == VideoFile::Picture::Fresh) {
    Picture()->SetPixels(file_->ToPixels());
  }
}

void VideoPlayer::KeepSoundInStep() {
  if (!file_->Info().has_sound) return;
  Audio& audio = Audio::Get();
  // Starts the sound on the first frame, and again if it is no longer playing; KeepInStep then
  // gives it the video's time.
  if (!audio.IsPlaying(sound_)) sound_ = audio.PlayPcm(SoundOf(file_, url_), nullptr, false);
  audio.SetHeld(sound_, false);
  audio.SetLevel(sound_, audio_source ? audio_source->Level() : 1);
  audio.KeepInStep(sound_, time_);
}

void VideoPlayer::Silence() {
  running_ = false;
  if (sound_ != 0) Audio::Get().Stop(std::exchange(sound_, 0));
}

}  // namespace engine
