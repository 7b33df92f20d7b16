/*
 * Lets the player type, store and delete notes on an actor. AddNoteUI makes a row stamped with the
 * story time and keeps it in a temporary list; a row's AddToNote and DeleteFromNote send events
 * that carry the row, and the panel's handlers act on it. Confirming copies the text into a new
 * NoteElement on the Note and destroys the typed row. RefreshNoteElement then rebuilds the stored
 * rows from the Note and puts those still being typed after them, so the Note, not the rows, holds
 * what is stored.
 */
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/util.h"
#include "game/naming/level_names.h"
#include "game/naming/notes/note.h"
#include "game/naming/notes/note_element_ui.h"
#include "game/naming/notes/note_panel_controller.h"
#include "game/naming/panel_parts.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

/// The person's name as pinned on them; one who has none yet is "someone" rather than a missing text.
std::string TitleOf(const Actor* actor) {
  const std::string name = actor ? actor->GetNameString() : std::string(LocalizationManager::kUndefined);
  if (name != LocalizationManager::kUndefined) return name;
  const LocalizationManager* texts = LocalizationManager::Instance();
  return texts ? texts->GetText("NoteUnnamed") : name;
}

}  // namespace

namespace {

constexpr float kRowGap = 20;

}  // namespace

std::shared_ptr<NoteElement> Note::GetNoteElement(int index) const { return engine::At(m_NoteElementList, index); }

Actor* Note::GetActor() const { return engine::At(LevelActors(), NoteIndex); }

void NoteElementUI::Describe(engine::Type<NoteElementUI>& type) {
  type.Field("NoteConfirmBtn", &NoteElementUI::NoteConfirmBtn)
      .Field("NoteInput", &NoteElementUI::NoteInput)
      .Field("TimeText", &NoteElementUI::TimeText)
      .Field("ContentText", &NoteElementUI::ContentText)
      .Field("BGImage", &NoteElementUI::BGImage)
      .Method("AddToNote", &NoteElementUI::AddToNote)
      .Method("DeleteFromNote", &NoteElementUI::DeleteFromNote)
      .Method("ActiveInputField", &NoteElementUI::ActiveInputField);
}

// The row shares the Note's element rather than copying it, which is what lets DeleteNoteElement
// find it by pointer; two notes with equal text stay distinct.
void NoteElementUI::SetData(std::shared_ptr<NoteElement> element) {
  m_data = std::move(element);
  ShowContent();
}

void NoteElementUI::SetCurrentState(NoteElementState state) {
  m_CurrentState = state;
  const bool typing = state == NoteElementState::NoteElementState_Ready;
  if (BGImage) BGImage->color = typing ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{};
  engine::SetActive(NoteInput.Get(), typing);
  engine::SetActive(NoteConfirmBtn.Get(), typing);
  engine::SetActive(ContentText.Get(), !typing);
  ShowContent();
}

void NoteElementUI::ShowContent() {
  // A row being typed has no element yet, so the time that AddNoteUI wrote on its label survives
  // later state changes.
  if (!m_data) return;
  if (TimeText) TimeText->SetText(m_data->m_Time);
  if (ContentText) ContentText->SetText(m_data->m_strContent);
}

// The row doesn't touch the Note itself; it puts its own object in the event, and the listening
// panel does the work.
void NoteElementUI::Announce(const char* event_id) {
  UIEvent event(event_id);
  event.arguments[kRowArgument] = engine::Value(&object());
  Dispatch(event);
}

void NoteElementUI::AddToNote() { Announce(UIEvent::EVENT_ID_UI_ADD_NOTE); }

void NoteElementUI::DeleteFromNote() { Announce(UIEvent::EVENT_ID_UI_DELETE_NOTE); }

void NoteElementUI::ActiveInputField() {
  if (NoteInput) NoteInput->Focus();
}

std::string NoteElementUI::GetInputContentText() const { return NoteInput ? NoteInput->GetText() : std::string(); }

std::string NoteElementUI::GetTimeText() const { return TimeText ? TimeText->GetText() : std::string(); }

void NotePanelController::Describe(engine::Type<NotePanelController>& type) {
  type.Base<ModalPanel>()
      .Field("AddNoteBtn", &NotePanelController::AddNoteBtn)
      .Field("ActorNameTxt", &NotePanelController::ActorNameTxt)
      .Field("NoteElementListRoot", &NotePanelController::NoteElementListRoot)
      .Field("RowTemplate", &NotePanelController::RowTemplate)
      .Method("AddNoteUI", &NotePanelController::AddNoteUI)
      .Method("OnAddNote", &NotePanelController::OnAddNote)
      .Method("OnDeleteNote", &NotePanelController::OnDeleteNote)
      .Method("RefreshNoteElement", &NotePanelController::RefreshNoteElement);
}

void NotePanelController::OnEnable() {
  CreateModalPanel();
  // Handlers are given by name, so these strings must match the ones in Describe.
  Listen(*this, UIEvent::EVENT_ID_UI_ADD_NOTE, "OnAddNote");
  Listen(*this, UIEvent::EVENT_ID_UI_DELETE_NOTE, "OnDeleteNote");
}

void NotePanelController::OnDisable() {
  DeleteModalPanel();
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveEventListener(UIEvent::EVENT_ID_UI_ADD_NOTE, &object());
    bus->RemoveEventListener(UIEvent::EVENT_ID_UI_DELETE_NOTE, &object());
  }
  DropTypedRows();
}

void NotePanelController::SetData(Note& note) {
  m_NoteData = &note;
  m_TempNoteElementUIList.clear();
  const Actor* actor = note.GetActor();
  if (ActorNameTxt) ActorNameTxt->SetText(TitleOf(actor));
  RefreshNoteElement();
}

