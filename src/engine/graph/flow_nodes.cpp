/*
 * Implements the steps that order a graph's work. Run returns a routine that the graph awaits, so
 * its waits hold up that flow, while Evaluate gives a value at once. Nodes with steps hand them
 * back to the graph: RunSteps makes them part of the flow, and StartFlow sets off a separate one.
 */
#include "engine/graph/flow_nodes.h"

#include "engine/graph/graph.h"

namespace engine {

void SequenceNode::Describe(Type<SequenceNode>& type) { type.Base<GraphNode>().Field("steps", &SequenceNode::steps); }

Routine SequenceNode::Run(Graph& graph) { return graph.RunSteps(steps); }

void SequenceNode::Check(Graph& graph) {
  GraphNode::Check(graph);
  graph.CheckSteps(steps);
}

void BranchNode::Describe(Type<BranchNode>& type) {
  type.Base<SequenceNode>().Field("otherwise", &BranchNode::otherwise);
}

Routine BranchNode::Run(Graph& graph) { return graph.RunSteps(Input(graph, 0).AsBool() ? steps : otherwise); }

void BranchNode::Check(Graph& graph) {
  SequenceNode::Check(graph);
  graph.CheckSteps(otherwise);
}

Routine WhileNode::Run(Graph& graph) {
  while (Input(graph, 0).AsBool()) {
    co_await graph.RunSteps(steps);
    // Gives up the frame after each round; steps that never wait would otherwise loop here without
    // a break.
    co_await NextFrame();
  }
}

Routine DuringNode::Run(Graph& graph) {
  const double seconds = std::max(Input(graph, 0).AsNumber(), 0.0);
  const double start = Time().now;
  while (true) {
    // Clamped to exactly 0, so the test below ends the loop after a round with nothing left. With
    // 2 seconds and 0.5 gone, `left` is 1.5; with 0 seconds the steps run once.
    const double left = std::max(seconds - (Time().now - start), 0.0);
    graph.variables["left"] = left;
    graph.variables["progress"] = 1 - Fraction(left, seconds);
    co_await graph.RunSteps(steps);
    if (left == 0) co_return;
    co_await NextFrame();
  }
}

Routine AwaitNode::Run(Graph& graph) {
  const auto operation = std::make_shared<Operation>();
  graph.variables["resume"] = ToValue(Finisher(operation));
  co_await graph.RunSteps(steps);
  // The callback may have been called during the steps already, and awaiting a finished operation
  // would still suspend.
  if (!operation->done) co_await operation;
}

Value CallbackNode::Evaluate(Graph& graph) {
  // Made on the first call and kept, so it stays bound to the graph of that call.
  if (!callback_) callback_ = {&graph, [this, &graph] { graph.StartFlow(steps); }};
  return ToValue(callback_);
}

Routine CallbackNode::Run(Graph& graph) {
  graph.StartFlow(steps);
  co_return;
}

void WaitNode::Describe(Type<WaitNode>& type) {
  type.Base<GraphNode>().Field("unscaled_time", &WaitNode::unscaled_time);
}

Routine WaitNode::Run(Graph& graph) {
  const double seconds = Input(graph, 0).AsNumber();
  if (unscaled_time) {
    co_await RealSeconds{seconds};
  } else {
    co_await Seconds{seconds};
  }
}

Routine WaitUntilNode::Run(Graph& graph) {
  while (!Input(graph, 0).AsBool()) co_await NextFrame();
}

Routine WaitEventNode::Run(Graph& graph) {
  const std::string event = Input(graph, 0).AsString();
  // Comparing counts ignores earlier arrivals and catches one that comes between two checks.
  const int before = graph.TimesReceived(event);
  while (graph.TimesReceived(event) == before) co_await NextFrame();
}

Value SendNode::Evaluate(Graph& graph) {
  graph.SendEvent(Input(graph, 0).AsString());
  return {};
}

Value HandlerNode::Evaluate(Graph& graph) { return ToValue(graph.Handler(Input(graph, 0).AsString())); }

}  // namespace engine
