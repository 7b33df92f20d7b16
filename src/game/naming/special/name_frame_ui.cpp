/*
 * Runs one answer slot: it holds the chosen key, shows the text for it, and lights up and offers
 * its buttons while selected or hovered. The first enable looks up the panels around the slot,
 * sets the starting state and places the buttons. Clicks leave as UI events carrying the question
 * and slot index, while a choice comes in through SetFlag. The setters redraw at once, and
 * AfterFrame catches flags that were written directly.
 */
#include "game/naming/special/name_frame_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/pointer/cursor_manager.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/special/sp_answer_panel_dlc_base.h"
#include "game/naming/special/special_answer_panel_controller.h"

namespace game {

namespace {

constexpr float kClearButtonSide = 48;
constexpr float kAddButtonX = 31;
constexpr float kDeleteButtonX = -226;

std::string Localized(const std::string& key) {
  const LocalizationManager* localization = LocalizationManager::Instance();
  return localization ? localization->GetText(key) : std::string();
}

}  // namespace

void NameFrameUI::Describe(engine::Type<NameFrameUI>& type) {
  type.Field("Index", &NameFrameUI::Index)
      .Field("QuestionIndex", &NameFrameUI::QuestionIndex)
      .Field("CurrentKeyIndex", &NameFrameUI::CurrentKeyIndex)
      .Field("Flagged", &NameFrameUI::Flagged)
      .Field("SelectedBKG", &NameFrameUI::SelectedBKG)
      .Field("UnSelectedBKG", &NameFrameUI::UnSelectedBKG)
      .Field("ClearBtn", &NameFrameUI::ClearBtn)
      .Field("NameText", &NameFrameUI::NameText)
      .Field("AddBtn", &NameFrameUI::AddBtn)
      .Field("DeleteBtn", &NameFrameUI::DeleteBtn)
      .Field("Inited", &NameFrameUI::Inited)
      .Property("Selected", &NameFrameUI::GetSelected, &NameFrameUI::SetSelected)
      .Property("Hovered", &NameFrameUI::GetHovered, &NameFrameUI::SetHovered)
      .Property("Type", &NameFrameUI::GetType, &NameFrameUI::SetType)
      .Property("Label", &NameFrameUI::GetLabel, &NameFrameUI::SetLabel)
      .Property("MaxCount", &NameFrameUI::GetMaxCount, &NameFrameUI::SetMaxCount)
      .Property("CurrentCount", &NameFrameUI::GetCurrentCount, &NameFrameUI::SetCurrentCount)
      .Method("Init", &NameFrameUI::Init)
      .Method("SetName", &NameFrameUI::SetName)
      .Method("RefreshUI", &NameFrameUI::RefreshUI)
      .Method("OnClickClearBtn", &NameFrameUI::OnClickClearBtn)
      .Method("OnClickAddBtn", &NameFrameUI::OnClickAddBtn)
      .Method("OnClickDeleteBtn", &NameFrameUI::OnClickDeleteBtn);
}

// Enabling can happen many times, but the lookups and the button layout are done only on the
// first.
void NameFrameUI::OnEnable() {
  if (!looked_up_) FirstActive();
}

// The DLC panel is sought on the direct parent only. In a slot placed deeper `specialDLC2` stays
// null, and hovering then changes just the slot itself.
void NameFrameUI::FirstActive() {
  looked_up_ = true;
  Init();
  special = engine::FindComponent<SpecialAnswerPanelController>();
  engine::SceneObject* parent = object().Parent();
  specialDLC2 = parent ? parent->Get<SpAnswerPanelDLCBase>() : nullptr;
  Shape();
}

void NameFrameUI::Shape() {
  if (auto* clear = ClearBtn ? ClearBtn->Get<engine::Frame>() : nullptr) {
    const float old_width = clear->Width();
    clear->SetSize({kClearButtonSide, kClearButtonSide});
    clear->object().SetLocalScale(engine::Vec3(1));
    engine::Vec3 at = clear->object().LocalPosition();
    // Moves the button by the change in width: one that was 30 wide shifts by 18. The width has to
    // be read before SetSize.
    at.x += kClearButtonSide - old_width;
    clear->object().SetLocalPosition(at);
  }
  // Either button may be missing from a slot, so each is checked before its frame is asked for.
  // Only x is replaced; the height set in the content stays.
  for (const auto& [button, x] : {std::pair{AddBtn.Get(), kAddButtonX}, std::pair{DeleteBtn.Get(), kDeleteButtonX}}) {
    auto* frame = button ? button->Get<engine::Frame>() : nullptr;
    if (!frame) continue;
    engine::Vec2 at = frame->AnchoredPosition();
    at.x = x;
    frame->SetAnchoredPosition(at);
  }
}

void NameFrameUI::AfterFrame() {
  // The gamepad handler writes the two flags without the setters.
  if (Selected != shown_selected_ || Hovered != shown_hovered_) RefreshUI();
}

// Runs once. If a panel has already called Init and then SetFlag before the slot is first enabled,
// the call from FirstActive returns at once and the chosen key survives.
void NameFrameUI::Init() {
  if (Inited) return;
  SetSelected(false);
  SetHovered(false);
  SetFlag(false, -1);
  Inited = true;
}

// Clearing ignores `keyIndex` and stores -1, the value BuildAnswerKeyString writes as an empty
// slot. Setting stores the key even when ShowKey finds no text for it. Type and label should be
// set beforehand, because the text is composed here and isn't redone when they change.
void NameFrameUI::SetFlag(bool flag, int keyIndex, const std::string& /*keyString*/) {
  Flagged = flag;
  if (!flag) {
    CurrentKeyIndex = -1;
    engine::SetActive(ClearBtn.Get(), false);
    SetName("");
    return;
  }
  CurrentKeyIndex = keyIndex;
  if (type_ != ENameFrameType::eNameFrameType_Label) engine::SetActive(ClearBtn.Get(), true);
  ShowKey(keyIndex);
}

// For all three types the key must be a place in the level's list of name flags, even where the
// text comes from the localization. A key outside the list, or a null flag for a normal slot,
// leaves the old text standing.
void NameFrameUI::ShowKey(int key) {
  const std::vector<engine::Ref<InteractDragController>> flags = LevelNameFlags();
  if (key < 0 || key >= static_cast<int>(flags.size())) return;
  switch (type_) {
    case ENameFrameType::eNameFrameType_Label:
      return SetName(Localized(LevelTextKey(label_, LevelNumber(), key)));
    case ENameFrameType::eNameFrameType_Alias:
      return SetName(Localized(LevelTextKey("Alias", LevelNumber(), key)));
    case ENameFrameType::eNameFrameType_Normal:
      if (const InteractDragController* name_flag = flags[static_cast<std::size_t>(key)]) SetName(name_flag->GetName());
      return;
  }
}

void NameFrameUI::SetName(const std::string& strName) {
  if (NameText) NameText->SetText(strName);
}

void NameFrameUI::SetSelected(bool selected) {
  Selected = selected;
  RefreshUI();
}

void NameFrameUI::SetHovered(bool hovered) {
  Hovered = hovered;
  RefreshUI();
}

// A caption loses its buttons and its cursor component. Going back to another type only stores the
// type: the cursor stays disabled until something else enables it.
void NameFrameUI::SetType(ENameFrameType type) {
  type_ = type;
  if (type != ENameFrameType::eNameFrameType_Label) return;
  engine::SetActive(AddBtn.Get(), false);
  engine::SetActive(DeleteBtn.Get(), false);
  engine::SetActive(ClearBtn.Get(), false);
  if (auto* cursor = Get<MouseCursorUI>()) cursor->SetEnabled(false);
}

void NameFrameUI::RefreshUI() {
  // Noted before the early return, so that AfterFrame sees no difference and doesn't redraw a
  // caption every frame.
  shown_selected_ = Selected;
  shown_hovered_ = Hovered;
  if (type_ == ENameFrameType::eNameFrameType_Label) {
    engine::SetActive(AddBtn.Get(), false);
    return;
  }
  const bool lit = Selected || Hovered;
  engine::SetActive(SelectedBKG.Get(), lit);
  engine::SetActive(UnSelectedBKG.Get(), !lit);
  // Reads the state set two lines above, so the order matters. A slot without a selected
  // background never offers the add and delete buttons. With 1 slot of at most 3 only add shows,
  // with 3 of 3 only delete. The count setters don't redraw, so call RefreshUI after changing
  // them.
  const bool buttons = SelectedBKG && SelectedBKG->IsActiveSelf() && lit;
  engine::SetActive(AddBtn.Get(), buttons && current_count_ < max_count_);
  engine::SetActive(DeleteBtn.Get(), buttons && current_count_ > 1);
}

// Only a left click whose press began on this very object counts; a press that started elsewhere
// and ended here is ignored.
void NameFrameUI::Click(const engine::PointerEvent& event) {
  if (type_ == ENameFrameType::eNameFrameType_Label || event.button != engine::MouseButton::Left) return;
  if (event.pressed.Get() != &object()) return;
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, QuestionIndex, Index));
}

