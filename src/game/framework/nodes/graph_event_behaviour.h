#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/sequencer/timeline.h"

namespace game::nodes {

/// A timeline clip that sends one event to the scene's graph when the story reaches it, once for each build of the
/// timeline's graph: seeking back over it does not send it again.
class GraphEventBehaviour final : public engine::ScriptedClip<GraphEventBehaviour> {
 public:
  static void Describe(engine::Type<GraphEventBehaviour>& type);
  void OnPlay() override;

  std::string EventString;
  bool HaveSent = false;
};

/// A tutorial's trigger volume: the first time the listener walks in at the right step of the tutorials, it sends its
/// event to the scene's graph. It is off until the graph switches it on.
class FollowUpStopTrigger final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<FollowUpStopTrigger>& type);
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SetColliderActived(bool flag);

  /// "FinishFollowUp", "StopFollowActor" or "FinishMoveFirst".
  std::string EventString;
  engine::Ref<engine::Collider> collider;
};

}  // namespace game::nodes
