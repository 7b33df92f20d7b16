/*
 * Drives the panels of the brain system: keyword points and their lines, lists of audio and level
 * memories, an audio timeline with a map of sources, and the host that handles the cursor and
 * closing. KeyWordsSystem is the shared source of unlock state and memory pieces. An unlocked
 * keyword may float back to its point, send an icon flying and then have the memory lists
 * refreshed. List rows do not call their list directly; a click is dispatched as a UIEvent, and
 * the enabled controller updates the selection and opens the timeline panel.
 */
#include "game/hub/brain/brain_panels.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/run_wide.h"
#include "engine/sequencer/director.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/global_manager.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/interact_components.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/signal/signal_monitor_component.h"
#include "game/timeline/one_timeline.h"

namespace game {

namespace {

constexpr float kLevelFadeDamp = 2;

/// The first text among the object's children, or its own.
engine::Text* FirstText(engine::SceneObject& object) {
  // Inactive children are searched too, so a label is found even while it is hidden.
  for (engine::SceneObject* below : object.Subtree(engine::Inactive::Include)) {
    if (auto* text = below->Get<engine::Text>()) return text;
  }
  return nullptr;
}

}  // namespace

// ---- keyword points and lines

void KeyWordItem::Describe(engine::Type<KeyWordItem>& type) {
  type.Field("KeyWordID", &KeyWordItem::KeyWordID)
      .Field("MPFlyTemplate", &KeyWordItem::MPFlyTemplate)
      .Field("DestAMPTrans", &KeyWordItem::DestAMPTrans)
      .Field("TotalFlyTime", &KeyWordItem::TotalFlyTime)
      .Method("RefreshDisplay", &KeyWordItem::RefreshDisplay)
      .Method("FloatingCompletedCallBack", &KeyWordItem::FloatingCompletedCallBack);
}

// Called from RefreshDisplay instead of a start hook, so the references are there however early
// the first refresh comes. The flag is set first and the look-ups are not repeated, even if one
// found nothing.
void KeyWordItem::Initialise() {
  if (Inited) return;
  Inited = true;
  BGImage = Get<engine::Image>();
  NameText = FirstText(object());
  FloatingWordsComponet = engine::FindComponent<RadarCanvasFloatingWordTrigger>(engine::Inactive::Include);
}

bool KeyWordItem::IsBindKeyWordFloating() const {
  if (!FloatingWordsComponet) return false;
  const std::vector<int>& floating = FloatingWordsComponet->GetFloatingList();
  return std::find(floating.begin(), floating.end(), KeyWordID) != floating.end();
}

// Switches the image and the text, not the object. The item itself stays active, so its OnFrame
// can go on moving the icon.
void KeyWordItem::SetShown(bool shown) {
  if (BGImage) BGImage->SetEnabled(shown);
  if (NameText) NameText->SetEnabled(shown);
}

bool KeyWordItem::IsShown() const { return NameText && NameText->IsEnabled(); }

void KeyWordItem::RefreshDisplay() {
  Initialise();
  // Starts hidden so that each early return below leaves the point hidden, for example when the
  // system or the keyword is missing or the keyword is locked.
  SetShown(false);
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  const KeyWord* keyword = system ? system->GetKeyWordByID(KeyWordID) : nullptr;
  if (!keyword) return;
  SetText(NameText.Get(), keyword->m_Word);
  if (!keyword->IsUnlocked()) return;
  // An unlocked keyword shows at once if it needs no floating or has already floated. Otherwise it
  // stays hidden: if its ID is in the floating list, the word is sent back here and the callback
  // shows it; if not, nothing more happens in this refresh.
  if (Activated || !keyword->NeedFloat) {
    SetShown(true);
  } else if (IsBindKeyWordFloating()) {
    FloatingWordsComponet->MoveBackToClueUI(KeyWordID, &object(), {this, &KeyWordItem::FloatingCompletedCallBack},
                                            false);
    IsActivating = true;
  }
}

// Runs when the floating word has arrived. Activated makes later refreshes show the point
// directly. If no icon can be created, the keyword is still shown but no flight begins.
void KeyWordItem::FloatingCompletedCallBack() {
  Activated = true;
  SetShown(true);
  IsActivating = false;
  engine::LogInfo("FloatingCompletedCallBack");
  if (FloatingWordsComponet) FloatingWordsComponet->RemoveFloatingWords(KeyWordID);
  engine::SceneObject* canvas = engine::FindObject("CanvasEx");
  engine::SceneObject* icon =
      engine::Instantiate(MPFlyTemplate.Get(), engine::Vec3(0), engine::Quat(1, 0, 0, 0), canvas);
  if (!icon) return;
  icon->SetPosition(object().Position());
  MPFlyTrans = icon;
  StartFly = true;
  CurrentFlyTime = 0;
  // Without a destination the icon's target is the point itself, so it stays in place until the
  // time is up.
  MPFlyDestinationPos = DestAMPTrans ? DestAMPTrans->Position() : object().Position();
}

void KeyWordItem::OnFrame() {
  if (!MPFlyTrans || !StartFly) return;
  MPFlyTrans->SetPosition(engine::Lerp(object().Position(), MPFlyDestinationPos, 0.5f));
  CurrentFlyTime += engine::DeltaTime();
  // The flight ends by time, not by arrival: with a TotalFlyTime of 1 and frames of 0.25 seconds
  // it ends on the fourth. StartFly is cleared first so that FlyFinished runs once per flight.
  if (CurrentFlyTime >= TotalFlyTime) {
    StartFly = false;
    FlyFinished();
  }
}

// Removes the icon before asking for the refresh, so a new memory piece shows up in the lists only
// after the flight.
void KeyWordItem::FlyFinished() {
  engine::DestroyNow(MPFlyTrans.Get());
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) system->RefreshMemoryPieceUI();
}

