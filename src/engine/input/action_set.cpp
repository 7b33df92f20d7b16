/*
 * Turns the controls bound to each action into one amount and a held state per frame, and saves
 * and loads those bindings as text. Refresh is the step that reads the devices; the questions an
 * Action answers compare what the last two refreshes stored, so it must run once per frame for
 * presses and releases to last exactly one.
 */
#include "engine/input/action_set.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

constexpr float kHeldAmount = 0.5f;

bool IsNone(const InputSource& source) {
  if (const Key* key = std::get_if<Key>(&source)) return *key == Key::None;
  if (const PadControl* control = std::get_if<PadControl>(&source)) return *control == PadControl::None;
  return false;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // The <= lets an empty last part through: "a," gives "a" and "", and an empty text gives one
  // empty part.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

void Action::AddBinding(InputSource source) {
  if (IsNone(source) || std::ranges::find(bindings_, source) != bindings_.end()) return;
  bindings_.push_back(source);
}

void Action::ClearState() {
  amount_ = 0;
  held_ = false;
  // Clearing this too keeps the reset from looking like a release. A control still down at the
  // next Refresh then counts as a new press.
  was_held_ = false;
}

Vec2 TwoAxisAction::Direction() const {
  const Vec2 direction{right_.Amount() - left_.Amount(), up_.Amount() - down_.Amount()};
  const float length = glm::length(direction);
  // Right and up fully pushed give (1, 1), which is cut to about (0.71, 0.71); a half push of
  // (0.5, 0) is kept as it is.
  return length > 1 ? direction / length : direction;
}

void TwoAxisAction::ClearState() {
  for (Action* action : {&left_, &right_, &down_, &up_}) action->ClearState();
}

ActionSet::ActionSet() { TheInput().action_sets.push_back(this); }

// The deque never moves its elements when it grows at the end, so references handed out earlier
// stay valid.
Action& ActionSet::Add(std::string name) { return actions_.emplace_back(std::move(name)); }

std::string ActionSet::SaveBindings() const {
  std::string text;
  for (const Action& action : actions_) {
    if (!text.empty()) text += ';';
    // Nothing is escaped, so action names must stay clear of ';' and '='.
    text += action.name + '=';
    for (std::size_t index = 0; index < action.Bindings().size(); ++index) {
      if (index) text += ',';
      text += SourceName(action.Bindings()[index]);
    }
  }
  return text;
}

void ActionSet::LoadBindings(std::string_view text) {
  for (const std::string_view entry : SplitAt(text, ';')) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = Trim(entry.substr(0, equals));
    const auto action = std::ranges::find(actions_, name, &Action::name);
    if (action == actions_.end()) continue;
    // Cleared only once the action is found, so actions the text leaves out keep their bindings,
    // while "Jump=" leaves Jump with none.
    action->bindings_.clear();
    for (const std::string_view control : SplitAt(entry.substr(equals + 1), ',')) {
      if (const std::optional<InputSource> source = ParseSource(Trim(control))) action->AddBinding(*source);
    }
  }
}

void ActionSet::Refresh() {
  const bool keyboard_taken = TheInput().keyboard_taken;
  for (Action& action : actions_) {
    float amount = 0;
    for (const InputSource& source : action.bindings_) {
      // Only keys are skipped, so mouse and pad bindings still work during typing. An action held
      // by a key alone reads as released.
      if (keyboard_taken && std::holds_alternative<Key>(source)) continue;
      // The strongest binding wins. Starting from 0 also means that a stick axis pushed to its
      // negative side adds nothing.
      amount = std::max(amount, Input::Amount(source));
    }
    action.was_held_ = action.held_;
    action.amount_ = amount;
    action.held_ = amount >= kHeldAmount;
  }
}

}  // namespace engine
