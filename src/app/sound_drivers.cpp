/*
 * Chooses the sound drivers from the options and hands them to the engine. With a window, the
 * mixer plays through SDL, and a recording is passed along; without one, a mixer is made only to
 * feed a recording.
 */
#include "app/sound_drivers.h"

#include "app/options.h"
#include "drivers/ffmpeg/ffmpeg_decoder.h"
#include "drivers/headless/wav_recorder.h"
#include "drivers/openal/openal_mixer.h"
#include "drivers/sdl/sdl_sound.h"
#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"

namespace app {
namespace {

drivers::SoundSink RecordTo(const std::string& path) {
  if (path.empty()) return {};
  // The returned function shares ownership, so the recorder lives as long as the sink or a copy of
  // it.
  auto recorder = std::make_shared<drivers::WavRecorder>(path);
  if (!recorder->IsGood()) throw LaunchError("--record-audio: cannot write " + path);
  return [recorder](std::span<const std::int16_t> samples) { recorder->Write(samples); };
}

void AttachOutput(const Options& options) {
  const drivers::SoundSink recording = RecordTo(options.record_audio);
  // An unset path gave an empty sink, which tests as false.
  if (options.headless && !recording) return;
  auto mixer = drivers::MakeOpenAlMixer();
  if (!mixer) return engine::LogWarning("No sound mixer, so the game will be silent");

  auto output = options.headless ? nullptr : drivers::OpenSdlSoundOutput(*mixer, recording);
  // Covers headless recording, and also a machine where no SDL output could be opened: the
  // recording is still made.
  if (!output && recording) output = std::make_unique<drivers::ClockedSoundOutput>(*mixer, recording);
  if (output) engine::Audio::Get().Attach(std::move(mixer), std::move(output));
}

}  // namespace

void AttachSoundDrivers(const Options& options) {
  AttachOutput(options);
  if (!options.headless) engine::Microphone::Get().Attach(drivers::MakeSdlCaptureDevice());
  engine::AttachVideoDecoder(std::make_unique<drivers::FfmpegDecoder>());
}

}  // namespace app
