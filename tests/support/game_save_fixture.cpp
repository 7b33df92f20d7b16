/*
 * Builds the save facade and the catalogue it may consult, and lets a test end and restart the
 * facade to read the same file again.
 */
#include "support/game_save_fixture.h"

#include "engine/core/files.h"

namespace testing_support {

std::string SaveTest::ReadSave() const { return engine::ReadFile(SavePath()).value_or("<none>"); }

game::GlobalManager& SaveTest::AddGlobalManager(int levels) {
  game::GlobalManager& global = engine::CreateObject("GlobalManager").Add<game::GlobalManager>();
  for (const std::uint32_t id : {kFreeDlc, kSecondDlc}) {
    // Leaves before the first set is added, so zero levels means no sets, not two empty ones.
    if (levels == 0) break;
    game::KestrumDLCData& dlc = global.DLCInfoIns.LstDlcData.emplace_back();
    dlc.DLCAppid = id;
    dlc.LstDlcLevelData.resize(static_cast<std::size_t>(levels));
  }
  return global;
}

game::GameSaveManager& SaveTest::StartSave() {
  // Ends the previous facade first, so that two do not exist side by side.
  StopSave();
  save = &engine::CreateObject("GameSaveManager").Add<game::GameSaveManager>();
  save->InitGameSaveManager();
  return *save;
}

void SaveTest::StopSave() {
  if (save) engine::DestroyNow(&save->object());
}

void SaveTest::PlayDlc(std::uint32_t appid) {
  save->SetDlcGame(true);
  save->SetCurrentDlcID(appid);
}

}  // namespace testing_support
