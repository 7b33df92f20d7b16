/*
 * Carries out the script steps that stand in for a player's devices, along with random play and
 * screenshots. FindDeviceStep turns a verb into a coroutine, which takes its words from the
 * StepRun. All but the screenshot feed InputFeed and then wait at least one frame, so that the
 * game can react before the step ends. Targets become screen points through their frame or the
 * main camera, and a word or target that cannot be used is reported with run.Fail.
 */
#include "app/script/device_steps.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/run_wide.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/frame.h"
#include "engine/ui/range_control.h"
#include "engine/ui/scroll_view.h"

namespace app {

using engine::InputFeed;
using engine::Routine;
using engine::Vec2;

namespace {

/// Enough for a drag to be seen as one by every control, in as few frames as a player's hand would take.
constexpr int kDragSteps = 8;
constexpr const char* kScriptPad = "Script Pad";

/// Where the player would aim at the object: the middle of its rectangle, or where the main camera shows it.
std::optional<Vec2> ScreenPointOf(const engine::SceneObject& object) {
  // A frame already knows its place on the screen, so the camera is asked only for objects without
  // one.
  if (const engine::Frame* frame = object.Get<engine::Frame>()) return frame->ScreenCenter();
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vec3 point = camera->WorldToScreen(object.Position());
  // A negative depth lies behind the camera, where the projected point would still look like a
  // place on the screen.
  if (point.z < 0) return std::nullopt;
  return Vec2(point);
}

engine::MouseButton ButtonOf(StepRun& run) {
  return run.Take("right") ? engine::MouseButton::Right : engine::MouseButton::Left;
}

/// The target's screen point, or `at X Y`.
std::optional<Vec2> ReadPoint(StepRun& run) {
  if (run.Take("at")) {
    // Read in two statements because C++ leaves the order of constructor arguments in parentheses
    // open, which could swap x and y.
    const float x = run.Number();
    const float y = run.Number();
    return Vec2(x, y);
  }
  engine::SceneObject* object = run.NextObject();
  if (!object) return std::nullopt;
  const std::optional<Vec2> point = ScreenPointOf(*object);
  if (!point) run.Fail("the target is not in view");
  return point;
}

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await engine::NextFrame();
}

/// The pointer on the target of `click` and `press`, and the button they use: `right` may come before or after it.
std::optional<engine::MouseButton> PointAt(StepRun& run) {
  const bool right = run.Take("right");
  const std::optional<Vec2> point = ReadPoint(run);
  // Looks for a trailing `right` only when none came before the target.
  const engine::MouseButton button = right ? engine::MouseButton::Right : ButtonOf(run);
  if (!point) return std::nullopt;
  InputFeed::MoveMouseTo(*point);
  return button;
}

Routine Click(StepRun& run) {
  const std::optional<engine::MouseButton> button = PointAt(run);
  if (!button) co_return;
  InputFeed::Tap(*button);
  co_await Frames(2);
}

// The button stays down when the step ends, so `move` steps after it drag until `release` lets go.
Routine Press(StepRun& run) {
  const std::optional<engine::MouseButton> button = PointAt(run);
  if (!button) co_return;
  InputFeed::SetHeld(*button, true);
  co_await engine::NextFrame();
}

Routine Release(StepRun& run) {
  const engine::MouseButton button = ButtonOf(run);
  InputFeed::SetHeld(button, false);
  co_await engine::NextFrame();
}

Routine GlideTo(Vec2 from, Vec2 to) {
  // Starts at 1 because the pointer is already at `from`, and ends on exactly `to`: from x 100 to
  // 180 it visits 110, 120 and so on up to 180, one frame each.
  for (int step = 1; step <= kDragSteps; ++step) {
    InputFeed::MoveMouseTo(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    co_await engine::NextFrame();
  }
}

// The two numbers are an offset from where the pointer is now, not a place on the screen.
Routine Move(StepRun& run) {
  const float dx = run.Number();
  const float dy = run.Number();
  const Vec2 from = engine::Input::MousePosition();
  co_await GlideTo(from, from + Vec2(dx, dy));
}

/// From the handle, or the middle, to the point that far along the control: across a row, up a column.
Routine Drag(StepRun& run) {
  engine::SceneObject* object = run.NextObject();
  const float fraction = run.Number();
  const engine::Frame* frame = object ? object->Get<engine::Frame>() : nullptr;
  if (!frame) {
    // Only a found object without a frame is reported here; a null one just ends the step.
    if (object) run.Fail("the target has no rectangle to drag along");
    co_return;
  }
  const engine::Frame* track = frame;
  Vec2 from = frame->ScreenCenter();
  // A first guess from the shape, wide or square being a row; a range control or a scroll view
  // below overrides it.
  int axis = frame->Width() >= frame->Height() ? 0 : 1;
  bool reversed = false;
  if (const auto* range = object->Get<engine::RangeControl>()) {
    axis = range->direction == engine::RangeDirection::LeftToRight ||
                   range->direction == engine::RangeDirection::RightToLeft
               ? 0
               : 1;
    // In these directions the value grows against the axis, so the fraction has to be turned
    // round.
    reversed = range->direction == engine::RangeDirection::RightToLeft ||
               range->direction == engine::RangeDirection::TopToBottom;
    if (const engine::Frame* handle = range->handle) {
      from = handle->ScreenCenter();
      // The handle travels within its parent, so the fraction is measured along that frame when
      // there is one, and along the control's own otherwise.
      if (handle->object().Parent() && handle->object().Parent()->Get<engine::Frame>()) {
        track = handle->object().Parent()->Get<engine::Frame>();
      }
    }
  } else if (object->Get<engine::ScrollView>()) {
    // A scroll view is dragged up or down even when it is wider than tall.
    axis = 1;
  }
  const engine::Rect rect = track->LocalRect();
  Vec2 local = rect.Center();
  const float share = reversed ? 1 - fraction : fraction;
  // Only the dragged axis changes; the other keeps the middle of the track. Right to left with
  // fraction 0.25 gives share 0.75, so on a track from -100 to 100 the end is at 50.
  local[axis] = rect.Min()[axis] + rect.Size()[axis] * share;
  const Vec2 to = track->LocalToScreen(local);

  InputFeed::MoveMouseTo(from);
  InputFeed::SetHeld(engine::MouseButton::Left, true);
  // The press gets a frame of its own at the start point, so that the control is grabbed there and
  // not further along.
  co_await engine::NextFrame();
  co_await GlideTo(from, to);
  InputFeed::SetHeld(engine::MouseButton::Left, false);
  co_await Frames(2);
}

Routine KeyStep(StepRun& run) {
  const std::string name = run.Word();
  const std::optional<engine::Key> key = engine::ParseKey(name);
  if (!key) {
    run.Fail("there is no key " + name);
    co_return;
  }
  // `down` holds the key beyond this step until an `up` for the same key; with neither word it is
  // tapped.
  if (run.Take("down")) {
    InputFeed::SetHeld(*key, true);
  } else if (run.Take("up")) {
    InputFeed::SetHeld(*key, false);
  } else {
    InputFeed::Tap(*key);
  }
  co_await Frames(2);
}

Routine Type(StepRun& run) {
  InputFeed::TypeText(run.Word());
  co_await Frames(2);
}

Routine Pad(StepRun& run) {
  const std::string name = run.Word();
  const std::optional<engine::PadControl> control = engine::ParsePadControl(name);
  // None is a control that can be parsed but not worked, so it is refused like an unknown name.
  if (!control || *control == engine::PadControl::None) {
    run.Fail("there is no pad control " + name);
    co_return;
  }
  // A pad is attached only when none is there, so later steps reuse it. The frame in between lets
  // the game notice it before the first input.
  if (engine::Input::PadNames().empty()) {
    InputFeed::AttachPad(kScriptPad);
    co_await engine::NextFrame();
  }
  // Without another word the control is tapped; with a number, such as 0.5, it is set to that
  // value.
  if (run.AtEnd()) {
    InputFeed::Tap(*control);
  } else {
    InputFeed::SetPad(*control, run.Number());
  }
  co_await Frames(2);
}

/// The controls that a player would be drawn to.
std::vector<Vec2> Targets() {
  std::vector<Vec2> points;
  const Vec2 screen = engine::Screen::Size();
  for (engine::Canvas* canvas : engine::Canvas::FrontToBack()) {
    for (engine::Control* control : canvas->object().GetAllBelow<engine::Control>()) {
      if (!control->IsUsable()) continue;
      // Relies on each usable control having a frame. Controls covered by others are listed too,
      // since only the middle's place on the screen is tested.
      const Vec2 point = control->object().Get<engine::Frame>()->ScreenCenter();
      if (point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y) points.push_back(point);
    }
  }
  return points;
}

// The monkey's own chance, from the run's seed: the game draws from its chance as it pleases and may seed it afresh,
// and neither must make two seeds play alike.
engine::Chance& MonkeyChance() {
  // Kept for the whole run, so a second `monkey` step goes on with the sequence instead of
  // repeating it.
  struct Slot {
    engine::Chance chance{engine::RunSeed()};
  };
  return engine::RunWide<Slot>().chance;
}

// Acts at random until the given time is over. Rolls run from 0 to 99: 60 in 100 click a control,
// 15 click anywhere, 13 drag and 12 tap a key. With no control in view the first share falls
// through to clicks anywhere, making those 75.
Routine Monkey(StepRun& run) {
  static constexpr engine::Key kKeys[] = {engine::Key::Return, engine::Key::Space,    engine::Key::Left,
                                          engine::Key::Right,  engine::Key::Up,       engine::Key::Down,
                                          engine::Key::Tab,    engine::Key::Backspace};
  // Measured on the unscaled clock, so a game that slows or stops its own time cannot stretch the
  // step.
  const double end = engine::Time().unscaled_now + run.Number();
  const Vec2 screen = engine::Screen::Size();
  engine::Chance& chance = MonkeyChance();
  const auto anywhere = [&screen, &chance] {
    return Vec2(chance.Float(0, screen.x - 1), chance.Float(0, screen.y - 1));
  };
  while (engine::Time().unscaled_now < end) {
    // Gathered afresh each round, because the last input may have opened, closed or moved
    // controls.
    const std::vector<Vec2> targets = Targets();
    const int roll = chance.Int(0, 100);
    if (roll < 60 && !targets.empty()) {
      InputFeed::MoveMouseTo(targets[chance.Int(0, static_cast<int>(targets.size()))]);
      InputFeed::Tap(engine::MouseButton::Left);
    } else if (roll < 75) {
      InputFeed::MoveMouseTo(anywhere());
      InputFeed::Tap(engine::MouseButton::Left);
    } else if (roll < 88) {
      // Starts on a control when there is one, so that sliders and scroll views get dragged too.
      const Vec2 from = targets.empty() ? anywhere() : targets[chance.Int(0, static_cast<int>(targets.size()))];
      InputFeed::MoveMouseTo(from);
      InputFeed::SetHeld(engine::MouseButton::Left, true);
      co_await engine::NextFrame();
      co_await GlideTo(from, anywhere());
      InputFeed::SetHeld(engine::MouseButton::Left, false);
    } else {
      InputFeed::Tap(kKeys[chance.Int(0, static_cast<int>(std::size(kKeys)))]);
    }
    co_await Frames(3);
  }
}

Routine Screenshot(StepRun& run) {
  const std::string path = run.Word();
  // Gives what earlier steps changed a frame to be drawn before the picture is taken.
  co_await engine::NextFrame();
  const engine::Pixels pixels = engine::Screen::Capture();
  if (pixels.bytes.empty()) {
    run.Fail("there is nothing to take a picture of");
  } else if (!engine::ReplaceFile(path, engine::EncodePng(pixels))) {
    run.Fail("cannot write " + path);
  }
}

// The verbs a script may use here; a new step needs only its coroutine and an entry in this table.
constexpr std::pair<std::string_view, StepAction> kSteps[] = {
    {"click", Click}, {"press", Press}, {"release", Release}, {"drag", Drag},     {"move", Move},
    {"key", KeyStep}, {"type", Type},   {"pad", Pad},         {"monkey", Monkey}, {"screenshot", Screenshot},
};

}  // namespace

// Gives null for a verb that is not in the table, so the caller must check before calling the
// result.
StepAction FindDeviceStep(std::string_view verb) {
  for (const auto& [name, action] : kSteps) {
    if (name == verb) return action;
  }
  return nullptr;
}

}  // namespace app
