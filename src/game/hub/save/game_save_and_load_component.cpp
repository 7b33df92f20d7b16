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

/// The record of a readable file; an unreadable one is reported and counts as none.
std::unique_ptr<PlayerSavingData> ReadRecord(const std::string& path) {
  const std::optional<std::string> bytes = engine::ReadPlayerFile(path);
  if (!bytes) return nullptr;
  std::optional<PlayerSavingData> record = DecodePlayerSavingData(*bytes);
  if (!record) {
    // The next write of the hub replaces the file, so the player's damaged one is first kept beside it.
    const std::string copy = path + ".broken";
    if (engine::ReplaceFile(copy, *bytes)) {
      engine::LogError("The hub save {} cannot be read; it is kept as {} until the hub writes a new one", path, copy);
    } else {
      engine::LogError("The hub save {} cannot be read, and it could not be kept", path);
    }
    return nullptr;
  }
  return std::make_unique<PlayerSavingData>(std::move(*record));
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
  if (!engine::ReplaceFile(SaveFilePath(), EncodePlayerSavingData(*m_SavingData))) {
    engine::LogError("The hub save could not be written");
  }
}

void GameSaveAndLoadComponent::LoadGameFunction() {
  if (std::unique_ptr<PlayerSavingData> read = ReadRecord(SaveFilePath())) m_SavingData = std::move(read);
}

void GameSaveAndLoadComponent::LoadGame() {
  LoadGameFunction();
  if (ExpRoom) ExpRoom->LoadGame();
  object().SetActive(false);
}

void GameSaveAndLoadComponent::NewGame3D() {
  if (!m_SavingData) m_SavingData = std::make_unique<PlayerSavingData>();
  m_SavingData->TutorialFinishedCounts = 0;
  m_SavingData->Init();
  _SaveGame();
}

void GameSaveAndLoadComponent::NewGame() {
  NewGame3D();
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
  m_SavingData = std::make_unique<PlayerSavingData>();
  if (std::unique_ptr<PlayerSavingData> read = ReadRecord(SaveFilePath())) {
    m_SavingData = std::move(read);
    PlayerSavingData& record = *m_SavingData;
    if (record.FromLevelScene) {
      record.FromLevelScene = false;
      _SaveGame();
      if (record.LevelChooseListened && !record.DiaryListened) {
        if (ExpRoom) ExpRoom->object().SetActive(true);
        Hide(BtnNewGame.Get());
        Hide(BtnLoadGame.Get());
      }
    }
    if (!record.ArrayNameTag) {
      record.ArrayNameTag.emplace(GameSaveLoadDefine::LevelTagCounts, -1);
      _SaveGame();
    }
  } else if (BtnLoadGame) {
    BtnLoadGame->SetInteractable(false);
  }
  if (m_eventRegiste) (*m_eventRegiste)();
}

GameSaveAndLoadComponent* FindHubKeeper() {
  return engine::FindComponent<GameSaveAndLoadComponent>(engine::Inactive::Include);
}

PlayerSavingData* HubRecord(const GameSaveAndLoadComponent* keeper) {
  return keeper ? keeper->GetSavingData() : nullptr;
}

}  // namespace game
