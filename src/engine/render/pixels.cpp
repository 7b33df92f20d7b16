/*
 * Turns PNG bytes into premultiplied pixels and back, and answers questions about a picture's
 * colours. DecodePng goes through MeasurePng, which in turn checks the chunks, so a broken or
 * oversized file is refused before its picture is decoded. Rows are stored top first, while
 * callers count y from the bottom, so the lookups flip y before they touch the bytes.
 */
#include "engine/render/pixels.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Needed beside the pixel count, which alone would let through a picture 1 pixel high and 33554432
// wide.
constexpr int kLongestSide = 16384;
/// An 8K screen's capture fits; decoding more would take hundreds of megabytes for a file of a few.
constexpr long long kMostPixels = 1 << 25;
constexpr int kAlpha = 3;
constexpr int kFull = 255;

const stbi_uc* Bytes(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

// The cast to an unsigned byte keeps values above 127 from filling the upper bits with ones. The
// bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

/// A PNG signature, then chunks whose lengths all fit in the file, up to the end chunk. The decoder trusts a chunk's
/// length and reserves that much before it reads, so a file of a few bytes could otherwise ask for gigabytes.
bool IsWholePng(std::string_view png) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
  if (!png.starts_with(kSignature)) return false;
  for (png.remove_prefix(kSignature.size()); png.size() >= kChunkFrame;) {
    const std::uint32_t length = BigEndian(png);
    // The loop's condition keeps this subtraction from wrapping below zero. With 20 bytes left, a
    // length of 8 passes and 9 is refused.
    if (length > png.size() - kChunkFrame) return false;
    // Whatever follows the end chunk is not looked at.
    if (png.substr(4, 4) == "IEND") return true;
    png.remove_prefix(kChunkFrame + length);
  }
  return false;
}

}  // namespace

Color Pixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  // In a picture 10 high, y = 0 reads stored row 9.
  const std::uint8_t* pixel = Row(height - 1 - y) + x * kChannels;
  const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / kFull; };
  return {channel(0), channel(1), channel(2), channel(kAlpha)};
}

// An empty picture does not count as opaque.
bool Pixels::IsOpaque() const {
  for (std::size_t i = kAlpha; i < bytes.size(); i += kChannels) {
    if (bytes[i] != kFull) return false;
  }
  return !bytes.empty();
}

std::optional<Color> Pixels::UniformColor(int left, int bottom, int right, int top) const {
  if (left < 0 || bottom < 0 || right > width || top > height || left >= right || bottom >= top) return std::nullopt;
  const std::uint8_t* first = Row(height - top) + left * kChannels;
  const std::size_t span = static_cast<std::size_t>(right - left) * kChannels;
  // Stored rows run downwards: with height 10, bottom 2 and top 5 this visits rows 5, 6 and 7,
  // comparing each pixel with the region's top left one.
  for (int y = height - top; y < height - bottom; ++y) {
    const std::uint8_t* row = Row(y) + left * kChannels;
    for (std::size_t i = 0; i < span; i += kChannels) {
      if (!std::equal(row + i, row + i + kChannels, first)) return std::nullopt;
    }
  }
  return At(left, bottom);
}

std::optional<glm::ivec2> MeasurePng(std::string_view png) {
  glm::ivec2 size{0};
  if (!IsWholePng(png)) return std::nullopt;
  if (!stbi_info_from_memory(Bytes(png), static_cast<int>(png.size()), &size.x, &size.y, nullptr)) return std::nullopt;
  if (std::max(size.x, size.y) > kLongestSide || 1LL * size.x * size.y > kMostPixels) return std::nullopt;
  return size;
}

std::optional<Pixels> DecodePng(std::string_view png) {
  if (!MeasurePng(png)) return std::nullopt;
  int width = 0, height = 0;
  // Asking for four channels gives one layout whatever the file holds; a picture without alpha
  // comes out with 255 there.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(Bytes(png), static_cast<int>(png.size()), &width, &height, nullptr, Pixels::kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;

  Pixels pixels(width, height);
  std::uint8_t* out = pixels.bytes.data();
  for (std::size_t i = 0, end = pixels.bytes.size(); i < end; i += Pixels::kChannels) {
    const stbi_uc* in = decoded.get() + i;
    // Adding half the divisor rounds to the nearest value: 201 at alpha 128 becomes 101, where
    // plain division would give 100.
    for (int channel = 0; channel < kAlpha; ++channel)
      out[i + channel] = (in[channel] * in[kAlpha] + kFull / 2) / kFull;
    out[i + kAlpha] = in[kAlpha];
  }
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  constexpr int kColors = 3;
  std::string colors;
  colors.reserve(pixels.bytes.size());
  for (std::size_t i = 0; i < pixels.bytes.size(); i += Pixels::kChannels) {
    colors.append(reinterpret_cast<const char*>(&pixels.bytes[i]), kColors);
  }
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  // An empty picture gives an empty string. The final 0 tells the writer that rows follow each
  // other without padding.
  if (!colors.empty()) stbi_write_png_to_func(append, &png, pixels.width, pixels.height, kColors, colors.data(), 0);
  return png;
}

}  // namespace engine
