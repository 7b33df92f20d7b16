#pragma once

#include "engine/graph/graph_node.h"

// The nodes that decide what runs when.
namespace engine {

/// Runs its steps in order; the base of the nodes that hold steps.
class SequenceNode : public GraphNode {
 public:
  static void Describe(Type<SequenceNode>& type);
  Routine Run(Graph& graph) override;
  void Check(Graph& graph) override;

  GraphSteps steps;
};

/// Runs `steps` when its input is true, or else `otherwise`.
class BranchNode final : public SequenceNode {
 public:
  static void Describe(Type<BranchNode>& type);
  Routine Run(Graph& graph) override;
  void Check(Graph& graph) override;

  GraphSteps otherwise;
};

/// Runs its steps once a frame for as long as its input is true.
class WhileNode final : public SequenceNode {
 public:
  Routine Run(Graph& graph) override;
};

/// Runs its steps once a frame for the seconds of its input, with the variables "left" (seconds) and "progress" set.
/// The first round has all the time left and the last has none.
class DuringNode final : public SequenceNode {
 public:
  Routine Run(Graph& graph) override;
};

/// Runs its steps with a callback in the variable "resume", and waits until that has been called.
class AwaitNode final : public SequenceNode {
 public:
  Routine Run(Graph& graph) override;
};

/// As an input, a callback that runs the steps as a flow of their own. As a step, it starts that flow.
class CallbackNode final : public SequenceNode {
 public:
  Value Evaluate(Graph& graph) override;
  Routine Run(Graph& graph) override;

 private:
  Callback<> callback_;
};

/// Waits for the seconds of its input.
class WaitNode final : public GraphNode {
 public:
  static void Describe(Type<WaitNode>& type);
  Routine Run(Graph& graph) override;

  bool unscaled_time = false;
};

/// Waits until its input is true.
class WaitUntilNode final : public GraphNode {
 public:
  Routine Run(Graph& graph) override;
};

/// Waits for the next arrival of the event that its input names.
class WaitEventNode final : public GraphNode {
 public:
  Routine Run(Graph& graph) override;
};

/// Sends the event that its input names to its own graph.
class SendNode final : public GraphNode {
 public:
  Value Evaluate(Graph& graph) override;
};

/// Gives a callback that sends the event that its input names.
class HandlerNode final : public GraphNode {
 public:
  Value Evaluate(Graph& graph) override;
};

}  // namespace engine
