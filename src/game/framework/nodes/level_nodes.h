#pragma once

#include <string>
#include <vector>

#include "engine/graph/graph.h"
#include "engine/graph/graph_node.h"
#include "engine/ui/frame.h"
#include "game/framework/events/events.h"
#include "game/framework/flow_status_logic.h"
#include "game/framework/global_manager.h"
#include "game/input/control_mode.h"
#include "game/timeline/one_timeline.h"

// What the scenes' graphs may ask of the level flow: levels, the second set's road, the level manager and the ending.
namespace game::nodes {

struct SetLastLevelID final : engine::ActionNode<int> {
  void Invoke(int value) override;
};
struct AddNextLevelID final : engine::ActionNode<> {
  void Invoke() override;
};
struct GetLastLevelID final : engine::FunctionNode<int> {
  int Invoke() override;
};
struct GetNextLevelID final : engine::FunctionNode<int> {
  int Invoke() override;
};
/// True for the levels whose ids are 2 and 3.
struct IsChangeLastLevelID final : engine::FunctionNode<bool, int> {
  bool Invoke(int level_id) override;
};
struct GetCurrentFlowStatusLogic final : engine::FunctionNode<FlowStatusLogic*> {
  FlowStatusLogic* Invoke() override;
};
struct GetNextFlowStatusLogic final : engine::FunctionNode<FlowStatusLogic*> {
  FlowStatusLogic* Invoke() override;
};
struct LevelEndingStart final : engine::ActionNode<bool> {
  void Invoke(bool bStart) override;
};
struct SetPlayerForcePos final : engine::ActionNode<> {
  void Invoke() override;
};
struct FlowNodeSetCanClickUI final : engine::ActionNode<bool> {
  void Invoke(bool bFlag) override;
};
struct FlowNodeSetPlayerCanMove final : engine::ActionNode<bool> {
  void Invoke(bool flag) override;
};
struct SetCanClickActorByIndex final : engine::ActionNode<int, bool> {
  void Invoke(int index, bool bFlag) override;
};
/// The name flag's own rectangle.
struct GetActorUIByIndex final : engine::FunctionNode<engine::Frame*, int> {
  engine::Frame* Invoke(int actorIndex) override;
};
struct IsMainLandVersion final : engine::FunctionNode<bool> {
  bool Invoke() override;
};
struct SwitchPlatform final : engine::FunctionNode<bool> {
  bool Invoke() override { return false; }
};

// The last question's three choices. Each goes on to its ending at once.
struct OnChooseAshtray final : engine::ActionNode<> {
  void Invoke() override;
};
struct OnChooseDoor final : engine::ActionNode<> {
  void Invoke() override;
};
/// Clears the names and answers of the five levels and does not end the game.
struct OnChooseDrug final : engine::ActionNode<> {
  void Invoke() override;
};
struct IsEndingChooseDetective final : engine::FunctionNode<bool> {
  bool Invoke() override;
};
struct IsEndingChooseLodger final : engine::FunctionNode<bool> {
  bool Invoke() override;
};

// The second set's road.
/// Plays a forced timeline on the scene's story timeline; its end goes on along the road.
struct PlayTimeline final : engine::ActionNode<std::string, TimelineOverCallBack> {
  void Invoke(std::string strTimeLine, TimelineOverCallBack cbTimelineFinish) override;
};
struct PrepareNextViedo final : engine::ActionNode<> {
  void Invoke() override;
};
struct PrepareEndingLevelVideo final : engine::ActionNode<> {
  void Invoke() override;
};
struct GotoLevelByName final : engine::ActionNode<std::string> {
  void Invoke(std::string strName) override;
};
struct GotoNextFlowStatus final : engine::FunctionNode<bool> {
  bool Invoke() override;
};
struct ClearVideoInfo final : engine::ActionNode<> {
  void Invoke() override;
};

// Input and the screen root.
/// Each entry grants every input permission.
struct FlowEnableKey final : engine::ActionNode<std::vector<EnableKeyBroud>, bool> {
  void Invoke(std::vector<EnableKeyBroud> a, bool isUse) override;
};
struct FlowNodeGetControlMode final : engine::FunctionNode<ControlMode> {
  ControlMode Invoke() override;
};
struct FlowNodePauseGame final : engine::ActionNode<> {
  void Invoke() override;
};
struct FlowNodeResumeGame final : engine::ActionNode<> {
  void Invoke() override;
};
struct FlowSwitchOrPS4TipText final : engine::ActionNode<std::string> {
  void Invoke(std::string) override {}
};

// Text and events.
struct GetCurrentLanguage final : engine::FunctionNode<int> {
  int Invoke() override;
};
/// "undifned" without a tag or texts.
struct GetTextByTag final : engine::FunctionNode<std::string, std::string> {
  std::string Invoke(std::string strTag) override;
};
/// The controller's variant of a tip when there is one.
struct FlowNodeGetTips final : engine::FunctionNode<std::string, std::string> {
  std::string Invoke(std::string strTag) override;
};
struct FlowNodeGetTutorialFinishCounts final : engine::FunctionNode<int> {
  int Invoke() override;
};
/// Not counted as sent in the run.
struct SendGraphEvent final : engine::ActionNode<engine::Graph&, std::string> {
  void Invoke(engine::Graph& fsc, std::string strEvent) override;
};
struct FlowNodeSendKestrumEvent final : engine::ActionNode<std::string, EventTyp> {
  void Invoke(std::string StringNameOfEvent, EventTyp evtTyp) override;
};

}  // namespace game::nodes
