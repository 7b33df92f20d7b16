#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace drivers {

/// Writes the mixer's stream to a WAV file as it comes. The header gets its final length on destruction.
class WavRecorder {
 public:
  explicit WavRecorder(const std::filesystem::path& path);
  ~WavRecorder();

  bool IsGood() const { return file_.good(); }
  void Write(std::span<const std::int16_t> samples);

 private:
  void WriteHeader();

  std::ofstream file_;
  std::size_t sample_count_ = 0;
};

}  // namespace drivers
