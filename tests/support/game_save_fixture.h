#pragma once

#include <filesystem>
#include <string>

#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"
#include "support/world_fixture.h"

namespace testing_support {

/// A bare world with the save facade, and when asked the global manager with a catalogue of two chapter sets, the free
/// one with ids 7 and the second with 9. Nothing starts: no frame is run unless the test runs one.
class SaveTest : public WorldTest {
 protected:
  static constexpr std::uint32_t kFreeDlc = 7;
  static constexpr std::uint32_t kSecondDlc = 9;

  SaveTest() { std::filesystem::create_directories(DataFolder()); }

  std::string DataFolder() const { return scratch.path + "/data/Quietorium"; }
  std::string SavePath() const { return DataFolder() + "/GameSaveData.data"; }
  std::string ReadSave() const;
  void WriteSave(std::string_view bytes) const { scratch.Write("data/Quietorium/GameSaveData.data", bytes); }

  /// With `levels` levels in each set of the catalogue; none gives an empty catalogue.
  game::GlobalManager& AddGlobalManager(int levels = 2);
  /// A facade that has read the file.
  game::GameSaveManager& StartSave();
  /// Ends the facade, as the end of a run would.
  void StopSave();
  /// Makes that set the one being played.
  void PlayDlc(std::uint32_t appid);

  engine::Ref<game::GameSaveManager> save;
};

}  // namespace testing_support
