/*
 * Holds the state that has to survive a change of scene in one run-wide RunState and hands out
 * references into it, so callers read and write it directly. AddSceneTimes is the main path: it
 * counts the scene, resets the name keys on a first start, and lets ReadResult put the saved names
 * and answers on the level. ReadResult in turn calls WriteResult, which copies the names from the
 * actors back into the key list. Events sent to the scene's graph are counted in the same state,
 * so that SendToSceneGraphOnce can hold back repeats.
 */
#include "game/framework/global_data.h"

#include <charconv>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/graph/graph.h"
#include "engine/scene/scenes.h"
#include "game/framework/command_log/commands.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/game_mgr.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/notes/note.h"
#include "game/save/game_save_manager.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

constexpr int kLevelTagCounts = 20;
constexpr int kGuideCount = 5;

// The constructor enters the guides 1 to 5 as not shown, so a caller that walks the map finds them
// from the start.
struct RunState {
  RunState() { ResetGuides(); }
  void ResetGuides() {
    for (int guide = 1; guide <= kGuideCount; ++guide) guides[guide] = false;
  }

  engine::Ref<GlobalData> instance;
  std::vector<int> keys = std::vector<int>(kLevelTagCounts, -1);
  int actor_count = kLevelTagCounts;
  int last_level = 0;
  bool note_func = false;
  bool guide_finished = false;
  bool in_tutorial1 = false;
  bool bank_loaded = false;
  bool dlc_banks_loaded = false;
  std::map<std::string, int> m_ScenecInitCountDic;
  std::map<int, bool> guides;
  std::map<std::string, int> m_FlowEventAlreadySent;
  std::map<int, std::unique_ptr<Note>> m_NoteDataDic;
  /// Stands for the hub's record, which only tells whether the state has been set up.
  bool hub_record = false;
};

RunState& State() { return engine::RunWide<RunState>(); }

// Lowers the text but not the part, which must therefore be given in lower case: "intro" finds
// "Level_Intro", while "Intro" finds nothing.
bool ContainsNoCase(std::string_view text, std::string_view part) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(part) != std::string::npos;
}

bool AnIntroSceneStarted() {
  for (const auto& [scene, count] : State().m_ScenecInitCountDic) {
    if (ContainsNoCase(scene, "intro")) return true;
  }
  return false;
}

/// A stored answer of one name: a whole number other than -1.
std::optional<int> SingleAnswerKey(const std::string& answer) {
  // The whole text must be a number: "12" gives 12, while "12a", an empty answer and "-1" give
  // nothing.
  int key = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), key);
  if (error != std::errc() || end != answer.data() + answer.size() || key == -1) return std::nullopt;
  return key;
}

void RestoreNames(GameMgr& level, const KestrumLevelSaveData* saved) {
  const int flags = static_cast<int>(level.NameUIList.size());
  for (std::size_t i = 0; i < level.ActorList.size(); ++i) {
    Actor* actor = level.ActorList[i].Get();
    if (!actor) continue;
    // An actor beyond the stored ones, or a level without a record, counts as unnamed, which is
    // -1.
    const int key = saved && i < KestrumLevelSaveData::kActorCount ? saved->ActorInfo[i] : -1;
    if (key < 0) {
      actor->SetFlag(false, -1);
      continue;
    }
    actor->SetFlag(true, key);
    // A key past the end of the flag list still names the actor; there is just no flag to set for
    // it.
    if (key < flags) {
      if (InteractDragController* flag = level.NameUIList[static_cast<std::size_t>(key)].Get()) flag->SetFlag(true);
    }
  }
}

