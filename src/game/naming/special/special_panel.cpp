/*
 * Runs the answer slots of the special panels and keeps them in step with a stored string of two
 * characters per slot. Starting a panel builds its slots and then fills them from that string. A
 * click locks one slot, the next chosen name goes into it, and the whole string is rebuilt from
 * FrameList and stored. Fixed-slot panels place their rows once and accept only a string of
 * matching length, while chains add or remove slots to fit the string and lay themselves out again
 * after each change.
 */
#include "game/naming/special/special_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/frame.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/naming/panel_parts.h"
#include "game/screens/ui_root.h"

namespace game {

// Special panels.

void SpecialPanel::Describe(engine::Type<SpecialPanel>& type) {
  // The handler names are the strings that OnEnable passes to Listen, so a rename has to be made
  // in both places.
  type.Base<SpAnswerPanelDLCBase>()
      .Field("FrameList", &SpecialPanel::FrameList)
      .Field("fGapY", &SpecialPanel::fGapY)
      .Field("fStartX", &SpecialPanel::fStartX)
      .Field("fStartY", &SpecialPanel::fStartY)
      .Field("CurrentLockFrame", &SpecialPanel::CurrentLockFrame)
      .Method("WriteSaveData", &SpecialPanel::WriteSaveData)
      .Method("OnAnswerUIClick", &SpecialPanel::OnAnswerUIClick)
      .Method("OnChooseNameUI", &SpecialPanel::OnChooseNameUI)
      .Method("OnFlagAnswerName", &SpecialPanel::OnFlagAnswerName);
}

// The slots have to exist before the read, which compares the string with FrameList or grows the
// list from it.
void SpecialPanel::OnStart() {
  Init();
  ReadSaveData();
}

void SpecialPanel::OnEnable() {
  Listen(*this, UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, "OnAnswerUIClick");
  Listen(*this, UIEvent::EVENT_ID_UI_CHOOSE_NAME, "OnChooseNameUI");
  ListenMore();
  Listen(*this, UIEvent::EVENT_ID_UI_FLAG_NAME, "OnFlagAnswerName");
}

// Mirrors OnEnable event for event; one missing here would still reach the panel while it is
// hidden.
void SpecialPanel::OnDisable() {
  StopListening(*this, UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM);
  StopListening(*this, UIEvent::EVENT_ID_UI_CHOOSE_NAME);
  StopListeningMore();
  StopListening(*this, UIEvent::EVENT_ID_UI_FLAG_NAME);
}

// The caller's list is ignored, so the focus always moves over the panel's own slots.
void SpecialPanel::RefreshDLC_Focus(const Frames* /*nameFlags*/, int index) {
  SpAnswerPanelDLCBase::RefreshDLC_Focus(&FrameList, index);
}

// Stores the string without touching the slots; they show it only after a later read.
void SpecialPanel::WriteDataString(const std::string& strData) { WriteSpecialAnswer(traits_.slot, strData); }

void SpecialPanel::WriteSaveData() {
  const std::string answer = BuildAnswerKeyString(FrameList);
  WriteSpecialAnswer(traits_.slot, answer);
  engine::LogInfo("{}{}", traits_.write_log, answer);
}

// Slots are matched by Index, not by place, and all others lose their selection. If no slot in
// FrameList has the clicked number, the lock stays where it was.
void SpecialPanel::OnAnswerUIClick(const UIEvent& evt) {
  if (evt.myCustomEventVar1 != question_index_) return;
  if (UIRoot* root = UIRoot::GetInstance()) root->OnShowAnswerChooseNamePanel(traits_.chooser);
  for (NameFrameUI* frame : FrameList) {
    if (!frame) continue;
    const bool chosen = frame->Index == evt.myCustomEventVar2;
    frame->SetSelected(chosen);
    if (chosen) CurrentLockFrame = frame;
  }
}

// The key goes to the slot locked by the last click; without one the choice is dropped.
void SpecialPanel::OnChooseNameUI(const UIEvent& evt) {
  if (!CurrentLockFrame) return;
  const int key = evt.myCustomEventVar1;
  if (traits_.unique_keys) {
    const auto holder = std::find_if(FrameList.begin(), FrameList.end(), [key](const engine::Ref<NameFrameUI>& frame) {
      return frame && frame->CurrentKeyIndex == key;
    });
    // The old holder is emptied before the locked slot is filled. The other way round, the search
    // could find the slot just filled and clear it. Choosing the key a slot already has clears and
    // refills that slot.
    if (holder != FrameList.end()) (*holder)->SetFlag(false, -1);
  }
  CurrentLockFrame->SetFlag(true, key);
  WriteSaveData();
}

// Changes no slot itself, but stores what the slots hold now.
void SpecialPanel::OnFlagAnswerName(const UIEvent& /*evt*/) { WriteSaveData(); }

// Null when there is no template or its copy has no NameFrameUI, so callers have to test the
// result. The question number is taken as it stands at this moment.
NameFrameUI* SpecialPanel::MakeSlot(int index) {
  engine::SceneObject* copy = NameFramePrefab ? engine::Instantiate(NameFramePrefab.Get(), &object()) : nullptr;
  NameFrameUI* frame = copy ? copy->Get<NameFrameUI>() : nullptr;
  if (!frame) return nullptr;
  frame->Init();
  frame->Index = index;
  frame->QuestionIndex = question_index_;
  return frame;
}

void SpecialPanel::ApplyFields(const std::string& answer) {
  const int fields = AnswerKeyFieldCount(answer);
  // Stops at the shorter of the two: four slots and three fields fill slots 0 to 2 and leave slot
  // 3 alone.
  for (int k = 0; k < static_cast<int>(FrameList.size()) && k < fields; ++k) {
    NameFrameUI* frame = FrameList[static_cast<std::size_t>(k)];
    if (!frame) continue;
    const std::string_view field = AnswerKeyField(answer, k);
    const std::optional<int> value = ParseAnswerKeyField(field);
    // A field that can't be read costs only its own slot, which keeps its former key; the
    // remaining fields are still applied.
    if (!value) {
      engine::LogInfo("SaveDataString Parse int string fail:{}", field);
      continue;
    }
    frame->CurrentKeyIndex = *value;
    // A negative value means an empty slot, the same -1 that clearing uses, while 0 is a real key.
    frame->SetFlag(*value >= 0, *value);
  }
}

float SpecialPanel::PanelWidth() const { return SizeOf(&object()).x; }

// Fixed-slot panels.

void FixedSlotPanel::Describe(engine::Type<FixedSlotPanel>& type) {
  type.Base<SpecialPanel>().Field("ConnectTextPrefab", &FixedSlotPanel::ConnectTextPrefab);
}

void FixedSlotPanel::RefreshDLC_Focus(const Frames* nameFlags, int index) {
  if (!RowLabel()) return SpecialPanel::RefreshDLC_Focus(nameFlags, index);
  // Answer slots have the odd numbers, since the captions take the even ones and are not in
  // FrameList. Slots 1, 3 and 5 become places 0, 1 and 2. Without labels both columns are in the
  // list and the number is already the place.
  const int place = (index - 1) / 2;
  currentBtnIndex = place;
  SpAnswerPanelDLCBase::RefreshDLC_Focus(&FrameList, place);
}

void FixedSlotPanel::Init() {
  // Without a template Inited stays false, so a later call can still build the panel.
  if (Inited || !NameFramePrefab) return;
  if (!ConnectTextPrefab && NeedsConnectText()) engine::LogWarning("{} has no connecting text", object().name);
  const char* label = RowLabel();
  const float width = PanelWidth();
  engine::Vec2 at{fStartX, fStartY};
  const int count = SlotCount();
  for (int i = 0; i < count; ++i) {
    NameFrameUI* frame = MakeSlot(i);
    if (!frame) continue;
    const bool left = i % 2 == 0;
    // Only answer slots enter FrameList, and that sets the length of the stored string: eight
    // slots make 16 characters without labels, but 8 with them, as the four captions are left out.
    if (!label) {
      FrameList.emplace_back(frame);
    } else if (left) {
      frame->SetType(ENameFrameType::eNameFrameType_Label);
      frame->SetLabel(label);
      // The caption's key is its row: slots 0, 2 and 4 get 0, 1 and 2.
      frame->SetFlag(true, i / 2);
    } else {
      frame->SetType(traits_.answer_type);
      FrameList.emplace_back(frame);
    }
    if (auto* placed = frame->Get<engine::Frame>()) placed->SetAnchoredPosition(at);
    if (left) {
      if (engine::SceneObject* text =
              ConnectTextPrefab ? engine::Instantiate(ConnectTextPrefab.Get(), &object()) : nullptr) {
        if (auto* text_frame = text->Get<engine::Frame>()) {
          // Centred and then moved 8 to the right: a panel 600 wide and a text 40 wide give 288.
          text_frame->SetAnchoredPosition({(width - text_frame->Width()) / 2 + 8, at.y});
        }
        text->SetActive(true);
        ConnectTextGoList.emplace_back(text);
      }
      // The right slot starts 10 left of the middle between fStartX and the panel's right edge:
      // with a width of 600 and fStartX 100 that is 340.
      at.x = width - (width - fStartX) / 2 - 10;
    } else {
      at.x = fStartX;
      // Only the right slot ends a row, so its height sets the distance to the next one.
      at.y -= SizeOf(&frame->object()).y + fGapY;
    }
  }
  Inited = true;
}

// A missing string leaves the slots alone and an empty one clears them. Otherwise the length must
// be exactly two characters per answer slot, 8 for four slots; any other length is logged and
// changes nothing.
void FixedSlotPanel::ReadSaveData() {
  const std::optional<std::string> answer = ReadString();
  if (!answer) {
    engine::LogInfo("{}", traits_.absent_log);
    return;
  }
  engine::LogInfo("{}{}", traits_.read_log, *answer);
  if (answer->empty()) {
    for (NameFrameUI* frame : FrameList) {
      if (frame) frame->SetFlag(false, -1);
    }
    engine::LogInfo("{}", traits_.empty_log);
  } else if (answer->size() == 2 * FrameList.size()) {
    RefreshLayout();
  } else {
    engine::LogInfo("SaveDataString length not Match!");
  }
}

// Moves nothing, since Init has already placed the rows. It reads the string again, so it can also
// be called on its own.
void FixedSlotPanel::RefreshLayout() {
  const std::optional<std::string> answer = ReadString();
  if (answer && !answer->empty()) ApplyFields(*answer);
}

// Chain panels.

void ChainPanel::Describe(engine::Type<ChainPanel>& type) {
  type.Base<SpecialPanel>()
      .Field("ArrowGoList", &ChainPanel::ArrowGoList)
      .Field("MaxCount", &ChainPanel::MaxCount)
      .Field("ArrowPrefab", &ChainPanel::ArrowPrefab)
      .Method("OnAddNameUI", &ChainPanel::OnAddNameUI)
      .Method("OnDeleteNameUI", &ChainPanel::OnDeleteNameUI);
}

void ChainPanel::OnStart() {
  SpecialPanel::OnStart();
  // The question grows with its text.
  if (QuestionText) {
    auto& fitter = QuestionText->object().GetOrAdd<engine::SizeFitter>();
    fitter.fit_width = true;
    fitter.fit_height = true;
  }
}

void ChainPanel::ListenMore() {
  // Both this and StopListeningMore test Grows, so a chain of set length neither adds nor removes
  // these two listeners.
  if (!Grows()) return;
  Listen(*this, UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME, "OnDeleteNameUI");
  Listen(*this, UIEvent::EVENT_ID_UI_ADD_NAME_FRAME, "OnAddNameUI");
}

void ChainPanel::StopListeningMore() {
  if (!Grows()) return;
  StopListening(*this, UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME);
  StopListening(*this, UIEvent::EVENT_ID_UI_ADD_NAME_FRAME);
}

NameFrameUI* ChainPanel::MakeChainSlot(int index) {
  NameFrameUI* frame = MakeSlot(index);
  if (!frame) return nullptr;
  frame->SetMaxCount(MaxCount);
  // For the normal type the slot keeps whatever type its template has.
  if (traits_.answer_type != ENameFrameType::eNameFrameType_Normal) frame->SetType(traits_.answer_type);
  return frame;
}

// Starts with a single slot; ReadSaveData adds the others. The arrows for the longest chain are
// made at once and hidden, four for a MaxCount of 5, so that later changes only show, hide and
// move them.
void ChainPanel::Init() {
  if (Inited || !NameFramePrefab) return;
  if (NameFrameUI* first = MakeChainSlot(0)) {
    FrameList.emplace_back(first);
    if (auto* placed = first->Get<engine::Frame>()) {
      placed->SetAnchoredPosition({(PanelWidth() - placed->Width()) / 2, fStartY});
    }
  }
  for (int k = 0; ArrowPrefab && k < MaxCount - 1; ++k) {
    engine::SceneObject* arrow = engine::Instantiate(ArrowPrefab.Get(), &object());
    if (!arrow) continue;
    arrow->SetActive(false);
    ArrowGoList.emplace_back(arrow);
  }
  RefreshLayout();
  Inited = true;
}

void ChainPanel::RefreshLayout() {
  const float width = PanelWidth();
  const int count = static_cast<int>(FrameList.size());
  std::vector<float> tops;
  std::vector<float> heights;
  float y = fStartY;
  for (int k = 0; k < count; ++k) {
    NameFrameUI* frame = FrameList[static_cast<std::size_t>(k)];
    if (!frame) continue;
    // Clicks, adding and deleting all find a slot by Index, so it must equal the slot's place
    // again after every change to the list.
    frame->Index = k;
    frame->SetCurrentCount(count);
    const engine::Vec2 size = SizeOf(&frame->object());
    if (auto* placed = frame->Get<engine::Frame>()) placed->SetAnchoredPosition({(width - size.x) / 2, y});
    frame->RefreshUI();
    // Kept for the arrows, which sit at the lower edge of the slot above. With fStartY 0, heights
    // of 40 and a gap of 10 the slots stand at 0, -50 and -100, and the first two arrows at -40
    // and -90.
    tops.push_back(y);
    heights.push_back(size.y);
    y -= size.y + fGapY;
  }
  for (int k = 0; k < static_cast<int>(ArrowGoList.size()); ++k) {
    engine::SceneObject* arrow = ArrowGoList[static_cast<std::size_t>(k)];
    if (!arrow) continue;
    // Three slots show arrows 0 and 1. The second test keeps the reads below inside the lists,
    // which get no entry for a null slot.
    const bool shown = k < count - 1 && k < static_cast<int>(tops.size());
    arrow->SetActive(shown);
    if (!shown) continue;
    if (auto* placed = arrow->Get<engine::Frame>()) {
      placed->SetAnchoredPosition(
          {(width - placed->Width()) / 2, tops[static_cast<std::size_t>(k)] - heights[static_cast<std::size_t>(k)]});
    }
  }
}

void ChainPanel::ReadSaveData() {
  // A missing save counts as an empty string here: the slots are cleared, but the chain keeps its
  // length.
  const std::string answer = ReadString().value_or(std::string());
  engine::LogInfo("{}{}", traits_.read_log, answer);
  if (answer.empty()) {
    for (NameFrameUI* frame : FrameList) {
      if (frame) frame->SetFlag(false, -1);
    }
    engine::LogInfo("{}", traits_.empty_log);
    return;
  }
  // With a MaxCount of 5 anything over 10 characters is refused, and the chain stays as it was.
  if (static_cast<int>(answer.size()) > 2 * MaxCount) {
    engine::LogInfo("SaveDataString length not Match!");
    return;
  }
  // A string too short for one field still leaves the chain its one slot, so the question can be answered.
  const int wanted = std::max(AnswerKeyFieldCount(answer), 1);
  while (static_cast<int>(FrameList.size()) > wanted) {
    if (NameFrameUI* last = FrameList.back()) engine::Destroy(&last->object());
    FrameList.pop_back();
  }
  while (NameFramePrefab && static_cast<int>(FrameList.size()) < wanted) {
    NameFrameUI* frame = MakeChainSlot(static_cast<int>(FrameList.size()));
    // A slot that can't be made ends the loop, which would otherwise never reach its length.
    if (!frame) break;
    FrameList.emplace_back(frame);
  }
  // The chain needs its full length before ApplyFields, which fills existing slots and makes none.
  RefreshLayout();
  ApplyFields(answer);
}

void ChainPanel::OnAddNameUI(const UIEvent& evt) {
  const int at = evt.myCustomEventVar2;
  if (evt.myCustomEventVar1 != question_index_ || at < 0 || at >= static_cast<int>(FrameList.size())) return;
  const NameFrameUI* there = FrameList[static_cast<std::size_t>(at)];
  // A slot whose number no longer equals its place is ignored, so an outdated event can't change
  // the wrong part of the chain.
  if (!there || there->Index != at) return;
  NameFrameUI* frame = MakeChainSlot(at + 1);
  if (!frame) return;
  // The new slot goes right below the one clicked: adding at 1 in a chain of three puts it at 2
  // and moves the old slot 2 to 3. Until RefreshLayout renumbers them, both carry the number 2.
  FrameList.insert(FrameList.begin() + at + 1, engine::Ref<NameFrameUI>(frame));
  RefreshLayout();
  WriteSaveData();
}

void ChainPanel::OnDeleteNameUI(const UIEvent& evt) {
  const int at = evt.myCustomEventVar2;
  if (evt.myCustomEventVar1 != question_index_ || at < 0 || at >= static_cast<int>(FrameList.size())) return;
  if (NameFrameUI* there = FrameList[static_cast<std::size_t>(at)]; there && there->Index == at) {
    // Releases the lock before the slot goes, so a later choice isn't written to a destroyed slot.
    if (CurrentLockFrame.Get() == there) CurrentLockFrame = nullptr;
    engine::Destroy(&there->object());
    FrameList.erase(FrameList.begin() + at);
  }
  // The slots below move up and are renumbered before the shorter string is stored. This also runs
  // when the slot didn't match and nothing was removed.
  RefreshLayout();
  WriteSaveData();
}

}  // namespace game
