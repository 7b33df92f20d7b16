/*
 * Walks the main menu, the options, the DLC menu and the DLC choice with the inherited entry list.
 * OnPush fills that list on the first push and keeps it, so the buttons must be set before then
 * and later changes to them do not reach it. A read finds a first entry, moves, and then looks at
 * submit before cancel.
 */
#include "game/input/handlers/menu_handlers.h"

#include <cmath>

#include "engine/ui/scroll_bar.h"
#include "game/input/handlers/entry_actions.h"

namespace game {

void Input_MainUI::OnPush() {
  if (entries_.empty()) {
    entries_ = buttons;
    RelayEntries();
  }
  current = -1;
  engine::Select(nullptr);
}

void Input_MainUI::ReadDevice() {
  if (current < 0) {
    current = 0;
    ShowCurrent();
  }
  Move(horizontal ? HorizontalStep() : VerticalStep());
  // A pointer relay changes `current` without selecting anything, so the selection is brought in
  // line here.
  if (engine::Selected() != Current()) engine::Select(Current());
  if (Acts(input->submit())) {
    ClickEntry(Current());
    LeaveEntry(Current());
  } else if (close && Acts(input->cancel())) {
    ClickEntry(close);
  } else if (engine::IsActive(user_license.Get()) && Acts(input->play_and_pause())) {
    ClickEntry(user_license);
  }
}

void Input_Options::OnPush() {
  if (entries_.empty()) {
    entries_ = {english, chinese, confirm, back};
    RelayEntries();
    FollowPointer(audio_bar, current, 2);
  }
  current = -1;
}

void Input_Options::ReadDevice() {
  // With no entry switched on the read ends here, and cancel is not looked at either.
  if (current < 0 && !Begin()) return;
  Move(VerticalStep());
  ReadSideways();
  if (Acts(input->submit())) {
    ClickEntry(Current());
  } else if (Acts(input->cancel())) {
    if (back) {
      ClickEntry(back);
    } else {
      on_back();
    }
  }
}

void Input_Options::ReadSideways() {
  const float sum = input->direction().x + input->leftstick().x;
  // Pad and stick add up, so 0.1 on each makes 0.2 and counts as a push. The delay is spent even
  // if the current entry has no use for it.
  if (std::abs(sum) <= 0.15f || !Acts(true, 0.15f)) return;
  engine::SceneObject* now = Current();
  if (now && now == audio.Get()) {
    ChangeVolume(sum / 25);
  } else if (now && now == confirm.Get() && sum > 0) {
    // Acts has just set the delay to 0, and Move asks it again for more than 0.2 seconds; without
    // this the step would be refused.
    delay = 1;
    Move(1);
  } else if (now && now == back.Get() && sum < 0) {
    // The delay is raised for the same reason as above, here for the step back to the left.
    delay = 1;
    Move(-1);
  }
}

void Input_Options::ChangeVolume(float amount) {
  if (auto* bar = audio_bar ? audio_bar->Get<engine::ScrollBar>() : nullptr) bar->SetValue(bar->GetValue() + amount);
}

void Input_DLC::OnPush() {
  if (entries_.empty()) {
    entries_ = {continue_btn, new_btn, select_btn, credits_btn};
    RelayEntries();
  }
  current = -1;
  delay = 0;
  page_delay_ = 0;
}

void Input_DLC::ReadDevice() {
  // Page turns have their own clock, which runs on even in frames where no entry can be chosen.
  page_delay_ += engine::Time().unscaled_delta;
  if (current < 0 && !Begin()) return;
  Move(VerticalStep());
  if (engine::Selected() != Current()) engine::Select(Current());
  if (Acts(input->submit())) {
    ClickEntry(Current());
  } else if (Acts(input->cancel())) {
    ClickEntry(close);
  }
  TurnPage();
}

void Input_DLC::TurnPage() {
  const int step = HorizontalStep();
  engine::SceneObject* page = step < 0 ? left_page.Get() : step > 0 ? right_page.Get() : nullptr;
  // More than one real second must lie between two turns. OnPush zeroes the clock, so the first
  // turn waits as well.
  if (!engine::IsActive(page) || page_delay_ <= 1) return;
  page_delay_ = 0;
  ClickEntry(page);
  engine::Select(nullptr);
  // The new page starts again from the first entry.
  current = 0;
  ShowCurrent();
}

void Input_DLCCheckBox::OnPush() {
  if (entries_.empty()) {
    entries_ = {tutorial, dlc, cancel};
    RelayEntries();
  }
  current = -1;
  delay = 0;
}

void Input_DLCCheckBox::ReadDevice() {
  if (current < 0 && !Begin()) return;
  Move(HorizontalStep());
  if (Acts(input->submit())) {
    ClickEntry(Current());
  } else if (Acts(input->cancel())) {
    ClickEntry(cancel);
  }
}

}  // namespace game
