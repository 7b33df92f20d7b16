#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace game {

struct GameSaveLoadDefine {
  static constexpr int LevelTagCounts = 20;
};

/// The progress in the hub. The members are stored in this order under these names.
struct PlayerSavingData {
  /// The fields a scene may set; the name tags are made by `Init`.
  static void Describe(engine::Type<PlayerSavingData>& type);
  /// Creates the name tags when absent and gives every one -1; `FromLevelScene` and `TutorialFinishedCounts` stay.
  void Init();
  void LevelChooseFinish();
  void NextLevel();
  void SpecificLevelFinish(int nlevel);
  /// With 0 this leaves `CurrentLevelID` at -1, which stored files carry.
  void FinishLevel(int levelIndex);
  /// Copies every value, and as many name tags as the record holds (zeros where the source has none).
  void Clone(const PlayerSavingData* saveIn);

  std::int32_t CurrentLevelID = 0;
  bool HallFirst = false;
  bool DesktopListened = false;
  bool LevelChooseListened = false;
  bool DiaryListened = false;
  bool ClueListened = false;
  bool HallSecond = false;
  bool FromLevelScene = false;
  std::optional<std::vector<std::int32_t>> ArrayNameTag;
  bool JustFinished = false;
  bool LevelFirstAudio = false;
  bool LevelSecondAudio = false;
  std::int32_t UnlockLevelID = 0;
  std::int32_t TutorialFinishedCounts = 0;

  friend bool operator==(const PlayerSavingData&, const PlayerSavingData&) = default;
};

}  // namespace game