void KeyWordLine::Describe(engine::Type<KeyWordLine>& type) {
  type.Field("StartKeyWordID", &KeyWordLine::StartKeyWordID).Field("EndKeyWordID", &KeyWordLine::EndKeyWordID);
}

void KeyWordLine::RefreshDisplay() {
  if (!Inited) {
    Inited = true;
    LineImage = Get<engine::Image>();
  }
  if (!LineImage) return;
  // Hidden by default, so the line also disappears when there is no system to ask.
  LineImage->SetEnabled(false);
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  // Both ends must be unlocked. This asks the system and not the points, so a line does not wait
  // for a point's Activated flag.
  if (system && system->IsKeyWordUnLocked(StartKeyWordID) && system->IsKeyWordUnLocked(EndKeyWordID)) {
    LineImage->SetEnabled(true);
  }
}

void KeyWordsUIController::Describe(engine::Type<KeyWordsUIController>& type) {
  type.Method("RefreshKeyWord", &KeyWordsUIController::RefreshKeyWord);
}

// Collects points and lines once; RefreshKeyWord returns without effect until this has run.
void KeyWordsUIController::OnStart() {
  Inited = true;
  for (engine::SceneObject* below : object().Subtree()) {
    if (below == &object()) continue;
    if (auto* point = below->Get<KeyWordItem>()) KWPointList.emplace_back(point);
    if (auto* line = below->Get<KeyWordLine>()) KWLineList.emplace_back(line);
  }
}

// Only switches on objects of points that have already floated in; it never hides one and does not
// call their RefreshDisplay.
void KeyWordsUIController::RefreshKeyWord() {
  if (!Inited) return;
  for (const auto& point : KWPointList) {
    if (point && point->Activated) point->object().SetActive(true);
  }
}

// ---- memory lists

void MemoryPieceListController::Describe(engine::Type<MemoryPieceListController>& type) {
  type.Field("listItem", &MemoryPieceListController::listItem);
}

