/*
 * Drives the first active one of six answer panels, sought in order of kind on each read. A
 * panel's entries hold its name frames and then its buttons, so an index below the number of
 * frames means a frame and a higher one a button. A read builds the entries if there are none,
 * takes over the index kept by the panel's own component, moves, and then acts on the current
 * entry. Each panel has its own `current`, while `shown_` is shared by all six.
 */
#include "game/input/handlers/input_speical_answer.h"

#include "engine/ui/button.h"
#include "game/input/handlers/entry_actions.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/naming/special/sp_answer_panel_dlc_base.h"

namespace game {

namespace {

constexpr int kFramelessKind = 3;

// A name frame has flags of its own besides the hover look, so both are taken back.
void Unlook(const InputModule::Entry& entry) {
  engine::SceneObject* object = entry;
  if (!object) return;
  LeaveEntry(object);
  if (auto* frame = object->Get<NameFrameUI>()) {
    frame->Selected = false;
    frame->Hovered = false;
  }
}

}  // namespace

void Input_SpeicalAnswer::OnPush() {
  for (int kind = 1; kind <= kKinds; ++kind) PanelOfKind(kind).current = -1;
  delay = 0;
}

Input_SpeicalAnswer::Panel& Input_SpeicalAnswer::PanelOfKind(int kind) {
  Panel* panels[] = {&AnswerPanelDLC1, &AnswerPanelDLC2, &AnswerPanelDLC3,
                     &AnswerPanelDLC4, &AnswerPanelDLC5, &AnswerPanelDLC6};
  // A kind out of range lands on the nearest panel: 0 gives the first and 9 the sixth.
  return *panels[std::clamp(kind, 1, kKinds) - 1];
}

void Input_SpeicalAnswer::Refresh_DLC2Objs_List() {
  // The second kind's list is built by processing, which this game never does.
  if (AnswerPanelDLC2.entries.empty()) return;
  ResizeChain(AnswerPanelDLC2);
}

// A null frame still takes a place, which keeps the indexes of `entries` and `nameframes` equal.
// With 3 frames, cancel is 3, next 4 and submit 5; in the third kind submit is 4. Submit must stay
// last, because GoToNextPanel counts on it.
bool Input_SpeicalAnswer::ResizeChain(Panel& panel) {
  panel.entries.clear();
  for (NameFrameUI* frame : panel.nameframes) panel.entries.emplace_back(frame ? &frame->object() : nullptr);
  panel.entries.push_back(panel.cancel);
  if (&panel != &AnswerPanelDLC3) panel.entries.push_back(panel.next);
  panel.entries.push_back(panel.submit);
  return !panel.entries.empty();
}

void Input_SpeicalAnswer::Refresh_DLC3Objs_List() {
  Panel& panel = AnswerPanelDLC3;
  ResizeChain(panel);
  FollowPanel(panel);
  ShowCurrent(panel);
}

void Input_SpeicalAnswer::FollowPanel(Panel& panel) {
  const auto* owner = panel.object ? panel.object->Get<SpAnswerPanelDLCBase>() : nullptr;
  if (!owner) return;
  const int index = owner->currentBtnIndex;
  // Only an index that names a frame is taken over; -1 or one past the frames leaves `current` as
  // it is.
  if (index >= 0 && index != panel.current && index < static_cast<int>(panel.nameframes.size())) panel.current = index;
}

void Input_SpeicalAnswer::ShowCurrent(const Panel& panel) {
  engine::SceneObject* now = engine::At(panel.entries, panel.current);
  if (!now || now == shown_.Get()) return;
  Unlook(shown_);
  HoverEntry(now);
  engine::Select(now);
  shown_ = now;
}

void Input_SpeicalAnswer::ReadDevice() {
  for (int kind = 1; kind <= kKinds; ++kind) {
    Panel& panel = PanelOfKind(kind);
    if (!engine::IsActive(panel.object.Get())) continue;
    if (panel.entries.empty()) ResizeChain(panel);
    FollowPanel(panel);
    if (Move(kind)) ShowCurrent(panel);
    Act(kind);
    return;
  }
}

bool Input_SpeicalAnswer::Move(int kind) {
  Panel& panel = PanelOfKind(kind);
  const int vertical = VerticalStep(), horizontal = HorizontalStep();
  const int count = static_cast<int>(panel.entries.size());
  const int frames = static_cast<int>(panel.nameframes.size());
  // Acts comes last in the test, so the delay is spent only when there is a push and something to
  // move among.
  if ((vertical == 0 && horizontal == 0) || count == 0 || !Acts(true)) return false;
  const int at = std::max(panel.current, 0);
  const auto wrap = [](int index, int size) { return size > 0 ? (index % size + size) % size : 0; };
  const bool on_frame = at < frames;

  // The chain panels grow and shrink from one of their frames, sideways.
  if ((kind == 2 || kind == 3) && on_frame && horizontal != 0) {
    NameFrameUI* frame = panel.nameframes[static_cast<std::size_t>(at)].Get();
    if (!frame) return false;
    // Right asks for another frame while there are at most 4, and left removes one while there is
    // more than 1. Both return false, since `current` is not moved here.
    if (horizontal > 0 && frames <= 4) frame->OnClickAddBtn();
    if (horizontal < 0 && frames > 1) frame->OnClickDeleteBtn();
    return false;
  }
  if (!on_frame && horizontal != 0) {
    // On the buttons, sideways steps through them and wraps round.
    panel.current = frames + wrap(at - frames + horizontal, count - frames);
  } else if (kind == 1 && on_frame) {
    // Two columns: sideways changes column, up and down a row.
    const int step = horizontal != 0 ? (at % 2 == 0 ? 1 : -1) : 2 * vertical;
    const int to = at + step;
    // Leaving the frames wraps over the whole list. With 4 frames and 7 entries, down from 2 gives
    // 4, the first button, and up from 0 gives -2, which wraps to 5.
    panel.current = to >= 0 && to < frames ? to : wrap(to, count);
  } else {
    panel.current = wrap(at + (vertical != 0 ? vertical : horizontal), count);
  }
  return true;
}

// At most one branch runs, in the order submit, delete, tab, cancel. A move in the same frame has
// just reset the delay, so nothing is clicked until a later frame.
void Input_SpeicalAnswer::Act(int kind) {
  Panel& panel = PanelOfKind(kind);
  engine::SceneObject* now = engine::At(panel.entries, panel.current);
  if (now && Acts(input->submit())) {
    ClickEntry(now);
    if (now == panel.next.Get()) GoToNextPanel(kind);
  } else if (kind != 2 && kind != kFramelessKind && Acts(input->delete_())) {
    // The two chain panels grow and shrink by pad instead; their names are cleared by pointer.
    if (auto* frame = now ? now->Get<NameFrameUI>() : nullptr; frame && engine::IsActive(now->Find("ClearBtn"))) {
      frame->OnClickClearBtn();
    }
  } else if (kind != kFramelessKind && Acts(input->tab())) {
    ClickEntry(panel.next);
  } else if (Acts(input->cancel())) {
    ClickEntry(panel.cancel);
    engine::Select(nullptr);
  }
}

void Input_SpeicalAnswer::GoToNextPanel(int kind) {
  // The first two kinds lead to each other, 4 to 5, 5 to 6 and 6 back to 4; the third stays where
  // it is.
  const int next = kind == 1 ? 2 : kind == 2 ? 1 : kind >= 4 ? (kind == 6 ? 4 : kind + 1) : kind;
  Panel& panel = PanelOfKind(next);
  // This is the submit button, as with 7 entries index 6. A panel whose entries are not built yet
  // gets -1.
  panel.current = static_cast<int>(panel.entries.size()) - 1;
}

}  // namespace game
