/*
 * Starts lists of steps when named events arrive. SendEvent counts the event and passes its steps
 * to StartFlow, which runs them as a routine of this component. RunSteps awaits the steps one
 * after another, and a step may send further events, which nests these calls.
 */
#include "engine/graph/graph.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Flows that start each other deeper than this are taken for an endless loop.
constexpr int kDeepestNesting = 32;

}  // namespace

void Graph::Describe(Type<Graph>& type) {
  type.Field("variables", &Graph::variables).Field("events", &Graph::events).Method("SendEvent", &Graph::SendEvent);
}

void Graph::OnEnable() { Roster<Graph>::Join(*this); }
void Graph::OnStart() { SendEvent("Start"); }

void Graph::OnDisable() {
  Roster<Graph>::Leave(*this);
  StopAllRoutines();
}

void Graph::CheckContent() {
  for (const auto& [name, steps] : events) CheckSteps(steps);
}

Graph* Graph::First() { return At(Roster<Graph>::Members(), 0); }

void Graph::SendEvent(const std::string& event) {
  if (!IsActiveAndEnabled()) return;
  // Counted even when the event has no steps, since waiting flows watch this number.
  ++received_[event];
  if (const auto found = events.find(event); found != events.end()) StartFlow(found->second);
}

int Graph::TimesReceived(const std::string& event) const {
  const auto found = received_.find(event);
  return found == received_.end() ? 0 : found->second;
}

Callback<> Graph::Handler(const std::string& event) {
  return handlers_.try_emplace(event, this, [this, event] { SendEvent(event); }).first->second;
}

void Graph::StartFlow(const GraphSteps& steps) {
  if (!IsActiveAndEnabled()) return;
  if (depth_ >= kDeepestNesting) return LogFault("{}: the graph's events send each other without end", object().Path());
  // Counts flows started from inside one another. It falls again once StartRoutine returns, so
  // flows that are merely waiting do not add to it.
  ++depth_;
  StartRoutine(RunSteps(steps));
  --depth_;
}

// `steps` is held by reference across waits, so the list must outlive the flow and stay unchanged
// meanwhile. Null steps are skipped.
Routine Graph::RunSteps(const GraphSteps& steps) {
  for (const std::unique_ptr<GraphNode>& step : steps) {
    if (step) co_await step->Run(*this);
  }
}

void Graph::CheckSteps(const GraphSteps& steps) {
  for (const std::unique_ptr<GraphNode>& step : steps) {
    if (step) step->Check(*this);
  }
}

}  // namespace engine
