#include <gtest/gtest.h>

#include "engine/render/pixels.h"

namespace engine {
namespace {

Pixels Checkers() {
  Pixels pixels(3, 2);
  for (std::size_t i = 0; i < pixels.bytes.size(); ++i) pixels.bytes[i] = i % 4 == 3 ? 0xff : (i * 37) % 256;
  return pixels;
}

void SetChunkLength(std::string& png, std::string_view type, std::uint32_t length) {
  const std::size_t at = png.find(type) - 4;
  for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(length >> (24 - 8 * i));
}

TEST(PixelsTest, APictureIsWrittenAndReadBack) {
  const Pixels pixels = Checkers();
  const std::optional<Pixels> read = DecodePng(EncodePng(pixels));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes, pixels.bytes);
  EXPECT_EQ(MeasurePng(EncodePng(pixels)), glm::ivec2(3, 2));
}

// The first case is what fuzzing found: a picture of 32 by 9 whose data chunk claimed more than a gigabyte, which the
// decoder reserved before reading.
TEST(PixelsTest, DamagedFilesAreNoPicturesAndAskForNoMemory) {
  const std::string whole = EncodePng(Checkers());
  std::string lying = whole;
  SetChunkLength(lying, "IDAT", 0x7fffffff);
  std::string cut = whole.substr(0, whole.size() - 12);
  std::string no_signature = whole;
  no_signature[1] = 'Q';
  // A header that claims 16000 by 16000, a gigabyte once decoded, in a file of a few bytes.
  std::string huge = whole;
  const std::size_t sides = huge.find("IHDR") + 4;
  for (const std::size_t at : {sides, sides + 4}) huge.replace(at, 4, std::string("\0\0\x3e\x80", 4));
  for (const std::string& bytes : {lying, cut, no_signature, huge, std::string(), std::string("\x89PNG\r\n\x1a\n")}) {
    EXPECT_FALSE(MeasurePng(bytes));
    EXPECT_FALSE(DecodePng(bytes));
  }
}

}  // namespace
}  // namespace engine
