/*
 * Switches the 2D room between its computer, diary, evidence wall and level choice by showing and
 * hiding their objects. Which step is due is read from flags in the save record, such as HallFirst
 * and DesktopListened, so the room can be enabled again and pick up where the record stands.
 * Several steps start a narration whose callback makes a computer button clickable. The computer
 * view and the desk buttons are separate components that raise an event or switch objects in the
 * same way.
 */
#include "game/hub/room/ui_exp_room.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_evidence_wall.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

// Can be -1. CurrentLevelID 2 gives 1 while the level is still open and 2 once JustFinished is
// set, but level 0 not yet finished gives -1, which the diary's ShowPage turns away and for which
// the mini form shows no button.
int HubPageIndex(const PlayerSavingData& record) { return record.CurrentLevelID + (record.JustFinished ? 1 : 0) - 1; }

void UIExpRoom::Describe(engine::Type<UIExpRoom>& type) {
  type.Field("BtnComputer", &UIExpRoom::BtnComputer)
      .Field("BtnComputerDetail", &UIExpRoom::BtnComputerDetail)
      .Field("LevelChooseObject", &UIExpRoom::LevelChooseObject)
      .Field("EvidenceWall", &UIExpRoom::EvidenceWall)
      .Field("GameSaveCom", &UIExpRoom::GameSaveCom)
      .Field("SoundEventForFirstComputerClick", &UIExpRoom::SoundEventForFirstComputerClick)
      .Field("NewGameSoundEvent", &UIExpRoom::NewGameSoundEvent)
      .Field("ListEventRelated", &UIExpRoom::ListEventRelated)
      .Field("BtnDiarySmallIcon", &UIExpRoom::BtnDiarySmallIcon)
      .Field("DiaryComponent", &UIExpRoom::DiaryComponent)
      .Field("MiniEvidence", &UIExpRoom::MiniEvidence)
      .Method("LoadGame", &UIExpRoom::LoadGame)
      .Method("BtnComputerClick", &UIExpRoom::BtnComputerClick)
      .Method("OpenLevelChooseUI", &UIExpRoom::OpenLevelChooseUI)
      .Method("OnDiarySmallIconClick", &UIExpRoom::OnDiarySmallIconClick)
      .Method("OnOpenSmallEvidenceWall", &UIExpRoom::OnOpenSmallEvidenceWall)
      .Method("OnCloseComputerDetail", &UIExpRoom::OnCloseComputerDetail)
      .Method("OpenHall", &UIExpRoom::OpenHall)
      .Method("OpenHallAfterFirstEvidenceDetail", &UIExpRoom::OpenHallAfterFirstEvidenceDetail);
}

PlayerSavingData* UIExpRoom::Record() const { return HubRecord(GameSaveCom.Get()); }

void UIExpRoom::Save() const {
  if (GameSaveCom) GameSaveCom->SaveGameData();
}

void UIExpRoom::NewGameStart(GameSaveAndLoadComponent* keeper) {
  // Has to be in place before SetActive, since OnEnable reads the record through it. A null keeper
  // leaves the one already set.
  if (keeper) GameSaveCom = keeper;
  // Read first: showing the room may end its first narration at once.
  const PlayerSavingData* record = Record();
  const bool first_visit = record && !record->HallFirst;
  object().SetActive(true);
  if (first_visit) Show(BtnComputer.Get());
  PlayNarration(this, SoundEventForFirstComputerClick, object(),
                {this, [this] { SetClickable(BtnComputer.Get(), true); }});
}

void UIExpRoom::LoadGame() {
  object().SetActive(true);
  Show(BtnComputer.Get());
  SetClickable(BtnComputer.Get(), true);
}

void UIExpRoom::OnEnable() {
  const PlayerSavingData* record = Record();
  if (!record) return;
  if (!record->HallFirst) {
    PlayNarration(this, NewGameSoundEvent, object(), {this, [this] {
                                                        SetClickable(BtnComputer.Get(), true);
                                                        // Set when the narration ends, so a room enabled
                                                        // again before that starts it over. The record is
                                                        // looked up afresh because the callback may run
                                                        // later.
                                                        if (PlayerSavingData* now = Record()) now->HallFirst = true;
                                                        Save();
                                                      }});
  } else if (record->LevelChooseListened && !record->DiaryListened) {
    Show(DiaryComponent.Get());
  }
}

void UIExpRoom::BtnComputerClick() {
  Show(BtnComputer.Get(), false);
  Show(BtnComputerDetail.Get());
  // Locked until the narration's callback, or unlocked below when DesktopListened is already set.
  SetClickable(BtnComputerDetail.Get(), false);
  Show(MiniEvidence.Get(), false);
  PlayerSavingData* record = Record();
  if (!record) return;
  if (record->DesktopListened) {
    SetClickable(BtnComputerDetail.Get(), true);
    return;
  }
  const int level = record->CurrentLevelID;
  if (level >= 0 && level < static_cast<int>(ListEventRelated.size())) {
    // Set as the narration starts, unlike HallFirst, and written by Save below without waiting for
    // its end. A second click during the narration therefore takes the branch above and unlocks
    // the detail at once.
    record->DesktopListened = true;
    PlayNarration(this, ListEventRelated[level], object(),
                  {this, [this] { SetClickable(BtnComputerDetail.Get(), true); }});
  } else {
    engine::LogWarning("BtnComputerClick curLevel not exist");
  }
  Save();
}

