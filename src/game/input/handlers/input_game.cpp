/*
 * Plays a level from a keyboard or pad: walking, playback, comments, volume and the naming of
 * actors. ReadDevice runs these steps in a fixed order, and endscene decides which of them apply.
 * Naming spans many frames: ClickActor notes the actor here and as KestrumInputManager's
 * LockedActor, then ReadNamePad moves among the name flags and ActOnFlag chooses, clears or
 * cancels. LockedActor is shared state, so naming can also begin or end from outside.
 */
#include "game/input/handlers/input_game.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/framework/flow_status_logic.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/input/handlers/entry_actions.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/names/name_panel_controller.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/ui_sound_effect_component.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player_move.h"

namespace game {

namespace {

constexpr float kFastMoveThreshold = 0.1f;
constexpr const char* kActionPictureBundle = "imgfinuiex";

GlobalManager* Global() { return GlobalManager::Instance(); }

/// A click as the pointer would give it: the button's sound, then its click, or the toggle's.
void Press(engine::SceneObject* entry) {
  if (!entry) return;
  engine::PointerEvent event;
  event.pressed = entry;
  // The sound does not depend on the button being usable. A button that is not interactable gives
  // no click and falls through to the toggle check, and the entry is selected in either case.
  if (auto* sound = entry->Get<UISoundEffectComponent>()) sound->Click(event);
  if (auto* button = entry->Get<engine::Button>(); button && button->IsInteractable()) {
    button->clicked();
  } else if (auto* toggle = entry->Get<engine::Toggle>()) {
    toggle->OnPointerClick(event);
  }
  engine::Select(entry);
}

}  // namespace

void Input_Game::OnPush() {
  delay = 0;
  fast_moved_ = false;
  // Below zero means that no flag is chosen yet, so ReadNamePad looks up the actor's present name.
  name_index_ = -1;
  update_actors = true;
  GlobalManager* global = Global();
  if (global && global->IsSecondDlc()) {
    const FlowStatusLogic* step = global->GetCurrentFlowStatusLogic();
    // Actors stand still only in the second DLC, and there only while the current step is a forced
    // timeline.
    if (step && step->StatusType == eFlowStatusType_ForceTimeline) update_actors = false;
  }
}

std::vector<engine::Ref<InteractDragController>> Input_Game::Flags() const {
  return name_panel_controller ? name_panel_controller->GetQuestionFlagList()
                               : std::vector<engine::Ref<InteractDragController>>();
}

void Input_Game::ReadDevice() {
  if (!relays_added_) {
    const std::vector<engine::Ref<InteractDragController>> flags = Flags();
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
      if (flags[i]) FollowPointer(&flags[i]->object(), name_index_, i);
    }
    relays_added_ = true;
  }
  const UIRoot* root = UIRoot::GetInstance();
  // An ordinary level without its play panel takes nothing but the menu button. The endings carry
  // on without the panel.
  if ((!root || !engine::IsActive(root->PlayPanel.Get())) && endscene == kOrdinaryLevel) {
    OpensMenu();
    engine::SetActive(scanbar.Get(), false);
    return;
  }
  Walk();
  if (endscene == kLaterEnding) {
    OpensMenu();
  } else if (endscene == kFirstEnding) {
    // The first ending has its own buttons and leaves here, so playback, comments and volume are
    // not read in it.
    ReadFirstEnding();
    return;
  }
  if (endscene == kOrdinaryLevel) {
    ReadTransport();
    ReadCommentPanel();
    ReadFastMoves();
  }
  if (input->answer_menu() && Global() && Global()->IsOpenQuestion) Press(answer_btn);
  ReadVolume();
  if (action_actor && Global() && Global()->IsSelectName && Acts(input->actor_button())) ClickActor(action_actor);
  ReadNamePad();
}

// The result tells ReadTransport that the press is used up, so its chain stops there.
bool Input_Game::OpensMenu() {
  if (!Acts(input->system_menu())) return false;
  on_option();
  return true;
}

void Input_Game::Walk() {
  const KestrumInputManager* manager = KestrumInputManager::Instance();
  // While an actor is locked the left stick chooses among the name flags, so it must not move the
  // player as well.
  const bool locked = manager && manager->LockedActor;
  if (player_move && !locked && !IsCommenting() && Global() && Global()->IsMove)
    player_move->Moving(input->leftstick());
}

void Input_Game::ReadFirstEnding() {
  if (!action_actor) {
    for (Actor* actor : LevelActors()) {
      if (!actor || actor->ActorIndex != 0) continue;
      // Looked up once and kept for later.
      if (!action_picture_) action_picture_ = engine::FindAsset<engine::Texture>(kActionPictureBundle);
      actor->SetSpriteButton(true, action_picture_);
      action_actor = actor;
      break;
    }
  } else if (Acts(input->system_menu())) {
    on_option();
  } else if (Acts(input->answer_menu())) {
    Press(answer_btn);
  } else if (!naming_actor_ && Acts(input->actor_button())) {
    ClickActor(action_actor);
    // The picture goes, but action_actor stays set, so the search above does not run again and put
    // it back.
    action_actor->SetSpriteButton(false, nullptr);
  }
  ReadNamePad();
}

