/*
 * Holds the steps that do not act through a device, and the lookup from verb to routine. Each
 * routine reads its words from the StepRun and reports trouble there; waiting for a frame hands
 * control back to the caller. A failure does not leave the routine by itself, so the code after it
 * still runs.
 */
#include "app/script/steps.h"

#include "app/script/conditions.h"
#include "app/script/device_steps.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace app {

using engine::Routine;

namespace {

constexpr double kLongestUntil = 600;

Routine Wait(StepRun& run) {
  // The small allowance ends the wait on a frame whose time falls short by rounding. From 10,
  // "wait 0.5" ends at 10.49999, and "wait 0" passes without a frame.
  const double end = engine::Time().unscaled_now + run.Number() - 1e-5;
  while (engine::Time().unscaled_now < end) co_await engine::NextFrame();
}

Routine Until(StepRun& run) {
  // The words are read once here; the loop then only asks the resulting condition again.
  const Condition unmet = ReadCondition(run);
  const double end = engine::Time().unscaled_now + kLongestUntil;
  while (const std::optional<std::string> reason = unmet()) {
    // The condition is asked before the clock, so it may still come true on the frame that reaches
    // the limit.
    if (engine::Time().unscaled_now >= end) run.Fail(fmt::format("after {} s {}", kLongestUntil, *reason));
    co_await engine::NextFrame();
  }
}

Routine Expect(StepRun& run) {
  // Asked once, in the same frame, with no second chance.
  if (const std::optional<std::string> reason = ReadCondition(run)()) run.Fail(*reason);
  co_return;
}

Routine Call(StepRun& run) {
  engine::SceneObject* object = run.NextObject();
  const std::string name = run.Word();
  engine::Value::List arguments;
  while (!run.AtEnd()) arguments.push_back(ValueOfWord(run.Word()));

  engine::Reader reader("script", object);
  const engine::Member member = engine::Member::Find(object, name);
  // If the object was not found, that earlier reason stands and this one is dropped.
  if (!member) run.Fail("the target has no method " + name);
  if (member && !member.Invoke(arguments, reader)) run.Fail("the arguments do not fit");
  co_await engine::NextFrame();
}

Routine Focus(StepRun& run) {
  const bool focused = run.Take("on");
  if (!focused && !run.Take("off")) run.Fail("focus is on or off");
  engine::World::Current().SetFocus(focused);
  co_await engine::NextFrame();
}

constexpr std::pair<std::string_view, StepAction> kSteps[] = {
    {"wait", Wait},      //
    {"until", Until},    //
    {"expect", Expect},  //
    {"call", Call},      //
    {"focus", Focus},    //
};

}  // namespace

StepAction FindStepAction(std::string_view verb) {
  // This table goes first, so a verb listed here wins over a device step of the same name.
  for (const auto& [name, action] : kSteps) {
    if (name == verb) return action;
  }
  return FindDeviceStep(verb);
}

}  // namespace app
