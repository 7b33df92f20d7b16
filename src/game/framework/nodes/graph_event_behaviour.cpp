/*
 * Sends named events to the first graph and notes each in GlobalData. The clip sends its event
 * when played, once per instance; the trigger sends when the player enters, provided the tutorial
 * step calls for its event and GlobalData has not noted it before.
 */
#include "game/framework/nodes/graph_event_behaviour.h"

#include "engine/graph/graph.h"
#include "game/framework/global_data.h"

namespace game::nodes {

void GraphEventBehaviour::Describe(engine::Type<GraphEventBehaviour>& type) {
  type.Base<engine::Clip>().Field("EventString", &GraphEventBehaviour::EventString);
}

void GraphEventBehaviour::OnPlay() {
  engine::Graph* graph = engine::Graph::First();
  // Without a graph HaveSent stays false, so a later play can still send the event.
  if (!graph || HaveSent) return;
  graph->SendEvent(EventString);
  GlobalData::SetGraphEventSent(EventString);
  HaveSent = true;
}

void FollowUpStopTrigger::Describe(engine::Type<FollowUpStopTrigger>& type) {
  type.Field("EventString", &FollowUpStopTrigger::EventString)
      .Method("SetColliderActived", &FollowUpStopTrigger::SetColliderActived);
}

void FollowUpStopTrigger::OnStart() {
  collider = Get<engine::Collider>();
  // The trigger stays inert until SetColliderActived(true) is called.
  SetColliderActived(false);
}

void FollowUpStopTrigger::SetColliderActived(bool flag) {
  if (collider) collider->SetEnabled(flag);
}

/// The event that this trigger stands for at the present step of the tutorials, or none.
static std::string DueEvent(const std::string& own) {
  const int step = GlobalData::GetTutorialFinishCounts();
  if (step == 0 && (own == "StopFollowActor" || own == "FinishFollowUp")) return own;
  if (step == 1 && own == "FinishMoveFirst") return own;
  return {};
}

void FollowUpStopTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().tag != "Player") return;
  const std::string event = DueEvent(EventString);
  // Leaving here keeps the collider enabled: a "FinishMoveFirst" trigger entered at step 0 can
  // still fire when entered again at step 1.
  if (event.empty() || GlobalData::IsGraphEventSentBefore(event)) return;
  engine::Graph* graph = engine::Graph::First();
  if (!graph) return;
  graph->SendEvent(event);
  GlobalData::SetGraphEventSent(event);
  SetColliderActived(false);
}

}  // namespace game::nodes
