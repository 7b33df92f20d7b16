/*
 * Checks that zip bundles supply scenes and assets, that bad ones are refused, and that stored
 * settings survive reopening. Zip builds archives in memory, with checksums from Crc32, and
 * WriteContent puts them where bundles are opened from. The settings test opens several stores on
 * one path in turn, so what a later one reads can only have come through the file or its defaults.
 */
#include "engine/core/files.h"
#include "engine/scene/asset.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stored_settings.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::HasSubstr;

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0u;
  // Read as unsigned, since a negative char would be widened with ones and spoil the upper bits.
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // The subtraction makes a mask without a branch: a low bit of 1 gives all ones and applies the
    // polynomial, 0 gives zero and leaves just the shift.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

/// A zip file of stored entries, written by hand so that an entry may have any name at all.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out, directory;
  // Writes the lowest byte first, as zip files require: 0x0102 over two bytes becomes 02 01.
  const auto put = [](std::string& to, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  for (const auto& [name, data] : entries) {
    // The offset is taken before the entry's header is added, as the directory has to point at
    // that header.
    const std::uint32_t offset = out.size(), crc = Crc32(data), size = data.size();
    // The local and the central header share most fields, so one pass writes both, and the central
    // one gets its extra fields in between. Both sizes are the same because the data is stored
    // uncompressed.
    for (std::string* header : {&out, &directory}) {
      const bool central = header == &directory;
      put(*header, central ? 0x02014b50 : 0x04034b50, 4);
      if (central) put(*header, 20, 2);
      put(*header, 20, 2);
      put(*header, 0, 2);
      put(*header, 0, 2);
      put(*header, 0, 4);
      put(*header, crc, 4);
      put(*header, size, 4);
      put(*header, size, 4);
      put(*header, name.size(), 2);
      put(*header, 0, 2);
      if (central) {
        put(*header, 0, 2);
        put(*header, 0, 2);
        put(*header, 0, 2);
        put(*header, 0, 4);
        put(*header, offset, 4);
      }
      *header += name;
    }
    out += data;
  }
  // One entry "a.txt" holding "a" takes 30 + 5 + 1 = 36 bytes, so its directory would start at 36.
  const std::uint32_t directory_at = out.size();
  out += directory;
  put(out, 0x06054b50, 4);
  put(out, 0, 4);
  put(out, entries.size(), 2);
  put(out, entries.size(), 2);
  put(out, directory.size(), 4);
  put(out, directory_at, 4);
  put(out, 0, 2);
  return out;
}

class BundleTest : public WorldTest {};

TEST_F(BundleTest, ABundleGivesScenesAndAssetsAndKeepsToItself) {
  WriteContent("StreamingAssets/rooms", Zip({{"Porch.scene", R"({"objects": [{"name": "Porch"}]})"},
                                             {"Tunes/Ditty.txt", "la la"},
                                             {"../Secret.txt", "hidden"}}));
  Bundle* bundle = OpenBundle(StreamingAssetsPath() + "/rooms");
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(Scenes().Exists("Porch"));
  ASSERT_TRUE(Scenes().Load("Porch"));
  // The loaded scene's objects are looked for after a frame has run.
  RunFrames();
  EXPECT_TRUE(FindObject("Porch"));
  ASSERT_TRUE(FindAsset<TextAsset>("Tunes/Ditty.txt"));
  EXPECT_EQ(FindAsset<TextAsset>("Tunes/Ditty.txt")->text, "la la");
  EXPECT_FALSE(FindAsset<TextAsset>("../Secret.txt"));
  EXPECT_FALSE(bundle->Read("../Secret.txt"));

  bundle->Close();
  // Closing takes the bundle's assets out of the lookup again.
  EXPECT_FALSE(FindAsset<TextAsset>("Tunes/Ditty.txt"));
}

TEST_F(BundleTest, AMissingDamagedOrEscapingBundleIsAnErrorThatNamesIt) {
  WriteContent("StreamingAssets/torn", "PK\x03\x04 not really");
  WriteContent("outside", Zip({{"a.txt", "a"}}));
  EXPECT_FALSE(OpenBundle(StreamingAssetsPath() + "/torn"));
  EXPECT_EQ(Logged("torn"), 1);
  EXPECT_FALSE(OpenBundle(StreamingAssetsPath() + "/nothing"));
  EXPECT_FALSE(OpenBundle(StreamingAssetsPath() + "/../outside"));
  // The archive outside is whole and exists, so the refusal above comes from its path and not from
  // a missing file.
  EXPECT_TRUE(FileExists(DataPath() + "/outside"));

  const std::shared_ptr<BundleLoad> load = OpenBundleInBackground(StreamingAssetsPath() + "/torn");
  // A background load is never done on return, even for a file that fails; the result is there
  // after a frame, with a null bundle for failure.
  EXPECT_FALSE(load->done);
  RunFrames();
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(load->bundle);
}

TEST_F(BundleTest, StoredSettingsOutliveTheRunAndADamagedFileIsPassedOverAndKeptAside) {
  const std::string path = scratch.path + "/settings.json";
  Settings().Open({{"Volume", "0.5"}, {"Language", "en"}}, path);
  EXPECT_EQ(Settings().Get("Volume"), "0.5");
  Settings().Set("Volume", "0.8");
  EXPECT_EQ(Settings().Get("Volume"), "0.8");

  StoredSettings again;
  again.Open({{"Volume", "0.5"}}, path);
  // The default given here is 0.5, so 0.8 must have been written by Set itself, without any
  // closing call.
  EXPECT_EQ(again.Get("Volume"), "0.8");
  EXPECT_FALSE(again.Has("Nothing"));

  ASSERT_TRUE(ReplaceFile(path, "{\"Volume\": "));
  StoredSettings damaged;
  damaged.Open({{"Volume", "0.5"}}, path);
  EXPECT_EQ(damaged.Get("Volume"), "0.5");
  EXPECT_EQ(Logged(path), 1);
  damaged.Set("Language", "zh");
  EXPECT_EQ(damaged.KeptAs(), path + ".broken");
  EXPECT_EQ(ReadFile(damaged.KeptAs()), "{\"Volume\": ") << "the damaged file is kept aside before a change";
  EXPECT_EQ(Logged(damaged.KeptAs()), 1);
  StoredSettings mended;
  // No defaults are given, so the language can only come from the file.
  mended.Open({}, path);
  EXPECT_EQ(mended.Get("Language"), "zh");
  EXPECT_EQ(Logged(path), 1) << "the file written after the change reads whole";
}

}  // namespace
}  // namespace engine
