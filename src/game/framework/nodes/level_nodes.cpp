/*
 * Carries out what a scene's graph asks of the level flow. The nodes keep nothing themselves: what
 * they change lives in GlobalData, the managers, the lists of the level and the saved last
 * question. Managers are looked up again at the time of a call and may be absent, in which case an
 * action is skipped and a getter falls back to null, false or a default. Scene changes go through
 * Initiate::Fade, asked for by a name, by an ending choice or by the end of a forced timeline.
 */
#include "game/framework/nodes/level_nodes.h"

#include "engine/graph/graph.h"
#include "engine/scene/scenes.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"

namespace game::nodes {

namespace {

// The exact text a graph receives from GetTextByTag, so a comparison made in a graph has to use
// these same letters.
constexpr std::string_view kNoText = "undifned";

const LocalizationManager* Texts() { return LocalizationManager::Instance(); }

std::string Localized(const std::string& key) { return Texts() ? Texts()->GetText(key) : std::string(); }

// Flag and save are set before the fade is asked for, so the next scene finds them in place. A
// missing manager skips only its own step; the fade still happens.
void ChooseEnding(const char* scene) {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->NeedPlayEndingVideo = true;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetGameFinished();
  Initiate::Fade(scene);
}

// Points into the save manager's data and is null without a save manager, so callers test it
// first.
TheLastQuestion* LastQuestion() {
  const GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->GetLastQuestion() : nullptr;
}

/// Runs once when a forced timeline of the road has played: on to the next step's scene, and the step itself.
void OnForcedTimelineOver(std::string /*name*/) {
  GlobalManager* global = GlobalManager::GetInstance();
  // The next step is fetched, and its scene requested, before the road moves on, so that the name
  // belongs to the step after the one just played. Without a next step neither the scene nor the
  // step changes.
  if (const FlowStatusLogic* next = global ? global->GetNextFlowStatusLogic() : nullptr) {
    Initiate::Fade(next->strSenceName);
    global->GotoNextFlowStatus();
  }
  engine::LogInfo("PlayTimelineComplete");
}

}  // namespace

// LastLevelID() hands out a reference, so these nodes share one stored number. With 2 stored,
// GetNextLevelID answers 3 and leaves the 2, while AddNextLevelID stores 3. No upper limit is
// applied.
void SetLastLevelID::Invoke(int value) { GlobalData::LastLevelID() = value; }
void AddNextLevelID::Invoke() { ++GlobalData::LastLevelID(); }
int GetLastLevelID::Invoke() { return GlobalData::LastLevelID(); }
int GetNextLevelID::Invoke() { return GlobalData::LastLevelID() + 1; }
bool IsChangeLastLevelID::Invoke(int level_id) { return level_id == 2 || level_id == 3; }

FlowStatusLogic* GetCurrentFlowStatusLogic::Invoke() {
  GlobalManager* global = GlobalManager::GetInstance();
  return global ? global->GetCurrentFlowStatusLogic() : nullptr;
}

FlowStatusLogic* GetNextFlowStatusLogic::Invoke() {
  GlobalManager* global = GlobalManager::GetInstance();
  return global ? global->GetNextFlowStatusLogic() : nullptr;
}

void LevelEndingStart::Invoke(bool bStart) {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->LevelendingStart = bStart;
}

void SetPlayerForcePos::Invoke() {
  if (GameMgr* level = GameMgr::GetInstance()) level->SetPlayerForcePos();
}

void FlowNodeSetCanClickUI::Invoke(bool bFlag) {
  if (GameMgr* level = GameMgr::GetInstance()) level->CanClickUI = bFlag;
}

void FlowNodeSetPlayerCanMove::Invoke(bool flag) {
  const GameMgr* level = GameMgr::GetInstance();
  if (Player* avatar = level ? level->Avatar() : nullptr) avatar->CanMove = flag;
}

void SetCanClickActorByIndex::Invoke(int index, bool bFlag) {
  const GameMgr* level = GameMgr::GetInstance();
  // The index comes from the graph: a negative one, or one equal to the list's size, is ignored.
  // An entry in range can still be empty, hence the second test below.
  if (!level || index < 0 || index >= static_cast<int>(level->ActorList.size())) return;
  if (Actor* actor = level->ActorList[static_cast<std::size_t>(index)].Get()) actor->CanInteract = bFlag;
}

engine::Frame* GetActorUIByIndex::Invoke(int actorIndex) {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level || actorIndex < 0 || actorIndex >= static_cast<int>(level->NameUIList.size())) return nullptr;
  const InteractDragController* flag = level->NameUIList[static_cast<std::size_t>(actorIndex)].Get();
  return flag ? flag->Get<engine::Frame>() : nullptr;
}

bool IsMainLandVersion::Invoke() {
  const GlobalManager* global = GlobalManager::GetInstance();
  // The build flag alone is not enough: the language must be 0 as well, so the answer can change
  // when the language does.
  return global && Texts() && global->MainlandVersion && Texts()->currentLanguageID == 0;
}