void UIExpRoom::OpenLevelChooseUI() {
  Show(LevelChooseObject.Get());
  Show(BtnComputerDetail.Get(), false);
}

void UIExpRoom::ShowMiniForm() {
  // The level goes in before the form is shown, because the form's OnEnable decides from it which
  // buttons appear.
  if (const PlayerSavingData* record = Record(); record && MiniEvidence)
    MiniEvidence->SetLevelID(HubPageIndex(*record));
  Show(MiniEvidence.Get());
}

void UIExpRoom::OnCloseComputerDetail() {
  Show(BtnDiarySmallIcon.Get());
  Show(BtnComputer.Get());
  ShowMiniForm();
  Show(BtnComputerDetail.Get(), false);
}

void UIExpRoom::OnDiarySmallIconClick() {
  Show(BtnDiarySmallIcon.Get(), false);
  Show(BtnComputer.Get(), false);
  Show(EvidenceWall.Get(), false);
  Show(DiaryComponent.Get());
  Save();
}

void UIExpRoom::OnOpenSmallEvidenceWall(int level) {
  Show(MiniEvidence.Get(), false);
  // Comes before Show, since the wall's OnEnable picks its layout from this level.
  if (EvidenceWall) EvidenceWall->WillOpenLevelID(level);
  Show(EvidenceWall.Get());
  Show(BtnComputer.Get(), false);
  Show(BtnDiarySmallIcon.Get());
}

void UIExpRoom::OpenHall() {
  ShowMiniForm();
  Show(BtnDiarySmallIcon.Get());
  Show(BtnComputer.Get());
}

// The wall keeps its target level while hidden, so the same layout comes back.
void UIExpRoom::OpenHallAfterFirstEvidenceDetail() { Show(EvidenceWall.Get()); }

void UIComputerDetailComponent::Describe(engine::Type<UIComputerDetailComponent>& type) {
  type.Field("saveLoadcom", &UIComputerDetailComponent::saveLoadcom)
      .Field("eventHandler", &UIComputerDetailComponent::eventHandler);
}

void UIComputerDetailComponent::OnFrame() {
  if (!engine::Input::WasPressed(engine::MouseButton::Right)) return;
  const PlayerSavingData* record = HubRecord(saveLoadcom.Get());
  // With a record, the click is ignored only on level 0 before the first narration has been heard;
  // from level 1 on, HallFirst no longer matters.
  if (record && (record->HallFirst || record->CurrentLevelID > 0)) eventHandler();
}

void UIDeskComponent::Describe(engine::Type<UIDeskComponent>& type) {
  type.Field("BtnDiary", &UIDeskComponent::BtnDiary)
      .Field("BtnDiaryFold", &UIDeskComponent::BtnDiaryFold)
      .Field("BtnDiaryUnFold", &UIDeskComponent::BtnDiaryUnFold)
      .Field("BtnDiarySmall", &UIDeskComponent::BtnDiarySmall)
      .Field("BtnTicket", &UIDeskComponent::BtnTicket)
      .Field("SceneTicket", &UIDeskComponent::SceneTicket)
      .Method("DiaryOpened", &UIDeskComponent::DiaryOpened)
      .Method("DiaryTagOpened", &UIDeskComponent::DiaryTagOpened)
      .Method("CloseUnfoldDiary", &UIDeskComponent::CloseUnfoldDiary)
      .Method("CheckTicket", &UIDeskComponent::CheckTicket);
}

void UIDeskComponent::DiaryOpened() {
  Show(BtnDiary.Get(), false);
  Show(BtnDiaryFold.Get());
}

// The tab number is ignored; every tab leads to the same unfolded diary.
void UIDeskComponent::DiaryTagOpened(int /*tab*/) {
  Show(BtnDiaryFold.Get(), false);
  Show(BtnDiaryUnFold.Get());
}

// Returns to the closed diary that DiaryOpened started from, and also brings back the ticket
// button that CheckTicket hides.
void UIDeskComponent::CloseUnfoldDiary() {
  Show(BtnDiaryUnFold.Get(), false);
  Show(BtnDiary.Get());
  Show(BtnTicket.Get());
  Show(BtnDiarySmall.Get());
}

void UIDeskComponent::CheckTicket() {
  Show(SceneTicket.Get());
  Show(BtnTicket.Get(), false);
  Show(BtnDiary.Get(), false);
}

}  // namespace game
