/*
 * Answers questions about the current level for the naming panels and passes names and answers on
 * to the save. The lists are returned by value, so a caller walks its own copy. Without a level
 * manager the lists are empty and the level number is 1.
 */
#include "game/naming/level_names.h"

#include "game/framework/game_mgr.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/game_save_manager.h"
#include "game/world/actors/actor.h"

namespace game {

std::vector<engine::Ref<Actor>> LevelActors() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->ActorList : std::vector<engine::Ref<Actor>>();
}

std::vector<engine::Ref<InteractDragController>> LevelNameFlags() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->NameUIList : std::vector<engine::Ref<InteractDragController>>();
}

std::vector<engine::Ref<AnswerUI>> LevelAnswerLines() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->AnswerUIList : std::vector<engine::Ref<AnswerUI>>();
}

int LevelNumber() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->CurrentLevelID + 1 : 1;
}

bool IsEndingScene() {
  const GameMgr* level = GameMgr::GetInstance();
  return level && (level->IsLevelEnding1() || level->IsLevelEnding2() || level->IsLevelEnding3());
}

std::string LevelTextKey(std::string_view stem, int level_number, int index) {
  const GameMgr* level = GameMgr::GetInstance();
  const std::string tag = level ? level->GetGameMgrVersionTag() : std::string();
  // The index goes up by one and is padded to two digits: stem "Actor", no tag, level 1 and index
  // 1 give "Actor102".
  return fmt::format("{0}{1}{2}{3:02d}", stem, tag, level_number, index + 1);
}

Actor* BearerOfName(int key) {
  for (Actor* actor : LevelActors()) {
    if (actor && actor->KeyIndex == key) return actor;
  }
  return nullptr;
}

void SaveNameOf(const Actor& actor) {
  // The ending scenes leave the stored names as they were, although the actor itself has already
  // changed.
  if (IsEndingScene()) return;
  if (GameSaveManager* save = GameSaveManager::Instance())
    save->GameSaveManagerSaveActorInfo(actor.ActorIndex, actor.KeyIndex);
}

void SaveAnswer(int question, const std::string& answer) {
  if (IsEndingScene()) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetAnswerInfo(question, answer);
}

void AnswerWithName(AnswerUI& line, int key) {
  line.SetFlag(true, key);
  // The line is changed in the ending scenes too, as the check for them sits in SaveAnswer.
  SaveAnswer(line.QuestionIndex, std::to_string(key));
}

}  // namespace game
