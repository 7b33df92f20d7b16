/*
 * Loads, evaluates and checks the tree that a graph is made of. Each input holds either a constant
 * or a child node, and evaluation and checking both descend through the children.
 */
#include "engine/graph/graph_node.h"

#include "engine/graph/graph.h"

namespace engine {

Value GraphInput::Evaluate(Graph& graph) const { return node ? node->Evaluate(graph) : constant; }

bool GraphInput::Read(const Value& value, Reader& reader) {
  // A "type" key is what marks a child node; any other value, a record included, is kept whole as
  // the constant.
  if (value.Find("type")) return Codec<std::unique_ptr<GraphNode>>::Read(value, node, reader);
  constant = value;
  return true;
}

Value GraphInput::Write() const { return node ? ToValue(node) : constant; }

void GraphNode::Describe(Type<GraphNode>& type) { type.Field("inputs", &GraphNode::inputs); }

Routine GraphNode::Run(Graph& graph) {
  Evaluate(graph);
  co_return;
}

void GraphNode::Check(Graph& graph) {
  for (const GraphInput& input : inputs) {
    if (input.node) input.node->Check(graph);
  }
}

Value GraphNode::Input(Graph& graph, std::size_t index) const {
  // Nodes may be wired with fewer inputs than they read, so an index past the end gives null.
  return index < inputs.size() ? inputs[index].Evaluate(graph) : Value();
}

Reader GraphNode::ReaderFor(Graph& graph) const {
  Reader reader("graph", &graph.object());
  if (type()) reader.field = type()->name;
  return reader;
}

void GraphNode::CheckInputCount(Graph& graph, std::size_t most) const {
  if (inputs.size() > most) ReaderFor(graph).Fault(fmt::format("takes {} inputs, not {}", most, inputs.size()));
}

Callback<> Finisher(std::shared_ptr<Operation> operation) {
  // The callback shares ownership, so the operation lives until the last holder of the callback
  // lets go.
  return Callback<>::Outliving([operation] { operation->done = true; });
}

}  // namespace engine
