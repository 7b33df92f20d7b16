/*
 * Holds the rules by which hub progress changes. NextLevel, SpecificLevelFinish and FinishLevel
 * first clear the record through Init and then set what describes the new state, while
 * LevelChooseFinish only raises flags on the record as it stands. Nothing here touches the file,
 * so a caller that wants a change kept must save it.
 */
#include "game/hub/save/player_saving_data.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace game {

void PlayerSavingData::Describe(engine::Type<PlayerSavingData>& type) {
  type.Field("CurrentLevelID", &PlayerSavingData::CurrentLevelID)
      .Field("HallFirst", &PlayerSavingData::HallFirst)
      .Field("DesktopListened", &PlayerSavingData::DesktopListened)
      .Field("LevelChooseListened", &PlayerSavingData::LevelChooseListened)
      .Field("DiaryListened", &PlayerSavingData::DiaryListened)
      .Field("ClueListened", &PlayerSavingData::ClueListened)
      .Field("HallSecond", &PlayerSavingData::HallSecond)
      .Field("FromLevelScene", &PlayerSavingData::FromLevelScene)
      .Field("JustFinished", &PlayerSavingData::JustFinished)
      .Field("LevelFirstAudio", &PlayerSavingData::LevelFirstAudio)
      .Field("LevelSecondAudio", &PlayerSavingData::LevelSecondAudio)
      .Field("UnlockLevelID", &PlayerSavingData::UnlockLevelID)
      .Field("TutorialFinishedCounts", &PlayerSavingData::TutorialFinishedCounts);
}

void PlayerSavingData::Init() {
  CurrentLevelID = 0;
  UnlockLevelID = 0;
  HallFirst = DesktopListened = LevelChooseListened = DiaryListened = ClueListened = HallSecond = false;
  JustFinished = LevelFirstAudio = LevelSecondAudio = false;
  // A shorter array read from a file grows to the full count; a longer one keeps its tail.
  std::vector<std::int32_t>& tags = ArrayNameTag ? *ArrayNameTag : ArrayNameTag.emplace();
  if (tags.size() < GameSaveLoadDefine::LevelTagCounts) tags.resize(GameSaveLoadDefine::LevelTagCounts);
  // Needs at least 20 entries, which the resize above ensures. With 25 from a file, the last five
  // keep their values.
  std::fill_n(tags.begin(), GameSaveLoadDefine::LevelTagCounts, -1);
}

void PlayerSavingData::LevelChooseFinish() { LevelChooseListened = FromLevelScene = JustFinished = true; }

void PlayerSavingData::NextLevel() {
  // Taken before Init zeroes CurrentLevelID. From level 3, both ids end up as 4.
  const int next = CurrentLevelID + 1;
  Init();
  CurrentLevelID = next;
  UnlockLevelID = next;
  LevelChooseListened = true;
  DiaryListened = false;
}

void PlayerSavingData::SpecificLevelFinish(int nlevel) {
  Init();
  // UnlockLevelID stays at the 0 that Init gave it.
  CurrentLevelID = nlevel;
  LevelChooseListened = true;
  DiaryListened = false;
}

void PlayerSavingData::FinishLevel(int levelIndex) {
  Init();
  UnlockLevelID = levelIndex;
  // With 3, level 3 is unlocked and the current one is 2.
  CurrentLevelID = levelIndex - 1;
  JustFinished = LevelFirstAudio = true;
  LevelSecondAudio = false;
}

void PlayerSavingData::Clone(const PlayerSavingData* saveIn) {
  if (!saveIn) return;
  // A source with 5 tags gives those and 15 zeros; one with 25 gives its first 20.
  std::vector<std::int32_t> tags(GameSaveLoadDefine::LevelTagCounts, 0);
  if (saveIn->ArrayNameTag) {
    const std::size_t count = std::min(tags.size(), saveIn->ArrayNameTag->size());
    std::copy_n(saveIn->ArrayNameTag->begin(), count, tags.begin());
  }
  *this = *saveIn;
  // Must follow the whole assignment, which brings over the source's own array, possibly absent or
  // of another length.
  ArrayNameTag = std::move(tags);
}

}  // namespace game
