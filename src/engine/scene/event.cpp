/*
 * Finds methods and fields by name and makes the calls that content has bound to events.
 * Binding::Read normally checks that the target has the member, but keeps only its name.
 * Binding::Invoke looks it up again for each call through Member::Find, so the result depends on
 * the components the target has at that moment.
 */
#include "engine/scene/event.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

/// Splits "Type.Member"; the type is empty for a bare name.
std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
  const std::size_t dot = name.find('.');
  // "Panel.Hide" gives "Panel" and "Hide". Without a dot, npos + 1 wraps round to 0, so the whole
  // name becomes the member.
  return {dot == name.npos ? "" : name.substr(0, dot), name.substr(dot + 1)};
}

Member FindInType(const TypeInfo* type, Object* owner, std::string_view name) {
  const auto [type_name, member] = SplitName(name);
  if (!type || (!type_name.empty() && !type->Is(type_name))) return {};
  // A method wins over a field of the same name. When neither exists, both pointers are null and
  // the result tests false.
  if (const MethodInfo* method = type->FindMethod(member)) return {owner, nullptr, method};
  return {owner, type->FindField(member), nullptr};
}

}  // namespace

Member Member::Find(Object* target, std::string_view name) {
  if (!target) return {};
  if (const auto* object = dynamic_cast<SceneObject*>(target)) {
    for (Component* component : object->Components()) {
      if (const Member found = FindInType(component->type(), component, name)) return found;
    }
  }
  return FindInType(target->type(), target, name);
}

std::optional<Value> Member::Invoke(std::span<const Value> arguments, Reader& reader) const {
  if (method) return method->Call(*owner, arguments, reader);
  // Without arguments the field is set from a null value. Success returns a null value too, which
  // is not the same as nullopt, the sign of failure.
  if (field && field->Set(owner, arguments.empty() ? Value() : arguments[0], reader)) return Value();
  return std::nullopt;
}

Value Member::Get() const {
  Reader reader;
  if (method) return method->Call(*owner, {}, reader).value_or(Value());
  return field ? field->Get(owner) : Value();
}

void Binding::Invoke(std::span<const Value> arguments) const {
  Object* target = target_type_.empty() ? static_cast<Object*>(target_.Get()) : FindComponent(target_type_);
  if (!target) return;
  Reader reader(std::string(), origin_);
  reader.field = method_;
  if (const Member member = Member::Find(target, method_)) {
    // A constant replaces the event's arguments: with "arg": 1, an event raised with 7 still
    // passes 1. A constant null counts as no constant.
    member.Invoke(argument_.IsNull() ? arguments : std::span(&argument_, 1), reader);
  } else {
    reader.Fault("the target has no such method");
  }
}

bool Binding::Read(const Value& value, Reader& reader) {
  if (!value["method"].IsString()) return reader.Expected("a call with a target and a method", value);
  method_ = value["method"].AsString();
  argument_ = value["arg"];
  origin_ = reader.origin;
  const auto lacks_method = [&] { return reader.Fault(fmt::format("the target has no method {}", method_)); };

  if (const std::string& target = value["target"].AsString(); target.starts_with('$')) {
    const TypeInfo* type = World::Current().types.Find(target.substr(1));
    if (!type) return reader.Fault("unknown type " + target);
    // The type alone answers the question, so no owner is needed and no such component has to
    // exist yet.
    if (!FindInType(type, nullptr, method_)) return lacks_method();
    target_type_ = target.substr(1);
    return true;
  }
  if (!Codec<Ref<SceneObject>>::Read(value["target"], target_, reader)) return false;
  // A read with a copies map accepts the binding without looking up the member. Otherwise a null
  // target finds nothing and is reported as lacking the method.
  return reader.copies || Member::Find(target_, method_) || lacks_method();
}

Value Binding::Write() const {
  const Value target = target_type_.empty() ? ToValue(target_) : Value("$" + target_type_);
  return Value::Record{{"target", target}, {"method", method_}, {"arg", argument_}};
}

}  // namespace engine