// The list view gets a raw pointer to the adapter, which this controller owns and must keep alive
// while the view uses it.
void MemoryPieceListController::OnStart() {
  listAdapter = std::make_unique<ListAdapter>();
  listAdapter->SetDataList(dataList);
  listAdapter->itemTemplate = listItem;
  scrollList = Get<CommonListView>();
  if (scrollList) scrollList->setAdapter(listAdapter.get());
}

void MemoryPieceListController::OnFrame() {
  // A refresh can come from OnEnable before OnStart has made the adapter. The flag then stays set,
  // and the view is notified on the first frame with an adapter.
  if (!updateFlag || !listAdapter) return;
  listAdapter->notifyDataChanged();
  updateFlag = false;
}

// Rebuilds the list from nothing and leaves out locked pieces, so positions count unlocked pieces
// only: with A and C unlocked and B locked, C stands at 1. The view is told later, in OnFrame.
template <class Piece>
void MemoryPieceListController::Refresh(const std::vector<Piece>& pieces) {
  dataList->clear();
  for (const Piece& piece : pieces) {
    if (piece.m_IsUnlocked) dataList->push_back(piece);
  }
  updateFlag = true;
}

// Deselects each row it passes except the one at index, which goes to at_row. If at_row returns
// false the walk ends there: for index 1 of four rows, rows 2 and 3 keep their selection. The
// result tells whether the content object exists, not whether a row matched, so an index out of
// range still gives true.
template <class Step>
bool MemoryPieceListController::WalkRows(int index, Step at_row) {
  engine::SceneObject* content = object().Find("Viewport/Content");
  if (!content) return false;
  const std::vector<engine::SceneObject*> rows = content->Children();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    ListItem* row = rows[i]->Get<ListItem>();
    if (!row) continue;
    if (i != index) {
      row->SetSelected(false);
      continue;
    }
    if (!at_row(*row)) break;
  }
  return true;
}

void AudioMemoryPieceUIController::Describe(engine::Type<AudioMemoryPieceUIController>& type) {
  type.Base<MemoryPieceListController>()
      .Method("RefresshAudioMemory", &AudioMemoryPieceUIController::RefresshAudioMemory)
      .Method("OnAMPItemClick", &AudioMemoryPieceUIController::OnAMPItemClick);
}

void AudioMemoryPieceUIController::RefresshAudioMemory() {
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) Refresh(system->AudioMemoryPieceList());
}

void AudioMemoryPieceUIController::OnEnable() {
  RefresshAudioMemory();
  // The handler is given by name, which has to match the one registered in Describe. OnDisable
  // removes it, so a hidden list does not react to clicks.
  Listen(*this, UIEvent::EVENT_ID_UI_CLICK_AMP_ITEM, "OnAMPItemClick");
}

void AudioMemoryPieceUIController::OnDisable() { StopListening(*this, UIEvent::EVENT_ID_UI_CLICK_AMP_ITEM); }

void AudioMemoryPieceUIController::OnAMPItemClick(const UIEvent& event) {
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  const bool walked = WalkRows(event.myCustomEventVar1, [system](ListItem& row) {
    // The asset is set only when the row was not selected yet, so a second click on it leaves the
    // current asset alone. The check must come before SetSelected, or it would never pass.
    if (!row.Selected() && system) system->SetCurrentTimelineAsset(row.Name());
    row.SetSelected(true);
    return true;
  });
  if (walked && system) system->OpenAudioTimelinePanel();
}

void LevelMemoryPieceUIController::Describe(engine::Type<LevelMemoryPieceUIController>& type) {
  type.Base<MemoryPieceListController>()
      .Method("RefresshLevelMemory", &LevelMemoryPieceUIController::RefresshLevelMemory)
      .Method("OnLMPItemClick", &LevelMemoryPieceUIController::OnLMPItemClick);
}

void LevelMemoryPieceUIController::RefresshLevelMemory() {
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) Refresh(system->LevelMemoryPieceList());
}

