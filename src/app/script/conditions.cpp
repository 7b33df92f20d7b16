#include "app/script/conditions.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"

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

/// Where a shown object lies on the screen, in pixels: its frame, or else what its sprites and texts and those below
/// it draw, as the main camera sees them. None when it is hidden or shows neither.
std::optional<engine::Rect> ScreenRect(const Target& target) {
  engine::SceneObject* object = target.Find();
  if (!object) return std::nullopt;
  engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  if (const engine::Frame* frame = object->Get<engine::Frame>()) {
    const engine::Rect local = frame->LocalRect();
    for (const engine::Vec2 corner : {frame->LocalToScreen(local.Min()), frame->LocalToScreen(local.Max())}) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  } else {
    const engine::Camera* camera = engine::Camera::Main();
    const std::vector<engine::Vec3> corners = engine::DrawnCorners(*object);
    if (!camera || corners.empty()) return std::nullopt;
    for (const engine::Vec3& corner : corners) {
      const engine::Vec2 seen(camera->WorldToScreen(corner));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string Written(const engine::Rect& rect) {
  return engine::WriteJson(engine::Value::List{rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y});
}

/// Half a pixel of give, for rounding.
constexpr float kPixel = 0.5f;

Condition InsideCondition(StepRun& run) {
  return [target = run.NextTarget()]() -> std::optional<std::string> {
    const auto rect = ScreenRect(target);
    if (!rect) return target.words + " is not shown with a frame or a picture";
    const engine::Vec2 screen = engine::Screen::Size();
    const bool inside = rect->Min().x >= -kPixel && rect->Min().y >= -kPixel && rect->Max().x <= screen.x + kPixel &&
                        rect->Max().y <= screen.y + kPixel;
    return Unless(inside, "it lies at " + Written(*rect) + ", off the screen");
  };
}

Condition LevelCondition(StepRun& run) {
  return [first = run.NextTarget(), second = run.NextTarget()]() -> std::optional<std::string> {
    const auto a = ScreenRect(first), b = ScreenRect(second);
    if (!a || !b) return "one of them is not shown with a frame or a picture";
    return Unless(std::abs(a->Center().y - b->Center().y) <= kPixel,
                  "their middles stand at " + std::to_string(a->Center().y) + " and " + std::to_string(b->Center().y));
  };
}

Condition ApartCondition(StepRun& run) {
  return [first = run.NextTarget(), second = run.NextTarget()]() -> std::optional<std::string> {
    const auto a = ScreenRect(first), b = ScreenRect(second);
    if (!a || !b) return "one of them is not shown with a frame or a picture";
    const engine::Vec2 overlap = glm::min(a->Max(), b->Max()) - glm::max(a->Min(), b->Min());
    return Unless(overlap.x <= kPixel || overlap.y <= kPixel, "they overlap at " + Written(*a) + " and " + Written(*b));
  };
}

/// The box round the frames of one or more targets has as much room on its left as on its right.
Condition CentredCondition(StepRun& run) {
  std::vector<Target> targets{run.NextTarget()};
  while (!run.AtEnd()) targets.push_back(run.NextTarget());
  return [targets = std::move(targets)]() -> std::optional<std::string> {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const Target& target : targets) {
      const auto rect = ScreenRect(target);
      if (!rect) return target.words + " is not shown with a frame or a picture";
      left = std::min(left, rect->Min().x);
      right = std::max(right, rect->Max().x);
    }
    const float room_right = engine::Screen::Size().x - right;
    return Unless(std::abs(left - room_right) <= 2 * kPixel,
                  fmt::format("it has {:.1f} on its left and {:.1f} on its right", left, room_right));
  };
}

/// A letter or a Chinese character, not a blank or a stop.
bool IsLetter(char32_t c) {
  return (c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0xC0 && c < 0x2000) || (c >= 0x3400 && c < 0xA000);
}

/// A last line that holds one word, without a blank, and fills less than this share of the widest line looks left
/// behind.
constexpr float kShortestLastWord = 0.2f;

/// A shown text that wraps onto a last line of a single letter or character (a stop after it aside), or of one short
/// word, reads badly. A line that the text itself breaks is no wrap.
std::optional<std::string> LoneLastLine() {
  for (const engine::SceneObject* object : engine::AllObjects()) {
    const auto* text = object->Get<engine::Text>();
    if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
    const engine::TextLayout& layout = text->Layout();
    const std::u32string characters = engine::DecodeUtf8(text->GetText());
    // Markup takes characters out of the layout, so such a text's places are not the string's.
    if (layout.lines.size() < 2 || layout.characters.size() != characters.size()) continue;
    const engine::TextLine& last = layout.lines.back();
    if (last.first <= 0 || last.first >= static_cast<int>(characters.size())) continue;
    if (characters[last.first - 1] == U'\n') continue;
    const auto tail = std::u32string_view(characters).substr(last.first, last.count);
    const auto letters = std::ranges::count_if(tail, IsLetter);
    const auto words = tail.substr(0, tail.find_last_not_of(U" \n") + 1);
    const bool short_word =
        words.find(U' ') == std::u32string_view::npos && last.box.width < kShortestLastWord * layout.size.x;
    if (letters == 1 || (letters > 1 && short_word))
      return object->name + " ends on a line of its own: \"" + text->GetText() + "\"";
  }
  return std::nullopt;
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
  if (run.Take("inside")) return InsideCondition(run);
  if (run.Take("level")) return LevelCondition(run);
  if (run.Take("apart")) return ApartCondition(run);
  if (run.Take("centred")) return CentredCondition(run);
  if (run.Take("tidy-wraps")) return LoneLastLine;
  run.Fail("a condition is scene, shown, hidden, log, unlogged, field, inside, level, apart, centred or tidy-wraps");
  return [] { return std::nullopt; };
}

}  // namespace app
