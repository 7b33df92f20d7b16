/*
 * Runs the hub's desk: a timed camera zoom that ends in the level choice, a timed wait before the
 * fade into a scene, and the choice between the diary and the book's page. The desk component and
 * the canvas both wait for the keeper's record and call each other: the desk times the zoom and
 * drives the background's alpha, the canvas shows the panels. What opens depends on the record's
 * JustFinished and DiaryListened flags. Closing the page leads back to the canvas, which decides
 * on the diary button again.
 */
#include "game/hub/desk/desk_components.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/desk/mouse_select_zoom_in.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

namespace {

/// Runs `ready` at once when the keeper holds its record, else when it has read it.
template <class Owner>
void WhenRecordReady(Owner* owner, GameSaveAndLoadComponent* keeper, void (Owner::*ready)()) {
  // Without a keeper neither path runs, so `ready` is not called and the owner stays in its
  // starting state.
  if (!keeper) return;
  if (keeper->IsSaveDataInit()) {
    (owner->*ready)();
  } else {
    keeper->RegisterEvent({owner, ready});
  }
}

}  // namespace

// ---- the desk

void MainScene3DComponent::Describe(engine::Type<MainScene3DComponent>& type) {
  type.Field("SoundEventForFirstComputerClick", &MainScene3DComponent::SoundEventForFirstComputerClick)
      .Field("ZoomInTime", &MainScene3DComponent::ZoomInTime)
      .Field("FadeInTime", &MainScene3DComponent::FadeInTime)
      .Field("TargetFOV", &MainScene3DComponent::TargetFOV)
      .Field("LERP_VALUE", &MainScene3DComponent::LERP_VALUE)
      .Field("DampValue", &MainScene3DComponent::DampValue)
      .Field("ComputerTarget", &MainScene3DComponent::ComputerTarget)
      .Method("StartZoomIn", &MainScene3DComponent::StartZoomIn)
      .Method("ComputerZoomInToSceneIndex", &MainScene3DComponent::ComputerZoomInToSceneIndex)
      .Method("StopAllFadeAndZoom", &MainScene3DComponent::StopAllFadeAndZoom)
      .Method("OpenLevelChooseUI", &MainScene3DComponent::OpenLevelChooseUI)
      .Method("ShowDiaryObject", &MainScene3DComponent::ShowDiaryObject)
      .Method("OpenDiary", &MainScene3DComponent::OpenDiary);
}

// Searches anew at each call, inactive objects included. The result is null when the scene has no
// selector, so callers test it.
MouseSelectZoomIn* MainScene3DComponent::Selector() const {
  return engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include);
}

void MainScene3DComponent::OnStart() {
  m_MainCamera = engine::Camera::Main();
  m_canvasCom = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include);
  m_saveCom = FindHubKeeper();
  // Comes last because OnRecordReady may run inside this call, and it reads both m_canvasCom and
  // m_saveCom.
  WhenRecordReady(this, m_saveCom.Get(), &MainScene3DComponent::OnRecordReady);
}

void MainScene3DComponent::OnRecordReady() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  if (record->JustFinished) {
    if (!m_canvasCom) return;
    if (MouseSelectZoomIn* selector = Selector()) selector->TargetToComputer();
    // The string has to match the name under which Describe registers OpenDiary.
    CallLater("OpenDiary", 1);
  } else if (record->LevelFirstAudio && !record->LevelSecondAudio) {
    if (MouseSelectZoomIn* selector = Selector()) selector->TargetToComputer();
    OpenLevelChooseUI();
  }
}

void MainScene3DComponent::StartZoomIn() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  // The zoom is refused until the diary of the level just finished has been listened to, and below
  // also while the level choice is already up.
  if (record && record->JustFinished && !record->DiaryListened) return;
  if (m_canvasCom && m_canvasCom->IsLevelChooseShown()) return;
  m_bZoomIn = true;
  // A call during a running zoom starts its time over and, through the canvas, the background's
  // alpha as well. The camera keeps the field of view it has reached.
  m_fZoomInTime = m_fFadInTime = 0;
  if (m_canvasCom) m_canvasCom->InitBackgroundImageData();
}