void LevelMemoryPieceUIController::OnEnable() {
  RefresshLevelMemory();
  Listen(*this, UIEvent::EVENT_ID_UI_CLICK_LMP_ITEM, "OnLMPItemClick");
}

void LevelMemoryPieceUIController::OnDisable() { StopListening(*this, UIEvent::EVENT_ID_UI_CLICK_LMP_ITEM); }

void LevelMemoryPieceUIController::OnLMPItemClick(const UIEvent& event) {
  // Row indexes start at 0 and level IDs at 1, so the row with index 2 asks for the scene of level
  // 3. Returning false ends the walk at this row.
  const bool walked = WalkRows(event.myCustomEventVar1, [](ListItem& row) {
    row.SetSelected(true);
    // A level without a scene name leads nowhere.
    const std::string scene = GlobalUtil::GetSceneNameByLevelID(row.Index() + 1);
    if (!scene.empty()) Initiate::Fade(scene, engine::kBlack, kLevelFadeDamp);
    return false;
  });
  if (!walked) return;
  // Depends only on the list being found, so the panel is opened even when the level had no scene
  // to fade to.
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) system->OpenLevelTimelinePanel();
}

// ---- rows

void MemoryListItem::Describe(engine::Type<MemoryListItem>& type) {
  type.Base<ListItem>()
      .Field("NormalImage", &MemoryListItem::NormalImage)
      .Field("SelectedImage", &MemoryListItem::SelectedImage);
}

// Only stores the text; OnFrame writes it, because the label may not have been looked up yet when
// the adapter fills the row.
void MemoryListItem::setContent(const std::string& data) {
  contentStr = data;
  needUpdate = true;
}

void MemoryListItem::OnFrame() {
  // Looked up here and tried again on later frames for as long as nothing is found.
  if (!contentText) contentText = FirstText(object());
  if (!BGImage) BGImage = Get<engine::Image>();
  if (needUpdate) {
    SetText(contentText.Get(), contentStr);
    needUpdate = false;
  }
  // The condition is the whole of selected or hovered, so a selected row keeps its highlight after
  // the pointer leaves.
  if (BGImage) BGImage->sprite = Selected() || Hovered() ? SelectedImage : NormalImage;
}

void MemoryListItem::OnPointerEnter(const engine::PointerEvent& /*event*/) { SetHovered(true); }
void MemoryListItem::OnPointerExit(const engine::PointerEvent& /*event*/) { SetHovered(false); }

void MemoryListItem::OnPointerClick(const engine::PointerEvent& event) {
  // Accepts only a left click whose press belongs to this very object; a press recorded on another
  // object, even a child, is dropped.
  if (event.button != engine::MouseButton::Left || event.pressed.Get() != &object()) return;
  // ClickEvent is supplied by the derived row, which decides whether the audio or the level list
  // hears the click; the index tells that list which row it was.
  Dispatch(UIEvent(ClickEvent(), Index()));
}

void AMPListItem::Describe(engine::Type<AMPListItem>& type) { type.Base<MemoryListItem>(); }
const char* AMPListItem::ClickEvent() const { return UIEvent::EVENT_ID_UI_CLICK_AMP_ITEM; }
void LMPListItem::Describe(engine::Type<LMPListItem>& type) { type.Base<MemoryListItem>(); }
const char* LMPListItem::ClickEvent() const { return UIEvent::EVENT_ID_UI_CLICK_LMP_ITEM; }

// ---- the audio timeline