void NameFrameUI::HoverEnter(const engine::PointerEvent& /*event*/) {
  if (type_ == ENameFrameType::eNameFrameType_Label) return;
  if (specialDLC2) {
    specialDLC2->currentBtnIndex = Index;
    // The base panel logs an error for a null list and hovers nothing, so SetHovered below lights
    // this slot whatever the panel does.
    specialDLC2->RefreshDLC_Focus(nullptr, Index);
  }
  SetHovered(true);
}

void NameFrameUI::HoverExit(const engine::PointerEvent& /*event*/) {
  if (type_ == ENameFrameType::eNameFrameType_Label) return;
  if (specialDLC2) specialDLC2->currentBtnIndex = -1;
  SetHovered(false);
}

void NameFrameUI::OnClickClearBtn() {
  // Cleared before the event goes out, so listeners already find the slot empty.
  SetFlag(false, -1);
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_FLAG_NAME));
}

void NameFrameUI::OnClickAddBtn() {
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_ADD_NAME_FRAME, QuestionIndex, Index));
  // Comes after the dispatch, so that slots added by a listener during it are there when the list
  // is refreshed.
  if (special) special->Refresh_DLC_Objs_List();
}

void NameFrameUI::OnClickDeleteBtn() {
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME, QuestionIndex, Index));
  if (special) special->Refresh_DLC_Objs_List();
}

}  // namespace game
