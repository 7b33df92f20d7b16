/*
 * Turns snapshots of saved progress and edition into menu decisions, and keeps the stack of open
 * panels. The decision functions read only their arguments, so the caller gathers the state first
 * and acts on the result afterwards. The stack holds references that can turn null when a panel
 * goes away; pushing and stepping back drop those first, and the searches skip them.
 */
#include "game/frontend/menu/menu_choices.h"

#include <algorithm>

namespace game {

std::vector<MenuEntry> MenuButtonSet(const MenuSituation& situation) {
  std::vector<MenuEntry> set;
  const auto option = [&] {
    if (!situation.mainland) set.push_back(MenuEntry::Option);
  };
  if (!situation.start_menu) {
    set = {MenuEntry::Resume, MenuEntry::NewGame};
    option();
    set.push_back(MenuEntry::BackToStartMenu);
    return set;
  }
  if (situation.played || situation.finished) set.push_back(MenuEntry::Continue);
  set.push_back(MenuEntry::NewGame);
  if (situation.finished || situation.open_level_choose) set.push_back(MenuEntry::SelectLevel);
  set.push_back(MenuEntry::DLC);
  option();
  return set;
}

// The order of the checks decides. With the level-5 ending on and special_time_end_level 5, level
// 6 goes straight to level 6, whatever the finished flags say.
ContinueRoute DecideContinue(const ContinueSituation& s) {
  const int n = s.level;
  if (s.finish_game_after_level5 && n > s.special_time_end_level) return {ContinueKind::GotoLevel, n};
  if (!s.front_finished) {
    if (s.free_dlc) return {ContinueKind::TrialRoom, n};
    if (s.second_dlc) return {ContinueKind::GotoLevel, n};
    if (n >= s.ending_level_last_question) return {ContinueKind::GotoLevel, s.the_last_level};
    return {ContinueKind::TrialRoomBefore, n};
  }
  if (!s.level_finished) return {ContinueKind::GotoLevel, std::min(n, s.final_level)};
  // A finished movie moves the save on: at level 3 the route selects 4 in the save and still names
  // 3 as its level.
  if (s.movie_finished) return {ContinueKind::GotoLevel, n, n + 1};
  if (n == s.the_last_level) return {ContinueKind::GotoLevel, n, n};
  if (n >= s.ending_level_last_question) return {ContinueKind::GotoLevel, s.the_last_level};
  if (s.finish_game_after_level5 && n == s.special_time_end_level) return {ContinueKind::GotoLevel, n};
  return {ContinueKind::MovieScene, n};
}

bool NeedGotoMovieScene(const ContinueSituation& s) {
  const int n = s.level;
  if (s.finish_game_after_level5 && (n > s.special_time_end_level || n == s.special_time_end_level)) return false;
  return s.front_finished && s.level_finished && !s.movie_finished && n != s.the_last_level;
}

std::vector<int> BaseLevelEntries(bool mainland) {
  std::vector<int> entries;
  for (int entry = 1; entry <= 5; ++entry)
    if (!(mainland && entry == 3)) entries.push_back(entry);
  return entries;
}

// Mainland entries 1, 2, 4 and 5 start levels 0, 1, 2 and 4, so this must stay in step with the
// gap in BaseLevelEntries.
int LevelStartedByEntry(int entry, bool mainland) { return mainland && entry == 4 ? 2 : entry - 1; }

void PanelBackStack::DropGone() {
  std::erase_if(panels_, [](const engine::Ref<engine::SceneObject>& panel) { return !panel; });
}

void PanelBackStack::Push(engine::SceneObject* panel) {
  DropGone();
  // Only the top is compared, so a panel may stand twice in the stack; Remove takes out both.
  if (panel && Top() != panel) panels_.emplace_back(panel);
}

void PanelBackStack::Remove(const engine::SceneObject* panel) {
  std::erase_if(panels_, [&](const engine::Ref<engine::SceneObject>& entry) { return !entry || entry.Get() == panel; });
}

engine::SceneObject* PanelBackStack::Back() {
  DropGone();
  if (panels_.empty()) return nullptr;
  // The last entry is shown but not popped, so the bottom panel survives repeated steps back.
  if (panels_.size() < 2) {
    Top()->SetActive(true);
    return nullptr;
  }
  panels_.back()->SetActive(false);
  panels_.pop_back();
  return Top();
}

void PanelBackStack::Reset(engine::SceneObject* bottom) {
  panels_.clear();
  Push(bottom);
}

bool PanelBackStack::Contains(std::string_view name) const {
  return std::any_of(panels_.begin(), panels_.end(),
                     [&](const engine::Ref<engine::SceneObject>& panel) { return panel && panel->name == name; });
}

bool PanelBackStack::Contains(const engine::SceneObject* panel) const {
  return std::any_of(panels_.begin(), panels_.end(),
                     [&](const engine::Ref<engine::SceneObject>& entry) { return entry && entry.Get() == panel; });
}

}  // namespace game