void AudioTimelinePanel::Describe(engine::Type<AudioTimelinePanel>& type) {
  type.Field("VoicePointTemplate", &AudioTimelinePanel::VoicePointTemplate)
      .Field("UIGroundTransform", &AudioTimelinePanel::UIGroundTransform)
      .Field("UIRectTrans", &AudioTimelinePanel::UIRectTrans)
      .Field("TimeProgress", &AudioTimelinePanel::TimeProgress)
      .Field("TimeText", &AudioTimelinePanel::TimeText)
      .Field("TotalTimeText", &AudioTimelinePanel::TotalTimeText)
      .Method("SetCurrentTimelineAsset", &AudioTimelinePanel::SetCurrentTimelineAsset)
      .Method("OnClickPlay", &AudioTimelinePanel::OnClickPlay)
      .Method("OnClickPause", &AudioTimelinePanel::OnClickPause)
      .Method("OnClickResume", &AudioTimelinePanel::OnClickResume)
      .Method("OnClickRestart", &AudioTimelinePanel::OnClickRestart);
}

void AudioTimelinePanel::Initialise() {
  if (Inited) return;
  Inited = true;
  director = Get<engine::Director>();
  CurrentTimeline = Get<OneTimeline>();
  PlayBtnGo = object().Find("PlayBtn");
  PauseBtnGo = object().Find("PauseBtn");
  ResumeBtnGo = object().Find("ResumeBtn");
  m_SoundRoom = engine::FindComponent<SoundRoomComponent>(engine::Inactive::Include);
  for (InteractObjectComponent* item : engine::FindComponents<InteractObjectComponent>(engine::Inactive::Include)) {
    m_lstInteractObject.emplace_back(item);
  }
  // Without a sound room there is no width to scale from, so no voice points are made and the loop
  // in OnFrame has nothing to move.
  if (!m_SoundRoom) return;
  m_fGroundWidth = m_SoundRoom->Width();
  m_fUIWidth = UIRectTrans ? UIRectTrans->Width() : 0;
  m_fRate = MapScale(m_fUIWidth, m_fGroundWidth);
  // Asks for as many points as there are interact objects, because OnFrame pairs the two lists by
  // index.
  AddVoicePoints(m_lstVoicePoint, VoicePointTemplate.Get(), UIGroundTransform.Get(), m_lstInteractObject.size());
}

// Uses the silent setter because OnFrame writes the value continually, which should not look like
// the player dragging the slider.
void AudioTimelinePanel::SetProgress(float value) {
  if (TimeProgress) TimeProgress->SetValueSilently(value);
}

// Serves both as the callback for the end of playing and as a plain reset when another asset is
// chosen. The argument is there for the callback's signature and is not used.
void AudioTimelinePanel::ShowPlayButton(std::string /*finished*/) {
  SetProgress(0);
  Show(PlayBtnGo.Get());
  Show(PauseBtnGo.Get(), false);
  Show(ResumeBtnGo.Get(), false);
}

void AudioTimelinePanel::SetCurrentTimelineAsset(const std::string& name) {
  Initialise();
  if (!director) director = Get<engine::Director>();
  if (!CurrentTimeline) CurrentTimeline = Get<OneTimeline>();
  if (!CurrentTimeline) return;
  // Only a change of asset, or a timeline without a name yet, stops playing and resets the
  // buttons. Choosing the same name again skips that step.
  if (CurrentTimeline->GetName().empty() || CurrentTimeline->GetName() != name) {
    CurrentTimeline->ToStop();
    ShowPlayButton();
  }
  CurrentTimeline->Init(director.Get(), name);
  CurrentTimeline->RefreshTimelineAsset(name);
  // Read after the asset has been refreshed, so that the duration belongs to the new one. Without
  // a director it is 0, which OnFrame handles as no progress.
  TotalTime = director ? director->Duration() : 0;
  SetText(TotalTimeText.Get(), FormatLogTime(static_cast<float>(TotalTime)));
  // OnFrame sets the slider to a fraction of the total time, so its range must end at 1.
  if (TimeProgress) TimeProgress->max = 1;
  CurrentPlayState = AudioPlayState_Ready;
}

void AudioTimelinePanel::OnClickPlay() {
  if (!CurrentTimeline) return;
  CurrentPlayState = AudioPlayState_Play;
  CurrentTimeline->ToPlay({this, &AudioTimelinePanel::ShowPlayButton});
}