void MainScene3DComponent::OnFrame() {
  if (m_bZoomIn) {
    m_fZoomInTime += engine::DeltaTime();
    if (m_fZoomInTime >= ZoomInTime) {
      m_bZoomIn = false;
      OpenLevelChooseUI();
    }
    // Each frame covers the share LERP_VALUE of what is left: from 60 towards 30 with 0.05 it
    // gives 58.5, then 57.075. The zoom ends by ZoomInTime, not by reaching TargetFOV.
    if (m_MainCamera) m_MainCamera->field_of_view = engine::Lerp(m_MainCamera->field_of_view, TargetFOV, LERP_VALUE);
    // The flag is tested again because the block above may just have ended the zoom.
    // ShowLevelChooseUI has then set the background to 0, and another alpha step would paint it
    // back over the level choice.
    if (m_bZoomIn && m_canvasCom) m_canvasCom->BackGroundAlphaChangeToOne();
  }
  if (m_bFadeIn) {
    // The time is tested before it is advanced, unlike the zoom's. With FadeInTime 0.5 and frames
    // of 0.2 the tests see 0, 0.2, 0.4 and 0.6, so the fade starts in the fourth frame.
    if (m_fFadInTime >= FadeInTime) {
      m_bFadeIn = false;
      Initiate::Fade(m_nSceneIndex, engine::kBlack, DampValue);
    }
    m_fFadInTime += engine::DeltaTime();
  }
}

// Only arms the wait; OnFrame starts the fade once FadeInTime has passed. A second call before
// that replaces the scene and restarts the wait.
void MainScene3DComponent::ComputerZoomInToSceneIndex(int buildIndex) {
  m_nSceneIndex = buildIndex;
  m_bFadeIn = true;
  m_fFadInTime = 0;
}

// Cancels a running zoom and a fade still waiting for its time. A fade already passed to
// Initiate::Fade is not recalled, and the field of view stays where it is.
void MainScene3DComponent::StopAllFadeAndZoom() { m_bZoomIn = m_bFadeIn = false; }

void MainScene3DComponent::OpenLevelChooseUI() {
  if (m_canvasCom) m_canvasCom->ShowLevelChooseUI();
}

void MainScene3DComponent::ShowDiaryObject() { OpenDiary(); }

void MainScene3DComponent::OpenDiary() {
  if (m_canvasCom) m_canvasCom->OpenDiaryBookUI();
}

void MainScene3DComponent::NewGameStart(GameSaveAndLoadComponent* /*keeper*/) {
  object().SetActive(true);
  if (SoundEventForFirstComputerClick) engine::Audio::Get().PostEvent(SoundEventForFirstComputerClick, &object());
}

// ---- the book

void BookController::Describe(engine::Type<BookController>& type) {
  // OpenBook is overloaded, so the cast below picks the version without arguments; the bare name
  // would be ambiguous.
  type.Field("raycastDistance", &BookController::raycastDistance)
      .Field("PageIndex", &BookController::PageIndex)
      .Field("bookLayer", &BookController::bookLayer)
      .Field("useThisCamera", &BookController::useThisCamera)
      .Field("BtnDiary", &BookController::BtnDiary)
      .Field("BookPivotTf", &BookController::BookPivotTf)
      .Field("diffRot", &BookController::diffRot)
      .Field("ShowEvidenseTime", &BookController::ShowEvidenseTime)
      .Method("OpenBook", static_cast<void (BookController::*)()>(&BookController::OpenBook))
      .Method("IsOPen", &BookController::IsOPen)
      .Method("CloseBook", &BookController::CloseBook)
      .Method("CancelDrag", &BookController::CancelDrag)
      .Method("ResetMaxDragStartDistance", &BookController::ResetMaxDragStartDistance)
      .Method("OnOpenedBook", &BookController::OnOpenedBook)
      .Method("OnClosedBook", &BookController::OnClosedBook);
}

void BookController::OnStart() {
  EvidenceGroup = engine::FindComponent<EvidenceGroupComponent>(engine::Inactive::Include);
  m_saveCom = FindHubKeeper();
  // A camera bound in the scene wins; the main camera only fills an empty reference.
  if (!useThisCamera) useThisCamera = engine::Camera::Main();
}

void BookController::OpenBook() {
  // The keeper is looked up here if OnStart has not stored one yet.
  const PlayerSavingData* record = HubRecord(m_saveCom ? m_saveCom.Get() : FindHubKeeper());
  if (!record) return;
  // With CurrentLevelID 3 this gives 3 when that level was just finished and 2 otherwise. At level
  // 0 with nothing finished it gives -1, so readers of DiaryLevel must allow for a negative value.
  m_nDiaryLevel = record->JustFinished ? record->CurrentLevelID : record->CurrentLevelID - 1;
  // The pictures of the levels in CaseImagesDic would be refreshed here; nothing registers any.
}

