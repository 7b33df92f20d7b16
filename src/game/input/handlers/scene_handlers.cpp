/*
 * Clicks whatever the trial room offers at the moment, in a fixed order: the pad, then the choice
 * of drug or ashtray, then the door. The choice needs both of its things to be clickable.
 */
#include "game/input/handlers/scene_handlers.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/render/renderer.h"
#include "game/scenes/trial_room/trial_room_clickers.h"

namespace game {

namespace {

constexpr engine::Color kUnchosen{0.3f, 0.3f, 0.3f, 1};
constexpr float kPush = 0.3f;

bool Clickable(const engine::Ref<TrialRoomClicker>& clicker) { return clicker && clicker->CanClick; }

void Tint(const engine::Ref<engine::Skeleton>& figure, engine::Color color) {
  if (!figure) return;
  // The colour goes to all renderers below the figure, so the whole of it darkens.
  for (engine::Renderer* renderer : figure->object().GetAllBelow<engine::Renderer>()) renderer->color = color;
}

}  // namespace

void Input_TrialRoom::ReadDevice() {
  if (input->system_menu()) on_option();
  const float x = input->direction().x + input->leftstick().x;
  const bool pushed = std::abs(x) > kPush;
  // This is worked out even while there is no choice, so a push held since before it appeared does
  // not toggle it.
  const bool newly_pushed = pushed && !pushed_;
  pushed_ = pushed;

  if (Clickable(pad)) {
    if (input->submit()) pad->ClickByKey();
  } else if (Clickable(drug) && Clickable(ashtray)) {
    if (newly_pushed) ChooseEnding();
    // The current figure is white and the other dark, set anew on each read while the choice is
    // open.
    Tint(drug_figure, ashtray_is_current_ ? kUnchosen : engine::kWhite);
    Tint(ashtray_figure, ashtray_is_current_ ? engine::kWhite : kUnchosen);
    if (input->submit()) (ashtray_is_current_ ? ashtray : drug)->ClickByKey();
  } else if (Clickable(door)) {
    if (input->submit()) door->ClickByKey();
  }
}

void Input_TrialRoom::ChooseEnding() { ashtray_is_current_ = !ashtray_is_current_; }

}  // namespace game
