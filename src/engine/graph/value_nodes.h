#pragma once

#include <string>

#include "engine/graph/graph_node.h"
#include "engine/scene/event.h"

// The nodes that read, combine and store values.
namespace engine {

/// Gives the graph's variable; with an input, sets it first. One that was never set is null.
class VariableNode final : public GraphNode {
 public:
  static void Describe(Type<VariableNode>& type);
  Value Evaluate(Graph& graph) override;

  std::string name;
};

/// Compares or combines two inputs. And and Or read the second only when it matters; Add also joins texts.
class OperatorNode final : public GraphNode {
 public:
  enum class Operator { Equal, Less, Greater, Not, And, Or, Add, Subtract, Multiply, Divide };

  static void Describe(Type<OperatorNode>& type);
  Value Evaluate(Graph& graph) override;

  Operator op = Operator::Equal;
};

/// Gives the active object whose path ends in its input, or null.
class FindNode final : public FunctionNode<SceneObject*, std::string> {
 public:
  SceneObject* Invoke(std::string path) override { return FindObject(path); }
};

/// Reaches a field or method by name. The first input is the target: a reference, "$TypeName" for the first active
/// component of that type, or a record. With no more inputs a field is read, otherwise set; a method gets them as
/// arguments. Nothing happens when the target is gone.
class MemberNode final : public GraphNode {
 public:
  static void Describe(Type<MemberNode>& type);
  Value Evaluate(Graph& graph) override;
  void Check(Graph& graph) override;

  /// "Member" or "Type.Member".
  std::string name;

 private:
  Member Resolve(const Value& target, Reader& reader) const;
  void CheckOnType(const std::string& type_name, Reader& reader) const;
};

}  // namespace engine
