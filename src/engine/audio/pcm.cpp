/*
 * Converts between WAV bytes and Pcm. DecodeWav finds the format and data chunks, checks the
 * format and copies the samples out; EncodeWav puts WavHeader in front of the raw samples. Numbers
 * and samples are copied without swapping bytes, which is why the build demands a little-endian
 * machine.
 */
#include "engine/audio/pcm.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in the file");

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint16_t kIntegerFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kHighestRate = 384000;

// The caller must have checked that the whole number lies within `bytes`. It is copied because the
// offset need not be aligned for T.
template <class T>
T Read(std::string_view bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <class T>
void Append(std::string& bytes, std::size_t number) {
  const auto value = static_cast<T>(number);
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Each search starts from the first chunk, so the chunks may come in either order and unknown ones
// are skipped.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view name) {
  while (chunks.size() >= kChunkHeaderSize) {
    const std::size_t size = Read<std::uint32_t>(chunks, name.size());
    // A chunk that claims more bytes than are left ends the search, even if it is the one wanted.
    if (size > chunks.size() - kChunkHeaderSize) break;
    if (chunks.starts_with(name)) return chunks.substr(kChunkHeaderSize, size);
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum covers
    // a last chunk whose padding byte is absent.
    chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderSize + size + size % 2));
  }
  return std::nullopt;
}

}  // namespace

std::optional<Pcm> DecodeWav(std::string_view bytes) {
  if (bytes.size() < kRiffHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  const auto format = FindChunk(bytes.substr(kRiffHeaderSize), "fmt ");
  const auto data = FindChunk(bytes.substr(kRiffHeaderSize), "data");
  // The least size of 16 also covers the reads below, the last of which ends at 14 + 2.
  if (!format || !data || format->size() < kFormatChunkSize) return std::nullopt;

  const auto encoding = Read<std::uint16_t>(*format, 0);
  const auto channels = Read<std::uint16_t>(*format, 2);
  const auto rate = Read<std::uint32_t>(*format, 4);
  const auto bits = Read<std::uint16_t>(*format, 14);
  if (encoding != kIntegerFormat || bits != kBitsPerSample) return std::nullopt;
  if (channels < 1 || channels > 2 || rate == 0 || rate > kHighestRate) return std::nullopt;

  Pcm pcm{.rate = static_cast<int>(rate), .channels = channels};
  // Rounds down to whole frames: 10 bytes of stereo give 10 / 4 * 2 = 4 samples, and the last 2
  // bytes are dropped.
  pcm.samples.resize(data->size() / (sizeof(std::int16_t) * channels) * channels);
  data->copy(reinterpret_cast<char*>(pcm.samples.data()), pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

// `sample_count` counts the samples of all channels together, not frames.
std::string WavHeader(int rate, int channels, std::size_t sample_count) {
  const std::size_t data_size = sample_count * sizeof(std::int16_t);
  const std::size_t frame_size = channels * sizeof(std::int16_t);
  std::string header = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 100 samples give 44 - 8 + 200 = 236.
  Append<std::uint32_t>(header, kWavHeaderSize - kChunkHeaderSize + data_size);
  header += "WAVEfmt ";
  Append<std::uint32_t>(header, kFormatChunkSize);
  Append<std::uint16_t>(header, kIntegerFormat);
  Append<std::uint16_t>(header, channels);
  Append<std::uint32_t>(header, rate);
  Append<std::uint32_t>(header, rate * frame_size);
  Append<std::uint16_t>(header, frame_size);
  Append<std::uint16_t>(header, kBitsPerSample);
  header += "data";
  Append<std::uint32_t>(header, data_size);
  return header;
}

std::string EncodeWav(const Pcm& pcm) {
  std::string bytes = WavHeader(pcm.rate, pcm.channels, pcm.samples.size());
  bytes.append(reinterpret_cast<const char*>(pcm.samples.data()), pcm.samples.size() * sizeof(std::int16_t));
  return bytes;
}

}  // namespace engine
