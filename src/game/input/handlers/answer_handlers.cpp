/*
 * Lets a keyboard or pad work the answer panel and the name chooser by sending their controls the
 * clicks a pointer would give. Both move an index through a list of entries, and OnPush resets
 * that index. Submitting a line in the panel stores it as GameMgr's CurrentAnswer, and the chooser
 * reads the line's key index from there to start on the matching row.
 */
#include "game/input/handlers/answer_handlers.h"

#include <cmath>

#include "engine/core/lists.h"
#include "game/framework/game_mgr.h"
#include "game/input/handlers/entry_actions.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/chooser/answer_name_ui.h"

namespace game {

void Input_AnswerPanel::OnPush() {
  current = -1;
  delay = 0;
  shown_ = nullptr;
  // Forgets the line chosen at an earlier showing.
  if (GameMgr* level = GameMgr::GetInstance()) level->CurrentAnswer = nullptr;
}

void Input_AnswerPanel::ListEntries() {
  // The list is built once and then kept. Inactive lines are left out, and the buttons come last:
  // three active lines put cancel at 3 and confirm at 4, the order that Step counts on.
  if (!entries_.empty()) return;
  if (const GameMgr* level = GameMgr::GetInstance()) {
    for (AnswerUI* line : level->AnswerUIList) {
      if (line && line->object().IsActive()) entries_.emplace_back(&line->object());
    }
  }
  entries_.push_back(cancel);
  entries_.push_back(confirm);
}

int Input_AnswerPanel::Step() const {
  const int vertical = VerticalStep();
  if (vertical != 0) return vertical;
  // Sideways only crosses between the two buttons, which stand side by side below the lines.
  const int sideways = HorizontalStep(0.15f);
  engine::SceneObject* now = Current();
  if (now && now == cancel.Get() && sideways > 0) return 1;
  if (now && now == confirm.Get() && sideways < 0) return -1;
  return 0;
}

void Input_AnswerPanel::ReadDevice() {
  ListEntries();
  if (!Begin()) return;
  Move(Step());
  // Read after the move, so a press acts on the entry just reached.
  engine::SceneObject* now = Current();
  AnswerUI* line = now ? now->Get<AnswerUI>() : nullptr;
  if (Acts(input->submit())) {
    // Stored before the click, so that whatever the click opens finds the line in place.
    if (GameMgr* level = GameMgr::GetInstance(); level && line) level->CurrentAnswer = line;
    ClickEntry(now);
  } else if (line && Acts(input->delete_())) {
    ClickEntry(now->Find("ClearBtn"));
  } else if (Acts(input->cancel())) {
    engine::Select(cancel);
    ClickEntry(cancel);
  }
}

void Input_AnswerChooseName::OnPush() {
  shown_ = nullptr;
  current = -1;
  delay = -0.2f;
}

void Input_AnswerChooseName::SetRows(const std::vector<engine::Ref<AnswerNameUI>>& rows) {
  entries_.clear();
  // A null row still takes its place, because the key index is used as a position in this list.
  for (AnswerNameUI* row : rows) entries_.emplace_back(row ? &row->object() : nullptr);
}

void Input_AnswerChooseName::ReadDevice() {
  if (current < 0) {
    const GameMgr* level = GameMgr::GetInstance();
    const AnswerUI* answer = level ? level->CurrentAnswer.Get() : nullptr;
    const int key = answer ? answer->CurrentKeyIndex : -1;
    // With no answer, or a key outside the list, it starts on the first row.
    current = engine::InRange(entries_, key) ? key : 0;
    if (!Begin()) return;
    ShowCurrent();
  }
  Move(VerticalStep());
  if (Acts(input->submit())) {
    ClickEntry(Current());
  } else if (Acts(input->cancel() || input->delete_(), 0.1f)) {
    ClickEntry(close);
  }
}

}  // namespace game