void AudioTimelinePanel::OnClickPause() {
  // While this state holds, OnFrame returns early, so the time, the slider and the voice points
  // stay as they were until the player resumes.
  CurrentPlayState = AudioPlayState_Pause;
  if (CurrentTimeline) CurrentTimeline->ToPause();
}

void AudioTimelinePanel::OnClickResume() {
  CurrentPlayState = AudioPlayState_Play;
  if (CurrentTimeline) CurrentTimeline->ToResume();
}

void AudioTimelinePanel::OnClickRestart() {
  if (CurrentTimeline) CurrentTimeline->PlayTimeline();
}

void AudioTimelinePanel::OnFrame() {
  if (CurrentPlayState == AudioPlayState_Pause || !CurrentTimeline) return;
  CurrentTime = CurrentTimeline->GetCurrentTime();
  SetText(TimeText.Get(), FormatLogTime(static_cast<float>(CurrentTime)));
  // A timeline without length stands at the start.
  SetProgress(TotalTime > 0 ? static_cast<float>(CurrentTime / TotalTime) : 0);
  // Both sizes are checked because the points may be missing when there is no sound room, while
  // the objects are collected anyway.
  for (std::size_t i = 0; i < m_lstVoicePoint.size() && i < m_lstInteractObject.size(); ++i) {
    engine::SceneObject* point = m_lstVoicePoint[i].Get();
    const InteractObjectComponent* source = m_lstInteractObject[i].Get();
    if (!point || !source) continue;
    // The map looks down on the room: its x and z become the point's x and y, and the point keeps
    // its own z. At a rate of 2, a source at (3, 1, 4) is drawn at (6, 8).
    const engine::Vec3 local = source->object().LocalPosition() * m_fRate;
    point->SetLocalPosition({local.x, local.z, point->LocalPosition().z});
    const engine::Vec3 euler = point->LocalEuler();
    // A turn about the room's vertical axis becomes a turn in the plane of the panel with the
    // opposite sign, so 90 degrees gives -90.
    point->SetLocalEuler({euler.x, euler.y, -source->object().Euler().y});
  }
}

// ---- the host

void BrainSystemUIController::Describe(engine::Type<BrainSystemUIController>& type) {
  type.Field("PlayerFPSPerson", &BrainSystemUIController::PlayerFPSPerson)
      .Method("OnClose", &BrainSystemUIController::OnClose)
      .Method("ChangeCursorOpen", &BrainSystemUIController::ChangeCursorOpen);
}

void BrainSystemUIController::OnStart() { UIRootGo = engine::FindObject("CanvasEx"); }

// Opens the cursor now and also registers the same call with the player's start callback, so the
// cursor is opened again if the player starts after this panel. Without a player there is nothing
// to do.
void BrainSystemUIController::OnEnable() {
  if (!PlayerFPSPerson) return;
  PlayerFPSPerson->RegisteStartCallBack({this, &BrainSystemUIController::ChangeCursorOpen});
  ChangeCursorOpen();
}

void BrainSystemUIController::ChangeCursorOpen() {
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(true);
}

void BrainSystemUIController::OnFrame() {
  // Reacts to the release of the key, so holding Escape does not close the panel repeatedly.
  if (engine::Input::WasReleased(engine::Key::Escape)) OnClose();
}

void BrainSystemUIController::OnClose() {
  // Looks for the canvas again in case OnStart has not run or did not find it.
  if (!UIRootGo) UIRootGo = engine::FindObject("CanvasEx");
  if (auto* radar = UIRootGo ? UIRootGo->Get<RadarCanvasController>() : nullptr) radar->OnCloseBrainSystemUI();
  // Undoes ChangeCursorOpen, and does so even when no radar canvas was found to close.
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(false);
}

void LevelTimelinePanel::Describe(engine::Type<LevelTimelinePanel>& /*type*/) {}

}  // namespace game
