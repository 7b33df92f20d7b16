/*
 * Drives the save manager by hand from a test screen, and holds two smaller helpers for trying
 * scenes. GameSaveProcessTest waits in OnFrame until a GameSaveManager exists, registers its
 * callbacks with it once, and from then on refreshes its buttons and level text after a save or a
 * read. Its click handlers look the manager up afresh and do nothing without one, apart from the
 * fade to the estimation scene. KestrumSceneTest puts its prepared record into the hub's save and
 * then loads a scene, while DebugEnableComponent logs its object's switching.
 */
#include "game/devtools/screens/test_screens.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/framework/fader.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/player_saving_data.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/screens/comments/bullet_data_manager.h"

namespace game {

namespace {

constexpr int kFirstLevel = 0;
constexpr int kLastLevel = 5;

/// The level number typed in the field; nothing for anything but a whole number of a level that exists.
std::optional<int> LevelNumber(const engine::Ref<engine::TextField>& field) {
  // An unset field gives nothing, just as bad text does. Spaces around the number are trimmed
  // first: " 3 " gives 3, while "6" parses but then fails the upper bound.
  const std::optional<int> number = field ? engine::ParseInt(engine::Trim(field->GetText())) : std::nullopt;
  if (!number || *number < kFirstLevel || *number > kLastLevel) return std::nullopt;
  return number;
}

void Show(const engine::Ref<engine::Button>& button) {
  if (button) button->object().SetActive(true);
}

}  // namespace

void GameSaveProcessTest::Describe(engine::Type<GameSaveProcessTest>& type) {
  type.Field("BtnOutFinished", &GameSaveProcessTest::BtnOutFinished)
      .Field("BtnLevelFinished", &GameSaveProcessTest::BtnLevelFinished)
      .Field("BtnEstimationFinished", &GameSaveProcessTest::BtnEstimationFinished)
      .Field("BtnNewGame", &GameSaveProcessTest::BtnNewGame)
      .Field("BtnLoadGame", &GameSaveProcessTest::BtnLoadGame)
      .Field("BtnSelectLevel", &GameSaveProcessTest::BtnSelectLevel)
      .Field("inputFieldCurrentLevel", &GameSaveProcessTest::inputFieldCurrentLevel)
      .Field("inputFieldSelectLevel", &GameSaveProcessTest::inputFieldSelectLevel)
      .Field("TxtInfoEvent", &GameSaveProcessTest::TxtInfoEvent)
      .Field("InputTextField", &GameSaveProcessTest::InputTextField)
      .Field("StrSceneNameOfEstimation", &GameSaveProcessTest::StrSceneNameOfEstimation)
      .Method("OnClickOutFinished", &GameSaveProcessTest::OnClickOutFinished)
      .Method("OnClickLevelFinished", &GameSaveProcessTest::OnClickLevelFinished)
      .Method("OnClickEstimationFinished", &GameSaveProcessTest::OnClickEstimationFinished)
      .Method("OnClickNewGame", &GameSaveProcessTest::OnClickNewGame)
      .Method("OnClickLoadGame", &GameSaveProcessTest::OnClickLoadGame)
      .Method("OnClickSelectLevel", &GameSaveProcessTest::OnClickSelectLevel)
      .Method("OnClickGotoEstimation", &GameSaveProcessTest::OnClickGotoEstimation)
      .Method("OnClickSaveGame", &GameSaveProcessTest::OnClickSaveGame)
      .Method("OnClickLoadGameEx", &GameSaveProcessTest::OnClickLoadGameEx);
}

void GameSaveProcessTest::OnFrame() {
  // The manager may not exist yet when this screen starts, so it is asked for each frame; the flag
  // then stops a second registration.
  if (m_bSaveManagerOK) return;
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  save->RegisteCallBackEvent({this, &GameSaveProcessTest::AfterSave}, {this, &GameSaveProcessTest::Nothing},
                             {this, &GameSaveProcessTest::AfterRead});
  m_bSaveManagerOK = true;
  // Fills the screen at once instead of waiting for the first save or read.
  Refresh();
}

void GameSaveProcessTest::AfterSave(KestrumGameSaveData*) { Refresh(); }
void GameSaveProcessTest::AfterRead(KestrumGameSaveData*, bool) { Refresh(); }

void GameSaveProcessTest::Refresh() {
  Show(BtnNewGame);
  // May be null, in which case only the new-game button is shown and the text gives -1 as the
  // level.
  const KestrumGameSaveData* data = LiveSaveData();
  if (data && data->IsGameFinishedFunc()) {
    Show(BtnLoadGame);
    Show(BtnSelectLevel);
  }
  if (TxtInfoEvent)
    TxtInfoEvent->SetText(engine::FormatText("current level is [{0}]", data ? data->CurrentLevelID : -1));
}

void GameSaveProcessTest::OnClickOutFinished() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFrontFinished();
}

