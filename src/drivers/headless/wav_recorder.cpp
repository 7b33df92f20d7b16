/*
 * Streams samples to disk behind a header written first as a placeholder.
 */
#include "drivers/headless/wav_recorder.h"

#include "engine/audio/mixer.h"

namespace drivers {

WavRecorder::WavRecorder(const std::filesystem::path& path) : file_(path, std::ios::binary) { WriteHeader(); }

WavRecorder::~WavRecorder() { WriteHeader(); }

void WavRecorder::Write(std::span<const std::int16_t> samples) {
  file_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
  // Counts single values, so a stereo frame adds two.
  sample_count_ += samples.size();
}

void WavRecorder::WriteHeader() {
  // Overwrites in place, which relies on the header keeping its size.
  file_.seekp(0) << engine::WavHeader(engine::kMixRate, engine::kMixChannels, sample_count_);
}

}  // namespace drivers
