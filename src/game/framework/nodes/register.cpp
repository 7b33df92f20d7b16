/*
 * Makes the graph's node types known to the engine's type registry in a single call, together with
 * a timeline clip and a trigger component. The lists are grouped by subject, not by the header
 * that declares the types.
 */
#include "game/framework/nodes/register.h"

#include "game/framework/nodes/graph_event_behaviour.h"
#include "game/framework/nodes/level_nodes.h"
#include "game/framework/nodes/scene_nodes.h"

namespace game::nodes {

// A new node struct has to be named in one of these lists, and its header included above, because
// the types are passed as template arguments.
void RegisterNodeTypes(engine::TypeRegistry& types) {
  types.Add<SetLastLevelID, AddNextLevelID, GetLastLevelID, GetNextLevelID, IsChangeLastLevelID,
            GetCurrentFlowStatusLogic, GetNextFlowStatusLogic, LevelEndingStart, SetPlayerForcePos,
            FlowNodeSetCanClickUI, FlowNodeSetPlayerCanMove, SetCanClickActorByIndex, GetActorUIByIndex,
            IsMainLandVersion, SwitchPlatform>();
  types.Add<OnChooseAshtray, OnChooseDoor, OnChooseDrug, IsEndingChooseDetective, IsEndingChooseLodger>();
  // Mixes both node headers: PlayVideo and PrepareVideo come from scene_nodes.h, the others from
  // level_nodes.h.
  types.Add<PlayTimeline, PlayVideo, PrepareVideo, PrepareNextViedo, PrepareEndingLevelVideo, GotoLevelByName,
            GotoNextFlowStatus, ClearVideoInfo>();
  types.Add<LoadSceneAsync, MoveActress, StartShakingEyes, StopShakingEyes, SetMapRotationAnim, UpdateActressPosition,
            SetEyeScaleY, OpenEyes>();
  types.Add<FlowEnableKey, FlowNodeGetControlMode, FlowNodeGetTips, FlowNodeGetTutorialFinishCounts,
            FlowNodeGetTutorialObjectByType, FlowNodeFollow, FlowNodeShowWindowTips, FlowNodePauseGame,
            FlowNodeResumeGame, FlowSwitchOrPS4TipText>();
  types.Add<SetText, SetCharacterSpace, SetImage, FlowNodeFadeIn, FlowNodeFadeOut, SetUIPosXByTime, SetUIPosYByTime,
            SetPositionByTransform, SetSkeletonGraphicAnim, RemoveCompleteCallBack, SubtitleAnimation, StopAnimation>();
  types.Add<PlaySoundEvent, SetSoundRTPC, SetSoundSwitch, GetSoundEventDuration, GetCurrentSoundEventName,
            GetCurrentLanguage, GetTextByTag, SendGraphEvent, FlowNodeSendKestrumEvent>();
  // These are not graph nodes, yet they need the same registry.
  types.Add<GraphEventBehaviour, FollowUpStopTrigger>();
}

}  // namespace game::nodes
