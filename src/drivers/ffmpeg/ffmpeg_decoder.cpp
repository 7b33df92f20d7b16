/*
 * Opens a video through FFmpeg and gives out its pictures and sound. The file object keeps two
 * frames, the one shown and the one after it, whose time tells when the shown one is over.
 * DecodeAt moves both along and seeks on a jump; ToPixels then converts the frame that is shown,
 * so it depends on an earlier DecodeAt. Sound is decoded whole through a stream of its own, which
 * leaves the position of the pictures alone.
 */
#include "drivers/ffmpeg/ffmpeg_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <utility>

#include "drivers/ffmpeg/media_stream.h"

namespace drivers {
namespace {

using Step = MediaStream::Step;

/// The converter writes whole vectors, which may reach past the end of the last row.
constexpr int kSpareRows = 16;
constexpr int kSoundChannels = 2;
/// Further ahead than this, going to a key frame is quicker than decoding every picture on the way.
constexpr double kLongestCatchUp = 2;

// Keeps the sample rate and changes the layout and format to interleaved 16-bit stereo. The result
// is null when the converter cannot be set up.
AvPointer<SwrContext> MakeSoundConverter(AVFrame& frame) {
  AVChannelLayout stereo;
  av_channel_layout_default(&stereo, kSoundChannels);
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, frame.sample_rate, &frame.ch_layout,
                      static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  AvPointer<SwrContext> converter(context, {swr_free});
  if (converter && swr_init(context) < 0) converter.reset();
  return converter;
}

bool AppendSound(AVFrame& frame, AvPointer<SwrContext>& converter, engine::Pcm& pcm) {
  // The first frame describes the input, and later ones reuse its converter. A frame that changes
  // rate or format midway makes the conversion fail.
  if (!converter) converter = MakeSoundConverter(frame);
  const AvPointer<AVFrame> converted = MakeFrame();
  // The frame has no buffer yet; swr_convert_frame allocates one from these three properties.
  av_channel_layout_default(&converted->ch_layout, kSoundChannels);
  converted->format = AV_SAMPLE_FMT_S16;
  converted->sample_rate = pcm.rate = frame.sample_rate;
  if (!converter || swr_convert_frame(converter.get(), converted.get(), &frame) < 0) return false;
  const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
  // The frame counts samples per channel, so 1024 of them append 2048 values.
  pcm.samples.insert(pcm.samples.end(), samples, samples + converted->nb_samples * kSoundChannels);
  return true;
}

class FfmpegVideo final : public engine::VideoFile {
 public:
  FfmpegVideo(std::filesystem::path path, MediaStream pictures)
      : path_(std::move(path)),
        pictures_(std::move(pictures)),
        info_{.width = pictures_.Stream().codecpar->width,
              .height = pictures_.Stream().codecpar->height,
              .seconds = pictures_.Seconds(),
              .has_sound = pictures_.FileHasSound()} {}

  const engine::VideoInfo& Info() const override { return info_; }

  Picture DecodeAt(double seconds) override {
    const double last = std::exchange(asked_for_, seconds);
    // After a request for 10 s, one for 11.5 s decodes onwards, while 12.5 s or 9 s seeks.
    if (seconds < last || seconds > last + kLongestCatchUp) {
      pictures_.Seek(seconds);
      av_frame_unref(shown_.get());
      ahead_.reset();
    }
    if (!ahead_) ahead_ = pictures_.Read(*next_);

    Picture result = Picture::Unchanged;
    // With pictures at 0, 0.04 and 0.08 s, a request for 0.05 s shows the second and keeps the
    // third ahead. When nothing is shown yet, as after a seek, the first frame is taken even if it
    // starts later than asked.
    while (ahead_ == Step::Frame && (!HasPicture() || pictures_.TimeOf(*next_) <= seconds)) {
      std::swap(shown_, next_);
      ahead_ = pictures_.Read(*next_);
      result = Picture::Fresh;
    }
    // At the end of the stream the last picture simply stays. A failed read counts as broken even
    // if an earlier picture is still shown.
    return ahead_ == Step::Broken || !HasPicture() ? Picture::Broken : result;
  }

  engine::Pixels ToPixels() override {
    engine::Pixels pixels(info_.width, info_.height + kSpareRows);
    if (HasPicture()) ConvertPicture(pixels);
    // The spare rows serve the conversion alone: 1080 rows are allocated as 1096 and cut back
    // here.
    pixels.height = info_.height;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.Stride()) * pixels.height);
    return pixels;
  }

  std::shared_ptr<const engine::Pcm> DecodeSound() override {
    MediaStream sound(path_, MediaStream::Kind::Sound);
    if (!sound.Error().empty()) return nullptr;
    auto pcm = std::make_shared<engine::Pcm>(engine::Pcm{.channels = kSoundChannels});
    const AvPointer<AVFrame> frame = MakeFrame();
    AvPointer<SwrContext> converter;
    Step step = sound.Read(*frame);
    while (step == Step::Frame && AppendSound(*frame, converter, *pcm)) step = sound.Read(*frame);
    // Sound that stops at a read error or a failed conversion is dropped whole, not returned in
    // part.
    return step == Step::End ? pcm : nullptr;
  }

 private:
  // The data pointer is null in a new frame and again after av_frame_unref.
  bool HasPicture() const { return shown_->data[0] != nullptr; }

  void ConvertPicture(engine::Pixels& pixels) {
    // This call reuses the old context if the parameters match and otherwise frees it and makes
    // another, so ownership must be released to it first. Frames are scaled to the size in
    // `info_`, even if their own size changes midway.
    scaler_.reset(sws_getCachedContext(scaler_.release(), shown_->width, shown_->height,
                                       static_cast<AVPixelFormat>(shown_->format), info_.width, info_.height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {pixels.bytes.data()};
    const int strides[AV_NUM_DATA_POINTERS] = {pixels.Stride()};
    if (scaler_) sws_scale(scaler_.get(), shown_->data, shown_->linesize, 0, shown_->height, planes, strides);
  }

  std::filesystem::path path_;
  // Must stay declared before `info_`, whose initialiser reads from it.
  MediaStream pictures_;
  engine::VideoInfo info_;
  AvPointer<AVFrame> shown_ = MakeFrame();
  AvPointer<AVFrame> next_ = MakeFrame();
  /// What reading `next_` gave; nothing before the first read and after a seek.
  std::optional<Step> ahead_;
  double asked_for_ = 0;
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
};

}  // namespace

// The log level holds for the whole process, not just for this decoder.
FfmpegDecoder::FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

engine::VideoDecoder::Opened FfmpegDecoder::Open(const std::filesystem::path& path) {
  MediaStream pictures(path, MediaStream::Kind::Pictures);
  if (!pictures.Error().empty()) return {.error = pictures.Error()};
  auto video = std::make_unique<FfmpegVideo>(path, std::move(pictures));
  const engine::VideoInfo& info = video->Info();
  // The negated comparison also refuses a length that is not a number.
  if (info.width <= 0 || info.height <= 0 || !(info.seconds > 0)) return {.error = "The file holds no pictures"};
  return {.file = std::move(video)};
}

}  // namespace drivers
