#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "game/hub/save/player_saving_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UIExpRoom;

/// Holds the hub's progress record in a scene and reads and writes its file. Other hub components wait for it:
///   if (keeper->IsSaveDataInit()) Go(); else keeper->RegisterEvent({this, &Lamp::Go});
class GameSaveAndLoadComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<GameSaveAndLoadComponent>& type);
  GameSaveAndLoadComponent();
  ~GameSaveAndLoadComponent() override;

  /// The persistent data folder's "playerInfo.data".
  static std::string SaveFilePath();

  bool IsSaveDataInit() const { return m_SavingData != nullptr; }
  /// Runs once, at the end of the keeper's start; a callback added later is never called.
  void RegisterEvent(engine::Callback<> callback);
  /// Null before the keeper has started.
  PlayerSavingData* GetSavingData() const { return m_SavingData.get(); }

  void SaveGameData() { _SaveGame(); }
  /// Replaces the file with the held record; nothing while none is held.
  void _SaveGame();
  /// Holds the file's record when there is a readable one.
  void LoadGameFunction();
  void LoadGame();
  void NewGame3D();
  void NewGame();
  void ClearSaveData();
  void _showDebugInfo();

  void OnEnable() override;
  void OnStart() override;

  engine::Ref<engine::Text> TextOfDebug;
  engine::Ref<engine::Button> BtnNewGame;
  engine::Ref<engine::Button> BtnLoadGame;
  engine::Ref<UIExpRoom> ExpRoom;

 private:
  std::unique_ptr<PlayerSavingData> m_SavingData;
  /// The file stands but could not be read, or could not be kept aside: nothing is written over it.
  bool leave_file_alone_ = false;
  std::unique_ptr<engine::CallbackList<>> m_eventRegiste;
};

/// The keeper of the running scene, inactive ones included.
GameSaveAndLoadComponent* FindHubKeeper();

/// The held record of a keeper, or null.
PlayerSavingData* HubRecord(const GameSaveAndLoadComponent* keeper);

}  // namespace game