// ---- the book's page

void DiaryBookPage::Describe(engine::Type<DiaryBookPage>& type) {
  type.Field("TxtTitle", &DiaryBookPage::TxtTitle)
      .Field("TxtDate", &DiaryBookPage::TxtDate)
      .Field("TxtText", &DiaryBookPage::TxtText)
      .Field("KeyTitle", &DiaryBookPage::KeyTitle)
      .Field("KeyEmptyDate", &DiaryBookPage::KeyEmptyDate)
      .Field("KeyEmptyText", &DiaryBookPage::KeyEmptyText)
      .Field("LstPages", &DiaryBookPage::LstPages)
      .Method("OpenPage", &DiaryBookPage::OpenPage)
      .Method("ClosePage", &DiaryBookPage::ClosePage);
}

void DiaryBookPage::OpenPage(int page) {
  // With three pages, 0 to 2 are written; -1 or 3 shows the empty date and text under the same
  // title instead of reading outside the list.
  const bool written = page >= 0 && page < static_cast<int>(LstPages.size());
  SetText(TxtTitle.Get(), LocalizedOrKey(KeyTitle));
  SetText(TxtDate.Get(), LocalizedOrKey(written ? LstPages[page].KeyDiaryTitle : KeyEmptyDate));
  SetText(TxtText.Get(), LocalizedOrKey(written ? LstPages[page].KeyDiaryLeftContent : KeyEmptyText));
  // Shown only after the texts are set, so the page does not appear with those of an earlier
  // reading.
  object().SetActive(true);
}

void DiaryBookPage::ClosePage() {
  object().SetActive(false);
  if (auto* canvas = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include)) {
    // Here this call restores the diary button that OpenDiaryBookUI hid, under the same conditions
    // on the record as at loading.
    canvas->SaveDataFinishLoad();
  }
}

void DiaryBookPage::OnFrame() {
  if (engine::Input::WasPressed(engine::MouseButton::Right)) ClosePage();
}

void DeskPanelRightClick::Describe(engine::Type<DeskPanelRightClick>& type) {
  type.Field("EventHandler", &DeskPanelRightClick::EventHandler);
}

void DeskPanelRightClick::OnFrame() {
  if (engine::Input::WasPressed(engine::MouseButton::Right)) EventHandler();
}

// ---- the canvas

void Canvas3DSceneComponent::Describe(engine::Type<Canvas3DSceneComponent>& type) {
  type.Field("BtnNew", &Canvas3DSceneComponent::BtnNew)
      .Field("BtnDiary", &Canvas3DSceneComponent::BtnDiary)
      .Field("Background", &Canvas3DSceneComponent::Background)
      .Field("bookController", &Canvas3DSceneComponent::bookController)
      .Field("Choose3dlevelWave", &Canvas3DSceneComponent::Choose3dlevelWave)
      .Field("EvidenceDetail3d", &Canvas3DSceneComponent::EvidenceDetail3d)
      .Field("BackgroundImage", &Canvas3DSceneComponent::BackgroundImage)
      .Field("LerpOfAlpha", &Canvas3DSceneComponent::LerpOfAlpha)
      .Method("NewGame", &Canvas3DSceneComponent::NewGame)
      .Method("OnClickDiaryBtn", &Canvas3DSceneComponent::OnClickDiaryBtn)
      .Method("OpenDiaryBookUI", &Canvas3DSceneComponent::OpenDiaryBookUI)
      .Method("CloseBtnDiary", &Canvas3DSceneComponent::CloseBtnDiary)
      .Method("SaveDataFinishLoad", &Canvas3DSceneComponent::SaveDataFinishLoad)
      .Method("ShowLevelChooseUI", &Canvas3DSceneComponent::ShowLevelChooseUI)
      .Method("OpenEvidenceDetail", &Canvas3DSceneComponent::OpenEvidenceDetail)
      .Method("CloseEvidence", &Canvas3DSceneComponent::CloseEvidence);
}

void Canvas3DSceneComponent::OnStart() {
  m_desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include);
  m_saveCom = FindHubKeeper();
  WhenRecordReady(this, m_saveCom.Get(), &Canvas3DSceneComponent::SaveDataFinishLoad);
}

