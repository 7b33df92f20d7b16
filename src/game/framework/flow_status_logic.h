#pragma once

#include <string>

#include "engine/scene/type.h"

namespace game {

enum EFlowStatusType : int {
  eFlowStatusType_Answer,
  eFlowStatusType_ForceTimeline,
  eFlowStatusType_PlayVideo,
  eFlowStatusType_Any,
};

/// One step on the fixed road through the second DLC.
struct FlowStatusLogic final : engine::Object {
  static void Describe(engine::Type<FlowStatusLogic>& type);

  EFlowStatusType StatusType = eFlowStatusType_Answer;
  std::string strSenceName;
  /// The name of a video step's video, or of a forced step's timeline.
  std::string strParam1;
};

}  // namespace game