void Input_Game::ReadTransport() {
  GlobalManager* global = Global();
  const UIRoot* root = UIRoot::GetInstance();
  // One chain, so at most one of these acts in a frame, the earlier ones first. Commenting blocks
  // play and pause but not the others.
  if (!IsCommenting() && global && global->IsPlayOrPause && Acts(input->play_and_pause())) {
    // The button on show tells the state of playback: play before it starts, resume while it is
    // paused, and otherwise pause.
    if (engine::IsActive(play_btn.Get())) {
      Press(play_btn);
    } else if (engine::IsActive(resume_btn.Get())) {
      Press(resume_btn);
    } else {
      Press(pause_btn);
    }
  } else if (OpensMenu()) {
  } else if (global && global->IsResetGame && Acts(input->replay())) {
    Press(restart_btn);
  } else if (root && Acts(input->right_stick_btn())) {
    comment_index_ = 0;
    engine::Select(nullptr);
    Press(bullet_toggle_btn);
  }
}

void Input_Game::ReadCommentPanel() {
  if (!IsCommenting()) return;
  // The controls are looked up the first time the panel is in use. One that is not found keeps an
  // empty place in the list.
  if (comment_entries_.empty() && bullet_setting_panel) {
    for (const char* name : {"BulletInputField", "BulletSendBtn", "BulletVisibleToggle"}) {
      comment_entries_.emplace_back(bullet_setting_panel->Find(name));
    }
  }
  const int count = static_cast<int>(comment_entries_.size());
  const float x = input->leftstick().x;
  if (count > 0 && std::abs(x) > kPush && Acts(true)) {
    const int step = x > 0 ? 1 : -1;
    // Steps over empty places and wraps at both ends: with three entries, one step left from 0
    // gives ((0 - 1) % 3 + 3) % 3 = 2. The limit on tries ends the loop even if all places are
    // empty.
    for (int tries = 0; tries < count; ++tries) {
      comment_index_ = ((comment_index_ + step) % count + count) % count;
      if (comment_entries_[comment_index_]) break;
    }
  }
  engine::SceneObject* current = engine::At(comment_entries_, comment_index_);
  // Takes the selection back if something else has claimed it.
  if (current && engine::Selected() != current) engine::Select(current);
  if (current && Acts(input->submit())) Press(current);
}

void Input_Game::ReadFastMoves() {
  const bool answering = engine::IsActive(answer_panel.Get());
  const float forward = input->fast_forward();
  const float backward = input->fast_backward();
  // Stands before the early returns below, so that letting go restarts the comments even if
  // winding has been forbidden meanwhile. The flag makes this happen once for each spell of
  // winding.
  if (fast_moved_ && std::abs(forward) < kFastMoveThreshold && std::abs(backward) < kFastMoveThreshold && !answering) {
    fast_moved_ = false;
    RestartComments();
  }
  GlobalManager* global = Global();
  if (IsCommenting() || answering || !global || !global->IsForwardOrBack) return;
  TimelineManager* timelines = TimelineManager::GetInstance();
  const bool ahead = std::abs(forward) > kFastMoveThreshold;
  // Forward wins if both are pushed.
  const float amount = ahead ? forward : backward;
  if (!ahead && std::abs(backward) <= kFastMoveThreshold) return;
  fast_moved_ = true;
  // Winding needs running playback, so a stopped or paused one is first set going. Winding itself
  // starts on a later frame, once neither button is on show.
  if (engine::IsActive(play_btn.Get())) {
    Press(play_btn);
  } else if (engine::IsActive(resume_btn.Get())) {
    Press(resume_btn);
  } else if (timelines) {
    // Set before the call that winds. A reading of 0.7 gives 0.35.
    timelines->FAST_FOWARD_TIME = amount / 2;
    ahead ? timelines->DoFastForward() : timelines->DoFastBackward();
  }
}

void Input_Game::ReadVolume() {
  const float y = input->direction().y;
  if (!naming_actor_ && std::abs(y) > 0.1f && volume_progress) {
    volume_progress->object().SetActive(true);
    // The d-pad has y down, so the division by -100 makes up louder: y = -1 adds 0.01 each frame.
    // The slider shows only while the d-pad is pushed and no actor is being named.
    volume_progress->SetValue(volume_progress->GetValue() + y / -100);
  } else if (volume_progress) {
    volume_progress->object().SetActive(false);
  }
}

