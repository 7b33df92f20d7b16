#include "app/script/conditions.h"

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"

namespace app {

using engine::Value;

namespace {

constexpr double kNumberTolerance = 1e-3;

std::optional<std::string> Unless(bool holds, std::string reason) {
  return holds ? std::nullopt : std::optional(std::move(reason));
}

bool Matches(const Value& actual, const Value& wanted) {
  if (actual.IsNumber() && wanted.IsNumber())
    return std::abs(actual.AsNumber() - wanted.AsNumber()) <= kNumberTolerance;
  if (actual.IsList() && wanted.IsList()) return std::ranges::equal(actual.AsList(), wanted.AsList(), Matches);
  return actual == wanted;
}

/// An enum matches its name or its number, and a reference the name of its object.
bool FieldMatches(const engine::Member& member, const Value& actual, const std::string& word) {
  if (actual.IsString()) return actual.AsString() == word;
  if (const auto* object = dynamic_cast<engine::SceneObject*>(actual.AsObject())) return object->name == word;
  if (const auto* component = dynamic_cast<engine::Component*>(actual.AsObject()))
    return component->object().name == word;
  const auto enum_name = member.field ? member.field->enum_name : member.method->enum_name;
  return (enum_name && enum_name(actual.AsInteger()) == word) || Matches(actual, ValueOfWord(word));
}

Condition FieldCondition(StepRun& run) {
  const Target target = run.NextTarget();
  const std::string name = run.Word();
  return [&run, target, name, word = run.Word()]() -> std::optional<std::string> {
    engine::SceneObject* object = target.Find();
    if (!object) return target.words + " is not shown";
    const engine::Member member = engine::Member::Find(object, name);
    if (!member) {
      run.Fail(target.words + " has no field " + name);
      return run.failure();
    }
    const Value actual = member.Get();
    return Unless(FieldMatches(member, actual, word), name + " is " + engine::WriteJson(actual));
  };
}

}  // namespace

Value ValueOfWord(const std::string& word) { return engine::ParseJson(word).value_or(Value(word)); }

Condition ReadCondition(StepRun& run) {
  if (run.Take("scene")) {
    return [name = run.Word()] { return Unless(engine::Scenes().ActiveName() == name, "the scene is another"); };
  }
  if (run.Take("shown")) return [target = run.NextTarget()] { return Unless(target.Find(), "it is not shown"); };
  if (run.Take("hidden")) return [target = run.NextTarget()] { return Unless(!target.Find(), "it is shown"); };
  if (run.Take("log"))
    return [&run, text = run.Word()] { return Unless(run.logged.contains(text), "the log lacks it"); };
  if (run.Take("unlogged"))
    return [&run, text = run.Word()] { return Unless(!run.logged.contains(text), "the log has it"); };
  if (run.Take("field")) return FieldCondition(run);
  run.Fail("a condition is scene, shown, hidden, log, unlogged or field");
  return [] { return std::nullopt; };
}

}  // namespace app
