#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Graph;
class GraphNode;

using GraphSteps = std::vector<std::unique_ptr<GraphNode>>;

/// What is wired to one input of a node: a constant, or another node ({"type": ...}) whose result it takes.
struct GraphInput {
  Value Evaluate(Graph& graph) const;
  bool Read(const Value& value, Reader& reader);
  Value Write() const;

  Value constant;
  std::unique_ptr<GraphNode> node;
};

/// One operation of a Graph. A game's nodes derive from ActionNode, FunctionNode or LatentNode, and are registered like
/// any other type.
class GraphNode : public Object {
 public:
  static void Describe(Type<GraphNode>& type);

  /// Does the work and gives the result, when the node is an input of another.
  virtual Value Evaluate(Graph& /*graph*/) { return {}; }
  /// Does the work as one step of a flow, which goes on when the routine ends.
  virtual Routine Run(Graph& graph);
  /// Logs a fault for each constant that does not fit, here and in the nodes below.
  virtual void Check(Graph& graph);

  std::vector<GraphInput> inputs;

 protected:
  /// Null for an input that is not wired.
  Value Input(Graph& graph, std::size_t index) const;
  /// Resolves references from the graph's object, and names this node in faults.
  Reader ReaderFor(Graph& graph) const;
  void CheckInputCount(Graph& graph, std::size_t most) const;
};

namespace detail {

template <class T>
struct NodeArgument : Argument<T> {};

/// A graph's callbacks take no arguments; a node may ask for one that does.
template <class First, class... Rest>
struct NodeArgument<Callback<First, Rest...>> : Argument<Callback<>> {
  Callback<First, Rest...> Get() {
    if (!this->held) return {};
    return Callback<First, Rest...>::Outliving([steps = this->held](First, Rest...) { steps(); });
  }
};

/// Turns the values on a node's inputs into the C++ types that it declares.
template <class... Inputs>
class TypedNode : public GraphNode {
 public:
  void Check(Graph& graph) override {
    GraphNode::Check(graph);
    CheckInputCount(graph, sizeof...(Inputs));
    [[maybe_unused]] std::size_t next = 0;
    (CheckConstant<Inputs>(graph, next++), ...);
  }

 protected:
  /// False, without the call, when an input does not fit or a needed object is missing.
  template <class Call>
  bool WithInputs(Graph& graph, Call call) {
    return [&](NodeArgument<Inputs>... arguments) {
      [[maybe_unused]] std::size_t next = 0;
      if (!(ReadInput(graph, next++, arguments) && ...)) return false;
      call(arguments.Get()...);
      return true;
    }(NodeArgument<Inputs>()...);
  }

 private:
  template <class T>
  bool ReadInput(Graph& graph, std::size_t index, NodeArgument<T>& argument) {
    const Value value = Input(graph, index);
    Reader reader = ReaderFor(graph);
    return argument.Read(value.IsNull() ? nullptr : &value, reader);
  }

  template <class T>
  void CheckConstant(Graph& graph, std::size_t index) {
    NodeArgument<T> argument;
    if (index < inputs.size() && !inputs[index].node) ReadInput(graph, index, argument);
  }
};

}  // namespace detail

/// A node with typed inputs and a result:
///
///   struct IsLit final : FunctionNode<bool, Lamp&> {
///     bool Invoke(Lamp& lamp) override { return lamp.lit; }
///   };
///
/// An input can have any type that a field can, or be a Callback. One that is not wired has its type's default. When
/// the object of a `T&` input is missing, Invoke is not called and the result is the default; a `T*` may be null.
template <class Result, class... Inputs>
class FunctionNode : public detail::TypedNode<Inputs...> {
 public:
  virtual Result Invoke(Inputs... values) = 0;

  Value Evaluate(Graph& graph) final {
    if constexpr (std::is_void_v<Result>) {
      this->WithInputs(graph, [this](Inputs... values) { Invoke(values...); });
      return {};
    } else {
      Result result{};
      this->WithInputs(graph, [&](Inputs... values) { result = Invoke(values...); });
      return ToValue(result);
    }
  }
};

/// A node with typed inputs and no result: `struct Dim final : ActionNode<Lamp&, float> { void Invoke(...) override;
/// }`.
template <class... Inputs>
using ActionNode = FunctionNode<void, Inputs...>;

/// A callback that finishes the operation.
Callback<> Finisher(std::shared_ptr<Operation> operation);

/// A node whose flow goes on only after `done` has been called.
template <class... Inputs>
class LatentNode : public detail::TypedNode<Inputs...> {
 public:
  virtual void Invoke(Callback<> done, Inputs... values) = 0;

  Routine Run(Graph& graph) final {
    const auto operation = std::make_shared<Operation>();
    if (Begin(graph, Finisher(operation)) && !operation->done) co_await operation;
  }

 private:
  bool Begin(Graph& graph, const Callback<>& done) {
    return this->WithInputs(graph, [&](Inputs... values) { Invoke(done, values...); });
  }
};

}  // namespace engine