void RestoreAnswers(GameMgr& level, const KestrumLevelSaveData* saved) {
  for (std::size_t i = 0; i < level.AnswerUIList.size(); ++i) {
    AnswerUI* slot = level.AnswerUIList[i].Get();
    if (!slot) continue;
    // Nothing for a slot beyond the stored answers, whatever more a file may hold.
    const std::string* answer = saved && i < KestrumLevelSaveData::kAnswerCount ? &saved->AnswerInfo[i] : nullptr;
    const bool answered = answer && !answer->empty();
    if (answered && slot->AType == AnswerType::AnswerType_Multiple) {
      slot->SetFlag(true, -1, *answer);
    } else if (answered && slot->AType == AnswerType::AnswerType_Single) {
      const std::optional<int> key = SingleAnswerKey(*answer);
      slot->SetFlag(key.has_value(), key.value_or(-1), {});
    } else if (!answer || slot->AType != AnswerType::AnswerType_SingleAlias) {
      // An alias slot gets here only when no stored answer covers its index; with a record it is
      // left as it is. Multiple and single slots get here when their answer is missing or empty.
      slot->SetFlag(false, -1, {});
    }
  }
}

}  // namespace

void GlobalData::Describe(engine::Type<GlobalData>& type) {
  type.Method(
          "ForceSaveTutorials", +[](GlobalData&) { ForceSaveTutorials(); })
      .Method(
          "GetTutorialFinishCounts", +[](GlobalData&) { return GetTutorialFinishCounts(); })
      .Method("SetNotesOn", &GlobalData::SetNotesOn)
      .Method("NotesAreOn", &GlobalData::NotesAreOn);
}

void GlobalData::OnDestroy() { engine::Audio::Get().UnloadBank("Menu"); }

GlobalData* GlobalData::Instance() {
  RunState& state = State();
  if (!state.instance) {
    engine::SceneObject& holder = engine::CreateObject("GlobalDataInstance");
    holder.KeepAcrossScenes();
    state.instance = &holder.Add<GlobalData>();
  }
  return state.instance.Get();
}

int& GlobalData::LastLevelID() { return State().last_level; }
bool& GlobalData::NoteFunc() { return State().note_func; }
bool& GlobalData::FlagGuideFinish() { return State().guide_finished; }
bool& GlobalData::InTutorial1() { return State().in_tutorial1; }
bool& GlobalData::HasLoadedBank() { return State().bank_loaded; }
bool& GlobalData::HasLoadedDLCBank() { return State().dlc_banks_loaded; }
int& GlobalData::ActorCount() { return State().actor_count; }
std::vector<int>& GlobalData::m_ActorKeyList() { return State().keys; }
std::map<int, bool>& GlobalData::GuildAlreadyShowDic() { return State().guides; }

void GlobalData::AddSceneTimes(const std::string& scene) {
  Instance();
  RunState& state = State();
  // Asked before this scene is counted, so that an intro scene does not count for itself.
  const bool intro_seen = AnIntroSceneStarted();
  const auto counted = state.m_ScenecInitCountDic.find(scene);
  int count = 1;
  if (counted != state.m_ScenecInitCountDic.end()) {
    count = ++counted->second;
  } else {
    // A first start resets the keys to -1 before ReadResult below fills them again from the save;
    // the reverse order would wipe the restored keys.
    state.m_ScenecInitCountDic[scene] = 1;
    ReInitData();
  }
  ReadResult();

  RecordManager* log = RecordManager::GetInstance();
  // "Level01" opens a new recording only if no intro scene has started since the counts were last
  // cleared; otherwise its start is logged without a restart.
  const bool opens_log = ContainsNoCase(scene, "intro") || (scene.find("Level01") != std::string::npos && !intro_seen);
  if (log && count == 1 && opens_log) {
    log->StopRecording();
    log->StartRecording();
  }
  if (log) log->RecordCommand(CommandGame("LoadScene", scene));
}

int GlobalData::GetSceneTimes(const std::string& scene) {
  // Looked up with find, since indexing would enter the scene with a count of 0, and
  // AnIntroSceneStarted goes by the entries, not their counts.
  const auto counted = State().m_ScenecInitCountDic.find(scene);
  return counted == State().m_ScenecInitCountDic.end() ? 0 : counted->second;
}