void Canvas3DSceneComponent::NewGame() {
  Show(BtnNew.Get(), false);
  if (m_desk) m_desk->object().SetActive(true);
  Show(Background.Get(), false);
  if (m_saveCom) {
    m_saveCom->NewGame3D();
    m_saveCom->SaveGameData();
  }
  // Runs after the new game is set up and saved, so the diary button is judged by the new record.
  // The button is only ever shown by this call, not hidden.
  SaveDataFinishLoad();
}

void Canvas3DSceneComponent::OnClickDiaryBtn() {
  if (!m_zoomSelect) m_zoomSelect = engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include);
  // A click during the selector's zoom is ignored. Without a selector there is no zoom to wait
  // for, and the diary opens at once.
  if (!m_zoomSelect || !m_zoomSelect->IsMouseZooming()) OpenDiaryBookUI();
}

void Canvas3DSceneComponent::OpenDiaryBookUI() {
  if (!m_zoomSelect) m_zoomSelect = engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include);
  // The selector is told before anything opens. This also covers calls that skip OnClickDiaryBtn,
  // such as the desk's delayed OpenDiary.
  if (m_zoomSelect) m_zoomSelect->DailyBookOpenRequest();
  Show(BtnDiary.Get(), false);
  if (bookController) bookController->OpenBook();
  // The first reading of the level just played is the diary's, whose first closing unlocks the next level. Any other
  // reading is the book's page, which closes without touching the record: the diary's closing would unlock a level
  // not played yet.
  const PlayerSavingData* record = HubRecord(m_saveCom ? m_saveCom.Get() : FindHubKeeper());
  if (!record) return;
  if (record->JustFinished && !record->DiaryListened) {
    if (auto* diary = engine::FindComponent<UIDiaryComponent>(engine::Inactive::Include)) diary->OpenDiary();
  } else if (auto* book = engine::FindComponent<DiaryBookPage>(engine::Inactive::Include)) {
    book->OpenPage(HubPageIndex(*record));
  }
}

void Canvas3DSceneComponent::CloseBtnDiary() { Show(BtnDiary.Get(), false); }

void Canvas3DSceneComponent::SaveDataFinishLoad() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  // Level 0 earns the button only once LevelChooseListened is set, later levels always; a negative
  // level shows nothing. When the test fails the button is left as it is.
  if (record->CurrentLevelID > 0 || (record->CurrentLevelID == 0 && record->LevelChooseListened)) Show(BtnDiary.Get());
}

bool Canvas3DSceneComponent::IsLevelChooseShown() const { return Choose3dlevelWave && Choose3dlevelWave->IsActive(); }

void Canvas3DSceneComponent::ShowLevelChooseUI() {
  if (!Choose3dlevelWave) return;
  Choose3dlevelWave->SetActive(true);
  // Clears the image only. m_fCurrentAlphaValue keeps its last value until InitBackgroundImageData
  // resets both for the next zoom.
  if (BackgroundImage) BackgroundImage->SetAlpha(0);
}

void Canvas3DSceneComponent::SetBackgroundAlpha(float alpha) {
  // The canvas keeps its own copy of the alpha, from which the next step of the blend starts, so
  // the blend advances even without an image.
  m_fCurrentAlphaValue = alpha;
  if (BackgroundImage) BackgroundImage->SetAlpha(alpha);
}

void Canvas3DSceneComponent::InitBackgroundImageData() { SetBackgroundAlpha(0); }

// Called once per frame of the zoom. With LerpOfAlpha 0.05 the alpha goes 0, 0.05, 0.0975: each
// step is smaller than the last, so the value nears 1 without jumping to it.
void Canvas3DSceneComponent::BackGroundAlphaChangeToOne() {
  SetBackgroundAlpha(engine::Lerp(m_fCurrentAlphaValue, 1.0f, LerpOfAlpha));
}

// The canvas only passes the pair on, so that an evidence part needs to find the canvas and not
// the detail view.
void Canvas3DSceneComponent::OpenEvidenceDetail(int group, int indexInGroup) {
  if (EvidenceDetail3d) EvidenceDetail3d->SetEvidencePicture(group, indexInGroup);
}

void Canvas3DSceneComponent::CloseEvidence() {
  if (EvidenceDetail3d) EvidenceDetail3d->CloseEvidencePicture();
}

}  // namespace game
