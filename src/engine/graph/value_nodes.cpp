/*
 * Evaluates the nodes that store, combine and reach values. Each node pulls its inputs through
 * Input, which may run further nodes with effects of their own, so when an input is read, and
 * whether it is read at all, matters. MemberNode also has a check that reports bad names without
 * reading or calling the member.
 */
#include "engine/graph/value_nodes.h"

#include "engine/graph/graph.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Operator = OperatorNode::Operator;

constexpr char kTypeMark = '$';

std::string TextOf(const Value& value) { return value.IsString() ? value.AsString() : WriteJson(value); }

/// An object that is gone equals null.
bool IsNothing(const Value& value) { return value.IsNull() || (value.IsObject() && !value.AsObject()); }

Value Calculate(Operator op, double a, double b) {
  switch (op) {
    case Operator::Less:
      return a < b;
    case Operator::Greater:
      return a > b;
    case Operator::Add:
      return a + b;
    case Operator::Subtract:
      return a - b;
    case Operator::Multiply:
      return a * b;
    case Operator::Divide:
      // Dividing by zero gives 0 rather than infinity or NaN.
      return b == 0 ? 0 : a / b;
    default:
      return {};
  }
}

Value Combine(Operator op, const Value& a, const Value& b) {
  if (op == Operator::Equal) return a == b || (IsNothing(a) && IsNothing(b));
  // One text is enough to make Add join: "Lap " and 3 give "Lap 3".
  if (op == Operator::Add && (a.IsString() || b.IsString())) return TextOf(a) + TextOf(b);
  Value result = Calculate(op, a.AsNumber(), b.AsNumber());
  // The sum is done in doubles, so two integers are turned back into one: 2 + 3 gives the integer
  // 5. Divide is left out so that 7 / 2 stays 3.5.
  const bool whole = result.IsNumber() && op != Operator::Divide && a.IsInteger() && b.IsInteger();
  return whole ? Value(result.AsInteger()) : result;
}

}  // namespace

void VariableNode::Describe(Type<VariableNode>& type) { type.Base<GraphNode>().Field("name", &VariableNode::name); }

Value VariableNode::Evaluate(Graph& graph) {
  // The input is evaluated before the variable is written, so it may read the same variable: with
  // 4 stored, an input that adds 1 to it stores 5.
  if (!inputs.empty()) graph.variables[name] = Input(graph, 0);
  return graph.variables[name];
}

void OperatorNode::Describe(Type<OperatorNode>& type) { type.Base<GraphNode>().Field("op", &OperatorNode::op); }

Value OperatorNode::Evaluate(Graph& graph) {
  const Value first = Input(graph, 0);
  switch (op) {
    case Operator::Not:
      return !first.AsBool();
    case Operator::And:
      // The second input is evaluated inside the cases, not above the switch, so that a false
      // first input keeps the nodes behind it from running.
      return first.AsBool() && Input(graph, 1).AsBool();
    case Operator::Or:
      return first.AsBool() || Input(graph, 1).AsBool();
    default:
      return Combine(op, first, Input(graph, 1));
  }
}

void MemberNode::Describe(Type<MemberNode>& type) { type.Base<GraphNode>().Field("name", &MemberNode::name); }

Value MemberNode::Evaluate(Graph& graph) {
  const Value target = Input(graph, 0);
  // A record is only read: further inputs are neither evaluated nor stored.
  if (target.IsRecord()) return target[name];
  Value::List arguments;
  // Arguments start at index 1, after the target, and are evaluated before the target is looked
  // up.
  for (std::size_t index = 1; index < inputs.size(); ++index) arguments.push_back(Input(graph, index));
  Reader reader = ReaderFor(graph);
  const Member member = Resolve(target, reader);
  if (!member) return {};
  if (member.field && arguments.empty()) return member.Get();
  return member.Invoke(arguments, reader).value_or(Value());
}

void MemberNode::Check(Graph& graph) {
  GraphNode::Check(graph);
  // A target that comes from a node is known only when the graph runs, so just constant texts are
  // checked.
  if (inputs.empty() || !inputs.front().constant.IsString()) return;
  const Value& target = inputs.front().constant;
  Reader reader = ReaderFor(graph);
  if (target.AsString().starts_with(kTypeMark)) {
    // Only the type is looked at, so no component of it has to exist yet.
    CheckOnType(target.AsString().substr(1), reader);
  } else {
    // Called for the faults it logs; the member itself is dropped.
    Resolve(target, reader);
  }
}

Member MemberNode::Resolve(const Value& target, Reader& reader) const {
  Object* owner = target.AsObject();
  if (target.AsString().starts_with(kTypeMark)) {
    owner = FindComponent(target.AsString().substr(1));
  } else if (SceneObject* object = nullptr; target.IsString() && Codec<SceneObject*>::Read(target, object, reader)) {
    owner = object;
  }
  // No owner gives an empty member without a fault here, and Evaluate turns that into null.
  if (!owner) return {};
  const Member member = Member::Find(owner, name);
  if (!member) reader.Fault(fmt::format("the target has no field or method \"{}\"", name));
  return member;
}

void MemberNode::CheckOnType(const std::string& type_name, Reader& reader) const {
  const TypeInfo* target = World::Current().types.Find(type_name);
  // "Lamp.lit" gives "lit". Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps
  // the whole name.
  const std::string member = name.substr(name.rfind('.') + 1);
  if (!target || !(target->FindField(member) || target->FindMethod(member))) {
    reader.Fault(fmt::format("there is no {}.{}", type_name, member));
  }
}

}  // namespace engine
