/*
 * Checks a typed level number and, each time the choice is enabled, prompts a player whose hub
 * record is still at level 0 and has not heard the level choice.
 */
#include "game/hub/typed_level_choice.h"

#include "engine/audio/audio.h"
#include "engine/ui/text_field.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

// Use level only when this returns true, because parsing may have written a number that the range
// check then refuses. With a count of 5, 0 to 4 pass.
bool TypedLevel(const engine::TextField* field, int count, int& level) {
  return field && ParseLevelNumber(field->GetText(), level) && level >= 0 && level < count;
}

void TypedLevelChoice::Describe(engine::Type<TypedLevelChoice>& type) {
  type.Field("InputLevel", &TypedLevelChoice::InputLevel)
      .Field("saveLoadCom", &TypedLevelChoice::saveLoadCom)
      .Field("DiaryCom", &TypedLevelChoice::DiaryCom)
      .Field("Level01NoListenedEvent", &TypedLevelChoice::Level01NoListenedEvent)
      .Field("LstSceneMapper", &TypedLevelChoice::LstSceneMapper);
}

GameSaveAndLoadComponent* TypedLevelChoice::Keeper() {
  if (!saveLoadCom) saveLoadCom = FindHubKeeper();
  return saveLoadCom.Get();
}

void TypedLevelChoice::OnEnable() {
  // Without a record nothing is posted.
  const PlayerSavingData* record = HubRecord(Keeper());
  if (record && !record->LevelChooseListened && record->CurrentLevelID == 0 && Level01NoListenedEvent) {
    engine::Audio::Get().PostEvent(Level01NoListenedEvent, &object());
  }
}

}  // namespace game