void GameSaveProcessTest::OnClickLevelFinished() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFinished();
}

void GameSaveProcessTest::OnClickEstimationFinished() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelEstimationFinished();
}

void GameSaveProcessTest::OnClickNewGame() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  save->NewGame();
  // Comments are held by their own manager, so they are deleted apart from the save; the new game
  // stands even when that manager is absent.
  if (BulletDataManager* comments = BulletDataManager::Instance()) {
    for (int level = 1; level <= 5; ++level) comments->DeleteBulletDataByLevel(level);
  }
}

void GameSaveProcessTest::OnClickLoadGame() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LoadGame();
}

void GameSaveProcessTest::OnClickSelectLevel() {
  GameSaveManager* save = GameSaveManager::Instance();
  // Text that is not a level from 0 to 5 makes the click do nothing.
  const std::optional<int> level = LevelNumber(inputFieldSelectLevel);
  if (save && level) save->SelectLevel(*level);
}

void GameSaveProcessTest::OnClickGotoEstimation() { Initiate::Fade(StrSceneNameOfEstimation, engine::kBlack, 2); }

void GameSaveProcessTest::OnClickSaveGame() {
  GameSaveManager* save = GameSaveManager::Instance();
  const std::optional<int> level = LevelNumber(inputFieldSelectLevel);
  KestrumGameSaveData* data = save ? save->GetSaveData() : nullptr;
  // data is null when save is, so this one test also covers the use of save below.
  if (!data || !level) return;
  // The reset comes first so that the typed level is what CurrentLevelID holds when the save is
  // written.
  data->NewGame();
  data->CurrentLevelID = *level;
  save->ExecuteSaveData();
}

void GameSaveProcessTest::OnClickLoadGameEx() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  // Marks this path in the log, as it otherwise does the same as OnClickLoadGame.
  engine::LogWarning("OnClickLoadGameEx called");
  save->LoadGame();
}

void KestrumSceneTest::Describe(engine::Type<KestrumSceneTest>& type) {
  type.Field("SaveLoadCom", &KestrumSceneTest::SaveLoadCom)
      .Field("SaveData", &KestrumSceneTest::SaveData)
      .Field("SceneNewRoom", &KestrumSceneTest::SceneNewRoom)
      .Field("SceneName", &KestrumSceneTest::SceneName)
      .Method("FinishScene", &KestrumSceneTest::FinishScene);
}

void KestrumSceneTest::FinishScene() {
  // Without a hub record nothing is written, but the scene still loads.
  if (PlayerSavingData* data = HubRecord(SaveLoadCom.Get())) {
    // The record has to be filled before SaveGameData, which is given no data of its own.
    data->Clone(&SaveData);
    SaveLoadCom->SaveGameData();
  }
  engine::Scenes().Load(SceneName);
}

void DebugEnableComponent::OnEnable() { engine::LogWarning("{} OnEnable", object().name); }
void DebugEnableComponent::OnDisable() { engine::LogWarning("{} OnDisable", object().name); }

}  // namespace game
