/*
 * Builds the ordered list of second DLC steps and moves the player along it. GlobalManager holds
 * the list and an index into it; the index comes from the save or starts at 0, and
 * GotoNextFlowStatus advances it and stores it. ProcessFlowLogic then applies the current step.
 * The list must be built before the index is of use, because an index outside it yields a null
 * step, which the callers treat as nothing to do.
 */
#include "game/framework/flow_status_logic.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/framework/global_manager.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"

namespace game {

namespace {

FlowStatusLogic Step(EFlowStatusType type, std::string scene, std::string parameter = {}) {
  FlowStatusLogic step;
  // Made in code, so told its description: the scenes' graphs read its fields by name.
  engine::TypeOf<FlowStatusLogic>().Adopt(step);
  step.StatusType = type;
  step.strSenceName = std::move(scene);
  step.strParam1 = std::move(parameter);
  return step;
}

// For the log alone. A value outside the enum gives an empty text.
std::string_view TypeName(EFlowStatusType type) {
  switch (type) {
    case eFlowStatusType_Answer:
      return "eFlowStatusType_Answer";
    case eFlowStatusType_ForceTimeline:
      return "eFlowStatusType_ForceTimeline";
    case eFlowStatusType_PlayVideo:
      return "eFlowStatusType_PlayVideo";
    case eFlowStatusType_Any:
      return "eFlowStatusType_Any";
  }
  return "";
}

}  // namespace

void FlowStatusLogic::Describe(engine::Type<FlowStatusLogic>& type) {
  // The quoted names are what the graphs look up, so they must stay as they are even if a member
  // is renamed.
  type.Field("StatusType", &FlowStatusLogic::StatusType)
      .Field("strSenceName", &FlowStatusLogic::strSenceName)
      .Field("strParam1", &FlowStatusLogic::strParam1);
}

void GlobalManager::InitDLCLogic() {
  const GameSaveManager* save = GameSaveManager::Instance();
  // Without a save manager the set id is 0, which leads to the same list.
  InitCurrentFlowStatusLogic(save ? save->GetCurrentDlcID() : 0);
}

// The same road whatever the set: the second set is the only one that has one.
void GlobalManager::InitCurrentFlowStatusLogic(std::uint32_t /*dlcAppid*/) {
  // Replaces the whole list, so step pointers obtained earlier are no longer valid. The save
  // stores a position in this list: inserting or reordering steps changes where an existing save
  // resumes.
  FlowStatusLogicList = {
      Step(eFlowStatusType_PlayVideo, "MovieEstimationScene", "SecondDLCTitle"),
      Step(eFlowStatusType_Answer, "SecondDLCLevel1"),
      Step(eFlowStatusType_ForceTimeline, "SecondDLCLevel1", "LevelSecondDlCSub1_CN"),
      Step(eFlowStatusType_PlayVideo, "MovieEstimationScene", "DLC_Level01"),
      Step(eFlowStatusType_ForceTimeline, "SecondDLCLevel1", "LevelSecondDlCSub2_CN"),
      Step(eFlowStatusType_Any, "CreditScene"),
  };
}

void GlobalManager::UpdateCurrentFlowStatusIndex(bool NewGame) {
  engine::LogInfo("[FlowStatus] UpdateCurrentFlowStatusIndex NewGame:{}", NewGame ? "True" : "False");
  GameSaveManager* save = GameSaveManager::Instance();
  if (NewGame) {
    CurrentFlowStatusLogicIndex = 0;
    if (save) save->UpdateCurrentDLCFlowStatusLogic(0);
  } else if (save) {
    // With neither a new game nor a save manager, the index keeps its present value.
    CurrentFlowStatusLogicIndex = save->GetCurrentDLCFlowStatusLogic();
  }
  engine::LogInfo("[FlowStatus] UpdateCurrentFlowStatusIndex CurrentFlowStatusLogicIndex:{}",
                  CurrentFlowStatusLogicIndex);
}

// Points into the list, which keeps ownership. Null when the index is negative or past the end, as
// it is for any index while the list is empty.
FlowStatusLogic* GlobalManager::GetCurrentFlowStatusLogic() {
  const int index = CurrentFlowStatusLogicIndex;
  if (index < 0 || index >= static_cast<int>(FlowStatusLogicList.size())) return nullptr;
  return &FlowStatusLogicList[static_cast<std::size_t>(index)];
}

FlowStatusLogic* GlobalManager::GetNextFlowStatusLogic() {
  engine::LogInfo("[FlowStatus] GetNextFlowStatusLogic CurrentFlowStatusLogicIndex: {}", CurrentFlowStatusLogicIndex);
  // With six steps, index 4 gives the last step, 5, while index 5 gives null, which is how the
  // road ends.
  const int next = CurrentFlowStatusLogicIndex + 1;
  if (next < 0 || next >= static_cast<int>(FlowStatusLogicList.size())) return nullptr;
  return &FlowStatusLogicList[static_cast<std::size_t>(next)];
}

void GlobalManager::ProcessFlowLogic() {
  const FlowStatusLogic* step = GetCurrentFlowStatusLogic();
  if (!step) {
    engine::LogInfo("ProcessFlowLogic currentFSL is null");
    return;
  }
  // A video step needs its player shown and prepared; the scene name below is handed over for the
  // other kinds of step too.
  if (step->StatusType == eFlowStatusType_PlayVideo) {
    if (GameVideoManager* videos = GameVideoManager::Instance()) {
      videos->ShowVideo(true);
      videos->PrepareDLCFlowStatusVideo({}, false);
    }
  }
  if (auto* start = engine::FindComponent<StartMenuSettingComponent>())
    start->StrDlcStartSceneName = step->strSenceName;
}

// Moves on by one step when both the current and the next exist; otherwise it returns false and
// leaves the index alone. It doesn't apply the new step: that is ProcessFlowLogic's work.
bool GlobalManager::GotoNextFlowStatus() {
  const FlowStatusLogic* current = GetCurrentFlowStatusLogic();
  if (!current) {
    engine::LogInfo("[FlowStatus] GotoNextFlowStatus curFSL is null");
    return false;
  }
  const FlowStatusLogic* next = GetNextFlowStatusLogic();
  if (!next) {
    engine::LogInfo("[FlowStatus] GotoNextFlowStatus nextFSL is null");
    return false;
  }
  engine::LogInfo("[FlowStatus] GotoNextFlowStatus succssed. CurrentStatus:{} NextStatus:{}",
                  TypeName(current->StatusType), TypeName(next->StatusType));
  ++CurrentFlowStatusLogicIndex;
  // Stored after the increment, so that the save gets the new position.
  StoreFlowIndex();
  return true;
}

// Searches from the end for an answer step, so the last match wins. "SecondDLCLevel1" stands at 1,
// 2 and 4, but 2 and 4 are timeline steps, so the result is 1. "CreditScene" gives -1, as its step
// is of another type.
int GlobalManager::FindFlowStatusByLevelName(const std::string& strLevelName) const {
  for (int i = static_cast<int>(FlowStatusLogicList.size()) - 1; i >= 0; --i) {
    const FlowStatusLogic& step = FlowStatusLogicList[static_cast<std::size_t>(i)];
    if (step.strSenceName == strLevelName && step.StatusType == eFlowStatusType_Answer) return i;
  }
  return -1;
}

}  // namespace game