void GlobalData::SetGraphEventSent(const std::string& event) {
  RunState& state = State();
  const auto sent = state.m_FlowEventAlreadySent.find(event);
  if (sent != state.m_FlowEventAlreadySent.end()) {
    ++sent->second;
  } else {
    state.m_FlowEventAlreadySent[event] = 1;
    ReInitData();
  }
}

bool GlobalData::IsGraphEventSentBefore(const std::string& event) {
  const auto sent = State().m_FlowEventAlreadySent.find(event);
  return sent != State().m_FlowEventAlreadySent.end() && sent->second > 0;
}

void GlobalData::ReadResult() {
  GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  // Flags are cleared first, because RestoreNames sets the flags of names in use and clears none.
  for (const engine::Ref<InteractDragController>& flag : level->NameUIList) {
    if (flag) flag->SetFlag(false);
  }
  const KestrumGameSaveData* record = LiveSaveData();
  const KestrumLevelSaveData* saved =
      record ? const_cast<KestrumGameSaveData*>(record)->GetCurrentLevelSave() : nullptr;
  RestoreNames(*level, saved);
  WriteResult();
  RestoreAnswers(*level, saved);
}

void GlobalData::WriteResult() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  std::vector<int>& keys = State().keys;
  // Bounded by both lists: with 20 keys, a 21st actor is not kept. A missing actor leaves the key
  // at its index unchanged.
  for (std::size_t i = 0; i < level->ActorList.size() && i < keys.size(); ++i) {
    if (const Actor* actor = level->ActorList[i].Get()) keys[i] = actor->KeyIndex;
  }
}

// Leaves the name keys and the last level alone. As the counts are gone, a scene's next start is a
// first one again and resets the keys through ReInitData. References from GetNoteData are invalid
// afterwards.
void GlobalData::ClearSceneTimesData(bool reset_tutorial_count) {
  RunState& state = State();
  state.m_FlowEventAlreadySent.clear();
  state.m_ScenecInitCountDic.clear();
  state.m_NoteDataDic.clear();
  state.ResetGuides();
  if (reset_tutorial_count) {
    if (GameSaveManager* save = GameSaveManager::Instance()) save->InitTutorialFinishedCounts();
  }
  state.guide_finished = false;
}

// Also marks the state as set up, which ForceSaveTutorials requires before it raises the count.
void GlobalData::ReInitData() {
  RunState& state = State();
  state.actor_count = kLevelTagCounts;
  state.keys.assign(kLevelTagCounts, -1);
  state.hub_record = true;
}

void GlobalData::LoadDataForGlobalData() { State().hub_record = true; }

bool GlobalData::IsSavingDataInited() { return State().hub_record; }

void GlobalData::ForceSaveTutorials() {
  if (!State().hub_record) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->IncreaseTutorialFinishedCounts();
}

int GlobalData::GetTutorialFinishCounts() {
  const GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->GetTutorialFinishedCounts() : 0;
}

void GlobalData::SetTutorialFinsihCounts(int count) {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetTutorialFinishedCounts(count);
}

Note& GlobalData::GetNoteData(int level, int actor) {
  // One number for each pair: level 2 and actor 3 give 304. Pairs stay apart while actor numbers
  // run from -1 to 98, since actor 99 of level 1 and actor -1 of level 2 both give 300.
  std::unique_ptr<Note>& note = State().m_NoteDataDic[level * 100 + actor + 101];
  if (!note) {
    note = std::make_unique<Note>();
    note->NoteIndex = actor;
  }
  return *note;
}

bool SendToSceneGraph(const std::string& event) {
  engine::Graph* graph = engine::Graph::First();
  if (!graph) return false;
  graph->SendEvent(event);
  return true;
}

bool SendToSceneGraphOnce(const std::string& event) {
  // Without a graph the event is not counted, so a later call can still send it.
  if (GlobalData::IsGraphEventSentBefore(event) || !engine::Graph::First()) return false;
  SendToSceneGraph(event);
  GlobalData::SetGraphEventSent(event);
  return true;
}

}  // namespace game