NoteElementUI* NotePanelController::NewRow() {
  if (!NoteElementListRoot || !RowTemplate) return nullptr;
  engine::SceneObject* row = engine::Instantiate(RowTemplate, NoteElementListRoot);
  return row ? row->Get<NoteElementUI>() : nullptr;
}

void NotePanelController::RefreshNoteElement() {
  if (NoteElementListRoot) {
    // Typed rows must outlive the rebuild, so children are first detached, and the loop after this
    // one destroys just the rows of stored notes. Detaching also takes the old rows out of the
    // child count that PlaceAddButton uses. The loop walks a copy because SetParent changes the
    // child list.
    for (engine::SceneObject* child : std::vector(NoteElementListRoot->Children())) child->SetParent(nullptr);
  }
  for (NoteElementUI* row : m_NoteElementUIList) {
    if (row) engine::DestroyNow(&row->object());
  }
  m_NoteElementUIList.clear();
  if (!NoteElementListRoot || !RowTemplate) return;
  if (m_NoteData) {
    for (const std::shared_ptr<NoteElement>& element : m_NoteData->m_NoteElementList) {
      NoteElementUI* row = NewRow();
      if (!row) continue;
      row->SetData(element);
      row->SetCurrentState(NoteElementState::NoteElementState_Added);
      m_NoteElementUIList.emplace_back(row);
    }
  }
  // Parenting these again after the stored rows puts them at the end, in the order they were
  // begun.
  for (NoteElementUI* row : m_TempNoteElementUIList) {
    if (!row) continue;
    row->object().SetParent(NoteElementListRoot);
    row->SetCurrentState(NoteElementState::NoteElementState_Ready);
  }
  PlaceAddButton();
}

// The last row's height stands for all rows: with three rows, a last one 60 high and the root at y
// = -100, the button goes to -100 - (60 + 20) * 3 = -340. With no rows it sits at the root's own
// y.
void NotePanelController::PlaceAddButton() {
  if (!AddNoteBtn || !NoteElementListRoot) return;
  const int count = NoteElementListRoot->ChildCount();
  const float row = count > 0 ? SizeOf(NoteElementListRoot->Child(count - 1)).y : 0;
  const auto* root = NoteElementListRoot->Get<engine::Frame>();
  const float top = root ? root->AnchoredPosition().y : NoteElementListRoot->LocalPosition().y;
  if (auto* frame = AddNoteBtn->Get<engine::Frame>())
    frame->SetAnchoredPosition({0, top - (row + kRowGap) * static_cast<float>(count)});
}

void NotePanelController::AddNoteUI() {
  NoteElementUI* row = NewRow();
  if (!row) return;
  // The time is taken when the row begins, not when it is confirmed, and OnAddNote later reads it
  // back from the label. Without a timeline manager it is time 0.
  const TimelineManager* timelines = TimelineManager::GetInstance();
  if (row->TimeText)
    row->TimeText->SetText(Corvane::Util::GetCurrentTimeString(timelines ? timelines->GetCurrentTime() : 0));
  row->SetCurrentState(NoteElementState::NoteElementState_Ready);
  row->ActiveInputField();
  m_TempNoteElementUIList.emplace_back(row);
  PlaceAddButton();
}

namespace {

NoteElementUI* RowOf(const UIEvent& evt) {
  const auto found = evt.arguments.find(NoteElementUI::kRowArgument);
  if (found == evt.arguments.end()) return nullptr;
  auto* object = dynamic_cast<engine::SceneObject*>(found->second.AsObject());
  return object ? object->Get<NoteElementUI>() : nullptr;
}

}  // namespace

void NotePanelController::OnAddNote(const UIEvent& evt) {
  NoteElementUI* row = RowOf(evt);
  // A row must still be in the typing state to be stored, so confirming a stored row adds nothing.
  // Empty text is stored like any other. The texts are copied before DropTypedRow, which destroys
  // the row they come from.
  if (row && row->m_CurrentState == NoteElementState::NoteElementState_Ready && m_NoteData) {
    auto element = std::make_shared<NoteElement>();
    element->m_Time = row->GetTimeText();
    element->m_strContent = row->GetInputContentText();
    m_NoteData->AddNoteElement(std::move(element));
    DropTypedRow(*row);
  }
  RefreshNoteElement();
}

void NotePanelController::OnDeleteNote(const UIEvent& evt) {
  NoteElementUI* row = RowOf(evt);
  // A stored note goes by erasing its element, and the refresh below removes its row; a typed row
  // has no element and is destroyed directly.
  if (row && row->m_CurrentState == NoteElementState::NoteElementState_Added && m_NoteData) {
    m_NoteData->DeleteNoteElement(row->m_data);
  } else if (row && row->m_CurrentState == NoteElementState::NoteElementState_Ready) {
    DropTypedRow(*row);
  }
  RefreshNoteElement();
}

// Takes the row off the list before destroying it, and clears out dead entries along the way. The
// reference dangles afterwards, so callers mustn't use it again.
void NotePanelController::DropTypedRow(NoteElementUI& row) {
  std::erase_if(m_TempNoteElementUIList,
                [&row](const engine::Ref<NoteElementUI>& kept) { return !kept || kept.Get() == &row; });
  row.object().SetParent(nullptr);
  engine::DestroyNow(&row.object());
}

void NotePanelController::DropTypedRows() {
  // Walks a copy, since DropTypedRow erases from the list during the loop.
  for (NoteElementUI* row : std::vector(m_TempNoteElementUIList.begin(), m_TempNoteElementUIList.end())) {
    if (row) DropTypedRow(*row);
  }
  m_TempNoteElementUIList.clear();
}

}  // namespace game
