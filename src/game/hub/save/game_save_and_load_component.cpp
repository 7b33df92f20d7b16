/*
 * Keeps the hub's progress record in memory and moves it to and from its file. The start makes a
 * default record, replaces it with the file's when that can be read, brings it up to date and then
 * runs the waiting callbacks. Later loads, resets and saves work on the same held record. Each
 * read also decides whether the file may be written, and _SaveGame obeys the latest decision.
 */
#include "game/hub/save/game_save_and_load_component.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/global_manager.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/hub_save_format.h"

namespace game {

namespace {

const char* Word(bool flag) { return flag ? "True" : "False"; }

/// What the hub save gave: its record when it could be read, and whether the file must be left as it stands.
struct ReadHubSave {
  // A record never comes together with leave_alone; no record and a false flag mean that the next
  // save may write the file.
  std::unique_ptr<PlayerSavingData> record;
  bool leave_alone = false;
};

/// The record of a readable file. A damaged one (or one too large to read) is reported and kept whole under a name
/// of its own before the next write replaces it; one that cannot be read, or kept, is left as it is for the run.
ReadHubSave ReadRecord(const std::string& path) {
  engine::StoredFile file = engine::ReadStoredFile(path);
  // Without a file there is no record, but writing stays allowed, so the next save creates it.
  if (file.state == engine::StoredFile::State::Missing) return {};
  if (file.state == engine::StoredFile::State::Unreadable) {
    engine::LogError("The hub save {} cannot be read; it is left as it is, and the hub saves nothing", path);
    return {.leave_alone = true};
  }
  std::optional<PlayerSavingData> record;
  // For any other state the optional stays empty and takes the same path as bytes that fail to
  // decode.
  if (file.state == engine::StoredFile::State::Read) record = DecodePlayerSavingData(file.bytes);
  if (record) return {.record = std::make_unique<PlayerSavingData>(std::move(*record))};
  if (const std::optional<std::string> copy = engine::KeepDamagedFile(path)) {
    engine::LogError("The hub save {} cannot be read; it is kept as {} until the hub writes a new one", path, *copy);
    return {};
  }
  engine::LogError("The hub save {} cannot be read, nor kept; it is left as it is, and the hub saves nothing", path);
  return {.leave_alone = true};
}

void Hide(engine::Component* component) {
  if (component) component->object().SetActive(false);
}

}  // namespace

void GameSaveAndLoadComponent::Describe(engine::Type<GameSaveAndLoadComponent>& type) {
  type.Field("TextOfDebug", &GameSaveAndLoadComponent::TextOfDebug)
      .Field("BtnNewGame", &GameSaveAndLoadComponent::BtnNewGame)
      .Field("BtnLoadGame", &GameSaveAndLoadComponent::BtnLoadGame)
      .Field("ExpRoom", &GameSaveAndLoadComponent::ExpRoom)
      .Method("IsSaveDataInit", &GameSaveAndLoadComponent::IsSaveDataInit)
      .Method("SaveGameData", &GameSaveAndLoadComponent::SaveGameData)
      .Method("LoadGameFunction", &GameSaveAndLoadComponent::LoadGameFunction)
      .Method("LoadGame", &GameSaveAndLoadComponent::LoadGame)
      .Method("NewGame3D", &GameSaveAndLoadComponent::NewGame3D)
      .Method("NewGame", &GameSaveAndLoadComponent::NewGame)
      .Method("ClearSaveData", &GameSaveAndLoadComponent::ClearSaveData);
}

GameSaveAndLoadComponent::GameSaveAndLoadComponent() = default;
GameSaveAndLoadComponent::~GameSaveAndLoadComponent() = default;

std::string GameSaveAndLoadComponent::SaveFilePath() {
  return GlobalManager::GetPersistentDataPath() + "/playerInfo.data";
}

void GameSaveAndLoadComponent::RegisterEvent(engine::Callback<> callback) {
  if (!m_eventRegiste) m_eventRegiste = std::make_unique<engine::CallbackList<>>();
  m_eventRegiste->Add(std::move(callback));
}

void GameSaveAndLoadComponent::_SaveGame() {
  if (!m_SavingData) return;
  // Changes to the record stay in memory only; writing here would destroy a file of which no copy
  // was kept.
  if (leave_file_alone_) {
    engine::LogError("The hub save is not written: the file that could not be read is left as it is");
    return;
  }
  if (!engine::ReplaceFile(SaveFilePath(), EncodePlayerSavingData(*m_SavingData))) {
    engine::LogError("The hub save could not be written");
  }
}

void GameSaveAndLoadComponent::LoadGameFunction() {
  ReadHubSave read = ReadRecord(SaveFilePath());
  // The flag is set on every load, even one that gives no record, so a later load can allow or
  // forbid saving anew.
  leave_file_alone_ = read.leave_alone;
  // Without a readable file the held record stays. Otherwise the old one is freed here, so a
  // pointer from GetSavingData must not be kept across a load.
  if (read.record) m_SavingData = std::move(read.record);
}

void GameSaveAndLoadComponent::LoadGame() {
  LoadGameFunction();
  if (ExpRoom) ExpRoom->LoadGame();
  object().SetActive(false);
}

void GameSaveAndLoadComponent::NewGame3D() {
  if (!m_SavingData) m_SavingData = std::make_unique<PlayerSavingData>();
  // Init leaves this count alone, so a new game zeroes it here, while ClearSaveData keeps it.
  m_SavingData->TutorialFinishedCounts = 0;
  m_SavingData->Init();
  _SaveGame();
}

void GameSaveAndLoadComponent::NewGame() {
  NewGame3D();
  // Comes after the reset, so the text shows the new values.
  _showDebugInfo();
  if (ExpRoom) ExpRoom->NewGameStart(this);
  object().SetActive(false);
}

void GameSaveAndLoadComponent::ClearSaveData() {
  if (!m_SavingData) return;
  m_SavingData->Init();
  _SaveGame();
}

void GameSaveAndLoadComponent::_showDebugInfo() {
  // OnEnable can come here before OnStart has made a record; then the text is left as it is.
  if (!TextOfDebug || !TextOfDebug->object().IsActive() || !m_SavingData) return;
  const PlayerSavingData& r = *m_SavingData;
  TextOfDebug->SetText(fmt::format(
      "LevelID = {0} \nHallFirst = {1} \nDesktopListened = {2} \nLevelChooseListened = {3} \nDiaryListened = {4} "
      "\nClueListened = {5} \nHallSecond = {6} \n",
      r.CurrentLevelID, Word(r.HallFirst), Word(r.DesktopListened), Word(r.LevelChooseListened), Word(r.DiaryListened),
      Word(r.ClueListened), Word(r.HallSecond)));
}

void GameSaveAndLoadComponent::OnEnable() { _showDebugInfo(); }

void GameSaveAndLoadComponent::OnStart() {
  // A default record is held first, so IsSaveDataInit is true after the start even when the file
  // gives nothing.
  m_SavingData = std::make_unique<PlayerSavingData>();
  ReadHubSave read = ReadRecord(SaveFilePath());
  leave_file_alone_ = read.leave_alone;
  if (read.record) {
    m_SavingData = std::move(read.record);
    PlayerSavingData& record = *m_SavingData;
    if (record.FromLevelScene) {
      // The mark counts for one start only. It is cleared and saved before it is acted on, or the
      // next start would again look like a return from a level.
      record.FromLevelScene = false;
      _SaveGame();
      // Example: SaveSceneForLevelID sets LevelChooseListened and clears DiaryListened, so the
      // next start opens ExpRoom at once and hides both menu buttons.
      if (record.LevelChooseListened && !record.DiaryListened) {
        if (ExpRoom) ExpRoom->object().SetActive(true);
        Hide(BtnNewGame.Get());
        Hide(BtnLoadGame.Get());
      }
    }
    if (!record.ArrayNameTag) {
      // A file may store a null array. It gets 20 entries of -1, the same state Init gives, and is
      // saved at once.
      record.ArrayNameTag.emplace(GameSaveLoadDefine::LevelTagCounts, -1);
      _SaveGame();
    }
  } else if (BtnLoadGame) {
    // There is nothing to load, so the button is disabled; the default record stays held.
    BtnLoadGame->SetInteractable(false);
  }
  // Must stay last, so that the callbacks see the file's values with the changes above already
  // made.
  if (m_eventRegiste) (*m_eventRegiste)();
}

GameSaveAndLoadComponent* FindHubKeeper() {
  // Inactive objects count because LoadGame and NewGame switch off the keeper's own object; an
  // active-only search would miss it afterwards.
  return engine::FindComponent<GameSaveAndLoadComponent>(engine::Inactive::Include);
}

PlayerSavingData* HubRecord(const GameSaveAndLoadComponent* keeper) {
  return keeper ? keeper->GetSavingData() : nullptr;
}

}  // namespace game