void Input_Game::ClickActor(Actor* actor) {
  if (!actor) return;
  // A repeated click on the same actor is ignored, except while the count of finished tutorials is
  // still zero.
  if (actor == last_clicked_actor_.Get() && GlobalData::GetTutorialFinishCounts() != 0) return;
  naming_actor_ = actor;
  last_clicked_actor_ = actor;
  for (Actor* other : LevelActors()) {
    if (other) other->SetHighLight(other == actor);
  }
  if (UIRoot* root = UIRoot::GetInstance()) {
    // Input passes from the question panel to the name panel; cancelling in ActOnFlag passes it
    // back.
    root->SetNamePanelCanInteracted(true);
    root->SetQuestionPanelCanInteracted(false);
  }
  if (KestrumInputManager* manager = KestrumInputManager::Instance()) {
    manager->ActorClickTutorial();
    manager->LockedActor = actor;
  }
  delay = 0;
  name_index_ = -1;
}

void Input_Game::ReadNamePad() {
  KestrumInputManager* manager = KestrumInputManager::Instance();
  // Takes up an actor that was locked other than through ClickActor.
  if (!naming_actor_ && manager) naming_actor_ = manager->LockedActor;
  const std::vector<engine::Ref<InteractDragController>> flags = Flags();
  if (!naming_actor_ || flags.empty() || IsCommenting()) return;
  // The lock was released elsewhere, so naming ends here too.
  if (!manager || !manager->LockedActor) {
    naming_actor_ = nullptr;
    return;
  }
  const int count = static_cast<int>(flags.size());
  if (name_index_ < 0) {
    name_index_ = 0;
    const std::string name = naming_actor_->GetNameString();
    // Starts on the flag that bears the actor's name. "Undefined" skips the search and leaves the
    // first flag chosen.
    for (int i = 0; i < count && name != "Undefined"; ++i) {
      if (flags[i] && flags[i]->GetName() == name) name_index_ = i;
    }
  }
  MoveAmongFlags(count);
  InteractDragController* flag = engine::At(flags, name_index_);
  if (!flag) return;
  // Exit and enter are sent only when the flag changes, not on each frame.
  if (hovered_flag_.Get() != &flag->object()) {
    LeaveEntry(hovered_flag_);
    HoverEntry(&flag->object());
    hovered_flag_ = &flag->object();
  }
  engine::Select(&flag->object());
  ActOnFlag(*flag);
}

// The flags form two columns, even indexes in the first and odd ones in the second. The count must
// be at least 1, which ReadNamePad ensures.
void Input_Game::MoveAmongFlags(int count) {
  const engine::Vec2 stick = input->leftstick();
  if (std::abs(stick.x) > kPush && Acts(true)) {
    // Left and right both swap columns: 2 goes to 3 and 3 to 2. A last flag without a neighbour
    // stays put: with five flags, 4 + 1 is clamped back to 4.
    name_index_ = std::clamp(name_index_ % 2 == 1 ? name_index_ - 1 : name_index_ + 1, 0, count - 1);
  } else if (stick.y > kPush && Acts(true)) {
    name_index_ -= 2;
    if (name_index_ < 0) {
      // From the first row to the last row of the same column.
      const int column = (name_index_ + 2) % 2;
      // With five flags, up from 1 gives -1, so the column is 1 and the result 4 - (3 % 2) = 3,
      // the last odd index.
      name_index_ = (count - 1) - ((count - 1 - column) % 2);
    }
  } else if (stick.y < -kPush && Acts(true)) {
    name_index_ += 2;
    // Down from the last row returns to the top of the same column: with five flags, 3 becomes 5
    // and then 1.
    if (name_index_ >= count) name_index_ %= 2;
  }
  // Also brings the index back into range if the list has become shorter since the last frame.
  name_index_ = std::clamp(name_index_, 0, count - 1);
}

void Input_Game::ActOnFlag(InteractDragController& flag) {
  if (Acts(input->submit())) {
    engine::PointerEvent event;
    event.pressed = &flag.object();
    flag.Click(event);
    // LockedActor is left alone here, so ReadNamePad takes the actor up again if it is still
    // locked on the next frame.
    naming_actor_ = nullptr;
  } else if (Acts(input->delete_())) {
    // Clearing a name keeps the actor, so another can be chosen at once.
    flag.OnClearBtnClick();
  } else if (Acts(input->cancel())) {
    // The lock must go as well, or ReadNamePad would resume naming the same actor.
    if (KestrumInputManager* manager = KestrumInputManager::Instance()) manager->ClearLockStatus();
    if (UIRoot* root = UIRoot::GetInstance()) {
      root->SetNamePanelCanInteracted(false);
      root->SetQuestionPanelCanInteracted(true);
    }
    naming_actor_ = nullptr;
  }
}

}  // namespace game
