#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/player_saving_data.h"

namespace game {

class KestrumGameSaveData;

/// A screen for trying the save facade's steps by hand.
class GameSaveProcessTest final : public engine::Component {
 public:
  static void Describe(engine::Type<GameSaveProcessTest>& type);
  void OnFrame() override;

  void OnClickOutFinished();
  void OnClickLevelFinished();
  void OnClickEstimationFinished();
  void OnClickNewGame();
  void OnClickLoadGame();
  void OnClickSelectLevel();
  void OnClickGotoEstimation();
  void OnClickSaveGame();
  void OnClickLoadGameEx();

  engine::Ref<engine::Button> BtnOutFinished;
  engine::Ref<engine::Button> BtnLevelFinished;
  engine::Ref<engine::Button> BtnEstimationFinished;
  engine::Ref<engine::Button> BtnNewGame;
  engine::Ref<engine::Button> BtnLoadGame;
  engine::Ref<engine::Button> BtnSelectLevel;
  engine::Ref<engine::TextField> inputFieldCurrentLevel;
  engine::Ref<engine::TextField> inputFieldSelectLevel;
  engine::Ref<engine::Text> TxtInfoEvent;
  engine::Ref<engine::TextField> InputTextField;
  std::string StrSceneNameOfEstimation;
  bool m_bSaveManagerOK = false;

 private:
  void Refresh();
  void AfterSave(KestrumGameSaveData* data);
  void AfterRead(KestrumGameSaveData* data, bool ok);
  void Nothing() {}
};

/// Writes a chosen hub record and goes to a hub scene, for trying the hub from a known state.
class KestrumSceneTest final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumSceneTest>& type);
  void FinishScene();

  engine::Ref<GameSaveAndLoadComponent> SaveLoadCom;
  PlayerSavingData SaveData;
  int SceneNewRoom = 0;
  std::string SceneName;
};

/// Says in the log when its object is switched on and off.
class DebugEnableComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<DebugEnableComponent>&) {}
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
