/*
 * Turns the end of a level and of its audio into changes of the hub record. The steps go through
 * Edit, which finds the keeper's record, changes it and has the keeper save it. Those that mark a
 * finished level then reload the global data, but only if there was a record to change.
 */
#include "game/hub/save/ui_level_transition_component.h"

#include "game/framework/global_data.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/screens/ui_root.h"

namespace game {

void UILevelTransitionComponent::Describe(engine::Type<UILevelTransitionComponent>& type) {
  type.Field("SaveLoadCom", &UILevelTransitionComponent::SaveLoadCom)
      .Method("SaveScene", &UILevelTransitionComponent::SaveScene)
      .Method("finishScene", &UILevelTransitionComponent::finishScene)
      .Method("SaveSceneForLevelID", &UILevelTransitionComponent::SaveSceneForLevelID)
      .Method("Audio01Finish", &UILevelTransitionComponent::Audio01Finish)
      .Method("Audio02Finish", &UILevelTransitionComponent::Audio02Finish);
}

template <class Change>
bool UILevelTransitionComponent::Edit(Change change) {
  PlayerSavingData* record = HubRecord(SaveLoadCom.Get());
  if (!record) return false;
  change(*record);
  SaveLoadCom->SaveGameData();
  return true;
}

void UILevelTransitionComponent::OnStart() {
  // This can give the keeper a record from the file even if its own start has not run, so the
  // later steps have one to change.
  if (SaveLoadCom) SaveLoadCom->LoadGameFunction();
}

void UILevelTransitionComponent::SaveScene() {
  if (Edit([](PlayerSavingData& record) { record.LevelChooseFinish(); })) GlobalData::LoadDataForGlobalData();
}

void UILevelTransitionComponent::finishScene() {
  // Without a record the player still leaves the level.
  SaveScene();
  if (UIRoot* root = UIRoot::GetInstance()) root->OnEnterMainScene();
}

void UILevelTransitionComponent::SaveSceneForLevelID(int nLevelID) {
  const bool saved = Edit([nLevelID](PlayerSavingData& record) {
    record.LevelChooseFinish();
    // Together with the flags raised above, this is the state in which the keeper's start opens
    // the room directly.
    record.DiaryListened = false;
    record.CurrentLevelID = nLevelID;
  });
  if (saved) GlobalData::LoadDataForGlobalData();
}

void UILevelTransitionComponent::Audio01Finish() {
  Edit([](PlayerSavingData& record) { record.LevelFirstAudio = true; });
}

void UILevelTransitionComponent::Audio02Finish() {
  Edit([](PlayerSavingData& record) { record.LevelSecondAudio = true; });
}

}  // namespace game
