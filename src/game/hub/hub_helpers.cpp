/*
 * Small helpers for the hub's screens: switches and setters that skip null, the scale and markers
 * of a sound map, and conversions between numbers and text. They keep no state of their own.
 */
#include "game/hub/hub_helpers.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace game {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const engine::Component* component, bool shown) {
  if (component) component->object().SetActive(shown);
}

void SetClickable(engine::Control* control, bool clickable) {
  if (control) control->SetInteractable(clickable);
}

void SetText(engine::Text* text, std::string_view content) {
  if (text) text->SetText(content);
}

float MapScale(float map_width, float ground_width) { return ground_width > 0 ? map_width / ground_width : 0; }

void AddVoicePoints(std::vector<engine::Ref<engine::SceneObject>>& points, const engine::SceneObject* point_template,
                    engine::SceneObject* ground, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    engine::SceneObject* point = engine::Instantiate(point_template, ground);
    if (point) point->SetActive(true);
    // A failed copy is added as null, so that index i still matches source i.
    points.emplace_back(point);
  }
}

std::string FormatLogTime(float seconds) {
  // Hours drop out: 3725 s leaves 125 and gives "02:05". Negative times become "00:00".
  const int whole = std::max(0, static_cast<int>(seconds) % 3600);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

bool ParseLevelNumber(std::string_view text, int& number) {
  while (!text.empty() && (text.front() == ' ')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ')) text.remove_suffix(1);
  // std::from_chars takes no leading plus sign, so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses trailing characters: "12a" returns false, though `number` already holds
  // 12.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace game
