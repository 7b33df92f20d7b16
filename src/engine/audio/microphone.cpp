/*
 * Records mono sound into an AudioClip by polling a CaptureDevice. Start hands out a silent clip,
 * Position moves what the device has gathered into `captured_`, and End puts those samples into
 * the clip. A set `clip_` is what marks a recording, so it is filled only after the device has
 * opened.
 */
#include "engine/audio/microphone.h"

#include <chrono>
#include <thread>

#include "engine/scene/run_wide.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPollInterval(5);

}  // namespace

Microphone& Microphone::Get() { return RunWide<Microphone>(); }

void Microphone::Attach(std::unique_ptr<CaptureDevice> device) {
  // The old device must still be in place here, since End drains and closes it.
  End();
  device_ = std::move(device);
}

std::vector<std::string> Microphone::Devices() { return device_ ? device_->Names() : std::vector<std::string>(); }

std::shared_ptr<AudioClip> Microphone::Start(int seconds, int rate) {
  End();
  if (!device_ || seconds <= 0 || rate <= 0 || !device_->Open(rate)) return nullptr;
  clip_ = std::make_shared<AudioClip>();
  clip_->name = "Microphone";
  clip_->pcm = std::make_shared<Pcm>(Pcm{rate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds) * rate)});
  captured_.clear();
  return clip_;
}

int Microphone::Position() {
  if (!IsRecording()) return 0;
  const std::vector<std::int16_t> arrived = device_->Take();
  captured_.insert(captured_.end(), arrived.begin(), arrived.end());
  // The device is drained even when the clip is full; the surplus is dropped.
  captured_.resize(std::min(captured_.size(), clip_->pcm->samples.size()));
  return static_cast<int>(captured_.size());
}

bool Microphone::WaitForSound(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (IsRecording() && Position() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
  }
  return Position() > 0;
}

void Microphone::End() {
  if (!IsRecording()) return;
  Position();
  device_->Close();
  captured_.resize(clip_->pcm->samples.size());
  // The samples go into a new Pcm, so a holder of the silent one does not see it change.
  clip_->pcm = std::make_shared<Pcm>(Pcm{clip_->pcm->rate, 1, std::move(captured_)});
  clip_.reset();
}

}  // namespace engine
