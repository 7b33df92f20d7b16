// The player's stored settings.
#include "engine/scene/stored_settings.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheWorld();
  const std::string path = fuzz::TheWorld().options.persistent_folder + "/settings.json";
  fuzz::WritePlayerFile("settings.json", fuzz::Text(data, size));
  engine::StoredSettings settings;
  settings.Open({{"Volume", "0.5"}}, path);
  // Must hold whatever the file contained, even bytes that are no settings at all.
  fuzz::Demand(settings.Has("Volume"), "an initial value is always there");
  settings.Set("Language", "zh");

  // Opened without initial values, so "zh" can only come from the file, which Set must have
  // brought up to date without a separate save.
  engine::StoredSettings reopened;
  reopened.Open({}, path);
  fuzz::Demand(reopened.Get("Language") == "zh", "a value that was set is read back");
  return 0;
}
