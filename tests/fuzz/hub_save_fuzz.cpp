// The hub's save: the binary object graph of PlayerSavingData.
#include "fuzz_world.h"
#include "game/hub/save/hub_save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<game::PlayerSavingData> record = game::DecodePlayerSavingData(fuzz::Text(data, size));
  // Refusing the bytes is a valid outcome; the promises below hold only for an accepted record.
  if (!record) return 0;
  const std::string written = game::EncodePlayerSavingData(*record);
  const std::optional<game::PlayerSavingData> again = game::DecodePlayerSavingData(written);
  fuzz::Demand(again.has_value(), "a record that was read can be written and read again");
  // The two encodings are compared, not the input, since accepted bytes may differ from what the
  // encoder would write.
  fuzz::Demand(game::EncodePlayerSavingData(*again) == written, "writing what was read changes nothing");
  return 0;
}
