/*
 * Makes an MP4 by sending raw frames to ffmpeg's standard input. Each card is first drawn and
 * given a number of frames that leaves room for its speech. Those counts then decide both where
 * the speech clips start and how many pictures are sent, which keeps sound and picture in step.
 * Each shot fades in from the empty ground and back out to it.
 */
#include "content_builder/video/film.h"

#include <fmt/format.h>

#include "content_builder/sound/sound_studio.h"
#include "content_builder/sound/wave.h"
#include "content_builder/support/program.h"
#include "content_builder/video/title_card.h"

namespace content_builder {
namespace {

using Arguments = std::vector<std::string>;

constexpr int kFramesPerSecond = 15;
constexpr double kFadeSeconds = 0.5;
constexpr double kMusicFadeSeconds = 1;
constexpr double kMusicGainUnderSpeech = 0.45;

/// A card and its time on screen.
struct Shot {
  Picture picture;
  int frames = 0;
  // Empty for a card without speech.
  fs::path speech;
};

Shot ReadShot(const Json& card, const SoundStudio& studio) {
  AllowFields(card, {"heading", "title", "caption", "seconds", "speech"});
  Shot shot{DrawCard({card.value("heading", ""), card.value("title", ""), card.value("caption", "")})};
  double seconds = card.at("seconds");
  if (card.contains("speech")) {
    shot.speech = studio.WaveFile(card["speech"]);
    // Speech starts one fade into the card, and two more follow it, the last being the fade out: 4
    // s of speech holds the card for at least 5.5 s.
    seconds = std::max(seconds, studio.Seconds(card["speech"]) + 3 * kFadeSeconds);
  }
  // Even a time that rounds to nothing, such as 0.01 s, gets one frame.
  shot.frames = std::max(1L, std::lround(seconds * kFramesPerSecond));
  return shot;
}

/// Clips to be mixed under the pictures, as further inputs and filters for ffmpeg.
class SoundTrack {
 public:
  void Add(const fs::path& clip, const std::string& filter, bool repeat = false) {
    // The loop option applies to the input named after it; -1 repeats without end, until the trim
    // in AppendTo cuts it off.
    arguments_.insert(arguments_.end(), {"-stream_loop", repeat ? "-1" : "0", "-i", fs::absolute(clip)});
    // Input 0 is the raw video, so counting comes first: the first clip reads `[1:a]` and is
    // labelled `[a1]`.
    ++count_;
    filters_ += fmt::format("[{0}:a]aformat=sample_rates=48000:channel_layouts=stereo,{1}[a{0}];", count_, filter);
    labels_ += fmt::format("[a{}]", count_);
  }

  bool Empty() const { return count_ == 0; }

  void AppendTo(Arguments& command, double seconds) const {
    if (Empty()) return;
    // Without normalising, clips keep their own gain however many there are. Padding with silence
    // and then trimming makes the sound exactly as long as the pictures.
    const std::string graph =
        fmt::format("{}{}amix=inputs={}:normalize=0,apad,atrim=end={}", filters_, labels_, count_, seconds);
    command.insert(command.end(), arguments_.begin(), arguments_.end());
    command.insert(command.end(), {"-filter_complex", graph, "-c:a", "aac", "-aac_coder", "fast", "-b:a", "128k"});
  }

 private:
  Arguments arguments_;
  std::string filters_;
  std::string labels_;
  int count_ = 0;
};

void AppendSound(Arguments& command, const std::vector<Shot>& shots, const fs::path& music) {
  SoundTrack track;
  double seconds = 0;
  for (const Shot& shot : shots) {
    if (!shot.speech.empty())
      track.Add(shot.speech, fmt::format("adelay={:.0f}:all=1", (seconds + kFadeSeconds) * 1000));
    // Counting whole frames instead of the recipe's seconds stops rounding from building up: after
    // a first card of 60 frames the next starts at 4 s, and its speech at 4.5 s.
    seconds += static_cast<double>(shot.frames) / kFramesPerSecond;
  }
  if (!music.empty()) {
    const double gain = track.Empty() ? 1 : kMusicGainUnderSpeech;
    // Halving keeps the two fades from overlapping in a short film: 1 s of film gets two fades of
    // 0.5 s.
    const double fade = std::min(kMusicFadeSeconds, seconds / 2);
    track.Add(music, fmt::format("volume={0},afade=in:d={1},afade=out:d={1}:st={2}", gain, fade, seconds - fade), true);
  }
  track.AppendTo(command, seconds);
}

void SendFrames(const std::vector<Shot>& shots, const InputSink& send) {
  constexpr double kFadeFrames = kFadeSeconds * kFramesPerSecond;
  const auto send_picture = [&](const Picture& picture) {
    send({reinterpret_cast<const char*>(picture.data()), picture.size() * sizeof(uint32_t)});
  };
  const Picture ground = DrawGround();
  for (const Shot& shot : shots) {
    for (int frame = 0; frame < shot.frames; ++frame) {
      // The distance to the nearer end lets one ramp serve both fades: in a shot of 60 frames,
      // frame 57 has the same opacity as frame 2.
      const double opacity = Ramp(std::min(frame, shot.frames - 1 - frame), kFadeFrames);
      if (opacity < 1) {
        send_picture(Blend(ground, shot.picture, opacity));
      } else {
        send_picture(shot.picture);
      }
    }
  }
}

}  // namespace

std::string EncodeFilm(const Json& recipe, const SoundStudio& studio) {
  AllowFields(recipe, {"cards", "music"});
  std::vector<Shot> shots;
  for (const Json& card : recipe.at("cards")) shots.push_back(ReadShot(card, studio));
  if (shots.empty()) throw std::runtime_error("a film needs a card");

  const ScratchFolder scratch;
  const std::string file = scratch.File("film.mp4");
  const std::string size = fmt::format("{}x{}", kFilmWidth, kFilmHeight);
  const std::string rate = std::to_string(kFramesPerSecond);
  // Raw video has no header, so format, size and rate must come before the input. A 0xffRRGGBB
  // word lies in little-endian memory as blue, green, red, alpha, hence `bgra`.
  Arguments command = {"ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgra",
                       "-s",     size, "-r",    rate, "-i",       "-"};
  AppendSound(command, shots, recipe.contains("music") ? studio.WaveFile(recipe["music"]) : fs::path());
  // The `+faststart` flag moves the index to the front after encoding, which needs a real file to
  // go back over.
  command.insert(command.end(), {"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-threads", "1", "-pix_fmt",
                                 "yuv420p", "-colorspace", "smpte170m", "-movflags", "+faststart", file});
  RunProgram(command, [&](const InputSink& send) { SendFrames(shots, send); });
  return ReadFile(file);
}

}  // namespace content_builder
