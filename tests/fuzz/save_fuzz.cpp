// The main save: its record read from text, and the whole start of the facade on that file.
#include "engine/scene/scene_object.h"
#include "fuzz_world.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"

namespace {

constexpr std::uint32_t kDlcIds[] = {7, 9};

void AddCatalogue() {
  game::GlobalManager& global = engine::CreateObject("GlobalManager").Add<game::GlobalManager>();
  for (const std::uint32_t id : kDlcIds) {
    game::KestrumDLCData& dlc = global.DLCInfoIns.LstDlcData.emplace_back();
    dlc.DLCAppid = id;
    dlc.LstDlcLevelData.resize(2);
  }
}

void RoundTrip(std::string_view text) {
  std::string error;
  const std::optional<game::KestrumGameSaveData> record = game::KestrumGameSaveData::FromJson(text, error);
  if (!record) return;
  const std::string written = record->ToJson();
  const std::optional<game::KestrumGameSaveData> again = game::KestrumGameSaveData::FromJson(written, error);
  fuzz::Demand(again.has_value(), "a record that was read can be written and read again");
  fuzz::Demand(again->ToJson() == written, "writing what was read changes nothing");
}

// The facade reads the file at its start and is played on: the stored level is chosen again, then a chapter set.
void StartOn(std::string_view text) {
  fuzz::WritePlayerFile("GameSaveData.data", text);
  game::GameSaveManager& save = engine::CreateObject("GameSaveManager").Add<game::GameSaveManager>();
  save.InitGameSaveManager();
  fuzz::Demand(save.GetSaveData() != nullptr, "a start always gives a record");
  save.SelectLevel(save.GetSaveData()->CurrentLevelID);
  save.SetAnswerInfo(1, "0110");
  save.GameSaveManagerSaveActorInfo(3, 5);
  save.SetDlcGame(true);
  save.SetCurrentDlcID(kDlcIds[text.size() % 2]);
  save.SelectLevel(save.GetSaveData()->DLCTotalInfoIns.DlcLevelID);
  save.SetAnswerInfo(0, "1");
  save.SetDlcGame(false);
  engine::DestroyNow(&save.object());
  fuzz::RemovePlayerFile("GameSaveData.data.broken");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fuzz::TheWorld(), AddCatalogue(), true);
  (void)ready;
  const std::string_view text = fuzz::Text(data, size);
  RoundTrip(text);
  StartOn(text);
  return 0;
}