void OnChooseAshtray::Invoke() { ChooseEnding("LevelEnding2"); }
void OnChooseDoor::Invoke() { ChooseEnding("LevelEnding3"); }

void OnChooseDrug::Invoke() {
  if (GlobalManager* global = GlobalManager::GetInstance()) {
    global->NeedPlayEndingVideo = true;
    global->PlayLogoMovieAfterEndingVideo = true;
  }
  // Marked before ExecuteSaveData below, because the question is reached through the save manager.
  // IsEndingChooseDetective reads this mark later.
  if (TheLastQuestion* question = LastQuestion()) question->IsDetective = true;
  engine::LogInfo("OnChooseDrug remove level all info");
  if (GameSaveManager* save = GameSaveManager::Instance()) {
    // Levels 0 to 4 inclusive, followed by a single write after the loop instead of one for each
    // level.
    for (int level = 0; level <= 4; ++level) save->RemoveLevelNameAndAnswerData(level);
    save->ExecuteSaveData();
  }
  Initiate::Fade("MovieEstimationScene");
}

bool IsEndingChooseDetective::Invoke() {
  const TheLastQuestion* question = LastQuestion();
  return question && question->IsDetective;
}

bool IsEndingChooseLodger::Invoke() {
  const TheLastQuestion* question = LastQuestion();
  return question && question->IsLodger;
}

// The end is handled by OnForcedTimelineOver, whatever callback the graph passes. If the scene has
// no OneTimeline, nothing plays and the game state stays as it was.
void PlayTimeline::Invoke(std::string strTimeLine, TimelineOverCallBack /*cbTimelineFinish*/) {
  OneTimeline* timeline = engine::FindComponent<OneTimeline>();
  if (!timeline) return;
  engine::LogInfo("{}", strTimeLine);
  // The asset is chosen before playing starts, so that the forced run uses the timeline named
  // here.
  timeline->RefreshTimelineAsset(strTimeLine);
  timeline->PlayForceTimeline(TimelineOverCallBack::Outliving(OnForcedTimelineOver));
  if (GameMgr* level = GameMgr::GetInstance()) level->SetCurrentGameState(GameMgr::GameState_Play);
}

void PrepareNextViedo::Invoke() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) {
    videos->ShowVideo(true);
    videos->PrepareDLCFlowStatusVideo({}, true);
  }
}

void PrepareEndingLevelVideo::Invoke() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->EndingVideoPrepare();
}

void GotoLevelByName::Invoke(std::string strName) { Initiate::Fade(strName); }

// Moves the step only and leaves the scene alone, unlike OnForcedTimelineOver, which also fades to
// the next scene. False can also mean that there is no global manager.
bool GotoNextFlowStatus::Invoke() {
  GlobalManager* global = GlobalManager::GetInstance();
  if (!global) return false;
  engine::LogInfo("[FlowStatus] the scene's graph goes on along the road");
  return global->GotoNextFlowStatus();
}

void ClearVideoInfo::Invoke() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->CleanVideoInfo();
}

void FlowEnableKey::Invoke(std::vector<EnableKeyBroud> a, bool isUse) {
  GlobalManager* global = GlobalManager::GetInstance();
  if (!global) return;
  for (const EnableKeyBroud key : a) global->SetKeyEnable(key, isUse);
}

ControlMode FlowNodeGetControlMode::Invoke() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  return input ? input->CurrentControlMode : ControlMode_Mouse;
}

void FlowNodePauseGame::Invoke() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnPressPause();
}

void FlowNodeResumeGame::Invoke() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnPressResume();
}

// Without texts the answer is 0, which a graph cannot tell from language 0.
int GetCurrentLanguage::Invoke() { return Texts() ? Texts()->currentLanguageID : 0; }

std::string GetTextByTag::Invoke(std::string strTag) {
  if (strTag.empty() || !Texts()) return std::string(kNoText);
  return Texts()->GetText(strTag);
}

std::string FlowNodeGetTips::Invoke(std::string strTag) {
  if (strTag.empty()) return {};
  const KestrumInputManager* input = KestrumInputManager::Instance();
  // With a controller the tag "Move" is first tried as "MoveController"; if that has no text, the
  // next test puts the key back to "Move".
  std::string key = input && input->IsControllerControlMode() ? strTag + "Controller" : strTag;
  if (!Texts()) return {};
  if (Localized(key) == LocalizationManager::kUndefined) key = strTag;
  // The key is then mapped by GetTipContext, and the text of the mapped key is preferred. If that
  // one is undefined, the text under the key itself is used.
  const std::string tip = Localized(GlobalManager::GetTipContext(key));
  return tip == LocalizationManager::kUndefined ? Localized(key) : tip;
}

int FlowNodeGetTutorialFinishCounts::Invoke() { return GlobalData::GetTutorialFinishCounts(); }

void SendGraphEvent::Invoke(engine::Graph& fsc, std::string strEvent) { fsc.SendEvent(strEvent); }

void FlowNodeSendKestrumEvent::Invoke(std::string StringNameOfEvent, EventTyp evtTyp) {
  Dispatch(evtTyp, StringNameOfEvent);
}

}  // namespace game::nodes
