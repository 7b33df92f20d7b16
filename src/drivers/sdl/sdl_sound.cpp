/*
 * Plays the mixer through SDL and records from a microphone, both as signed 16-bit samples. For
 * playback SDL calls Fill on its own thread whenever it needs a block, and Fill has the mixer
 * render straight into the device's buffer before the tap sees it. Recording has no callback: SDL
 * queues the samples until Take fetches them. Both sides leave the subsystem and the device handle
 * to SdlAudioDevice.
 */
#include "drivers/sdl/sdl_sound.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace drivers {
namespace {

/// One block plays while the next is filled: 21 ms in all.
constexpr Uint16 kBlockFrames = 512;

/// Keeps SDL's sound system running, and owns at most one open device.
class SdlAudioDevice {
 public:
  SdlAudioDevice() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() {
    // The device has to be closed before the subsystem that runs it is shut down.
    Close();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Replaces any device already open. As no changes to the format are allowed, SDL converts where
  // the hardware differs.
  bool Open(bool capture, SDL_AudioSpec format) {
    Close();
    format.format = AUDIO_S16SYS;
    format.samples = kBlockFrames;
    if (started_) id_ = SDL_OpenAudioDevice(nullptr, capture, &format, nullptr, 0);
    // SDL opens devices paused; this starts them.
    if (id_ != 0) SDL_PauseAudioDevice(id_, 0);
    return id_ != 0;
  }

  void Close() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = 0;
  }

  SDL_AudioDeviceID Id() const { return id_; }

 private:
  bool started_;
  SDL_AudioDeviceID id_ = 0;
};

class SdlSoundOutput final : public engine::SoundOutput {
 public:
  SdlSoundOutput(engine::Mixer& mixer, SoundSink tap) : mixer_(mixer), tap_(std::move(tap)) {}

  bool Open() {
    return device_.Open(
        false, {.freq = engine::kMixRate, .channels = engine::kMixChannels, .callback = Fill, .userdata = this});
  }

  // Nothing to do, since the device's callback sets the pace.
  void Advance(double) override {}

 private:
  static void Fill(void* self, Uint8* bytes, int size) {
    auto& output = *static_cast<SdlSoundOutput*>(self);
    // The size is in bytes: 2048 of them make 1024 samples, counted over all channels.
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
    output.mixer_.Render(samples);
    if (output.tap_) output.tap_(samples);
  }

  engine::Mixer& mixer_;
  SoundSink tap_;
  // Declared last and so destroyed first: closing the device ends the callbacks before the tap
  // they use is gone.
  SdlAudioDevice device_;
};

class SdlCaptureDevice final : public engine::CaptureDevice {
 public:
  std::vector<std::string> Names() override {
    // Called for its effect, as SDL can list devices only once its audio subsystem is running.
    Device();
    std::vector<std::string> names;
    for (int index = 0, count = SDL_GetNumAudioDevices(SDL_TRUE); index < count; ++index) {
      if (const char* name = SDL_GetAudioDeviceName(index, SDL_TRUE)) names.emplace_back(name);
    }
    return names;
  }

  bool Open(int rate) override { return Device().Open(true, {.freq = rate, .channels = 1}); }
  void Close() override { Device().Close(); }

  std::vector<std::int16_t> Take() override {
    const SDL_AudioDeviceID id = Device().Id();
    std::vector<std::int16_t> samples(SDL_GetQueuedAudioSize(id) / sizeof(std::int16_t));
    const auto size = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    // Shrinks to what was really fetched. Samples that arrive after the size was asked for stay
    // queued, and without an open device the result is empty.
    samples.resize(SDL_DequeueAudio(id, samples.data(), size) / sizeof(std::int16_t));
    return samples;
  }

 private:
  SdlAudioDevice& Device() { return device_ ? *device_ : device_.emplace(); }

  std::optional<SdlAudioDevice> device_;
};

}  // namespace

std::unique_ptr<engine::SoundOutput> OpenSdlSoundOutput(engine::Mixer& mixer, SoundSink tap) {
  auto output = std::make_unique<SdlSoundOutput>(mixer, std::move(tap));
  if (output->Open()) return output;
  engine::LogWarning("No sound device, so the game will be silent: {}", SDL_GetError());
  return nullptr;
}

std::unique_ptr<engine::CaptureDevice> MakeSdlCaptureDevice() { return std::make_unique<SdlCaptureDevice>(); }

}  // namespace drivers
