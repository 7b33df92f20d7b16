/*
 * Runs the hub's diary pages and records that the player has been through them. Enabling the
 * object looks up the save keeper and the desk's evidence group, derives the page from the saved
 * level and fills the texts. Closing it marks the diary as heard in the same record, saves, and
 * may unlock the next level. The room and the evidence wall read DiaryListened from that record
 * too, so the moment at which it is set matters to them.
 */
#include "game/hub/room/ui_diary_component.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

void DiaryInfoData::Describe(engine::Type<DiaryInfoData>& type) {
  type.Field("KeyDiaryTitle", &DiaryInfoData::KeyDiaryTitle)
      .Field("KeyDiaryLeftContent", &DiaryInfoData::KeyDiaryLeftContent);
}

void UIDiaryComponent::Describe(engine::Type<UIDiaryComponent>& type) {
  type.Field("TxtLeftDiary", &UIDiaryComponent::TxtLeftDiary)
      .Field("TxtDiaryTitle", &UIDiaryComponent::TxtDiaryTitle)
      .Field("TxtDiaryTitleDate", &UIDiaryComponent::TxtDiaryTitleDate)
      .Field("KeyDiaryTitle", &UIDiaryComponent::KeyDiaryTitle)
      .Field("LstDiaryInfo", &UIDiaryComponent::LstDiaryInfo)
      .Field("LstBtnGroup", &UIDiaryComponent::LstBtnGroup)
      .Field("LstBtnTextGroup", &UIDiaryComponent::LstBtnTextGroup)
      .Field("LstTagGroup", &UIDiaryComponent::LstTagGroup)
      .Field("EvidenceDetailObject", &UIDiaryComponent::EvidenceDetailObject)
      .Field("SmallComputer", &UIDiaryComponent::SmallComputer)
      .Field("SmallDiary", &UIDiaryComponent::SmallDiary)
      .Field("EvidenceWall", &UIDiaryComponent::EvidenceWall)
      .Field("ListEventDiary", &UIDiaryComponent::ListEventDiary)
      .Field("LstEvidenceInDiary", &UIDiaryComponent::LstEvidenceInDiary)
      .Field("DiaryButton", &UIDiaryComponent::DiaryButton)
      .Method("OpenDiary", &UIDiaryComponent::OpenDiary)
      .Method("CloseDiary", &UIDiaryComponent::CloseDiary);
}

void UIDiaryComponent::OnEnable() {
  EvidenceGroup = engine::FindComponent<EvidenceGroupComponent>(engine::Inactive::Include);
  SaveComponent = FindHubKeeper();
  SetText(TxtDiaryTitle.Get(), Localize(KeyDiaryTitle));
  // Stops at the shorter list, so a surplus tab text or key is passed over.
  for (std::size_t i = 0; i < LstBtnTextGroup.size() && i < LstTagGroup.size(); ++i) {
    SetText(LstBtnTextGroup[i].Get(), Localize(LstTagGroup[i]));
  }
  const PlayerSavingData* record = HubRecord(SaveComponent.Get());
  if (!record) return;
  m_nCurLevelID = HubPageIndex(*record);
  // Only a warning: ShowPage checks the page against LstDiaryInfo itself.
  if (!record->DiaryListened && record->CurrentLevelID >= static_cast<int>(ListEventDiary.size())) {
    engine::LogWarning("UIDiaryComponent onenable levelid not exist");
  }
  ShowPage(m_nCurLevelID);
}

void UIDiaryComponent::ShowPage(int page) {
  const PlayerSavingData* record = HubRecord(SaveComponent.Get());
  if (!record || page < 0 || page >= static_cast<int>(LstDiaryInfo.size())) return;
  // Evidence shows only while the diary is unheard and the page is the current level, which
  // HubPageIndex yields just when JustFinished is set. With CurrentLevelID 2 and JustFinished set,
  // the page is 2 and object 2 shows; once DiaryListened is true, shown is -1, matches no index
  // and hides them all.
  const int shown = !record->DiaryListened && page == record->CurrentLevelID ? page : -1;
  for (int i = 0; i < static_cast<int>(LstEvidenceInDiary.size()); ++i) Show(LstEvidenceInDiary[i].Get(), i == shown);
  SetText(TxtLeftDiary.Get(), Localize(LstDiaryInfo[page].KeyDiaryLeftContent));
  SetText(TxtDiaryTitleDate.Get(), Localize(LstDiaryInfo[page].KeyDiaryTitle));
}

void UIDiaryComponent::OnFrame() {
  if (!engine::Input::WasPressed(engine::MouseButton::Right)) return;
  // Closing comes first because it sets DiaryListened, which UIEvidenceWall::OnEnable tests before
  // starting a new level's narration.
  CloseDiary(false);
  Show(SmallComputer.Get());
  Show(EvidenceWall.Get());
}

void UIDiaryComponent::OpenDiary() { object().SetActive(true); }

void UIDiaryComponent::CloseDiary(bool openEvidenceDetail) {
  Show(DiaryButton.Get());
  object().SetActive(false);
  PlayerSavingData* record = HubRecord(SaveComponent.Get());
  // Read before the flag is set below. A missing record counts as heard, which also keeps the
  // unlock branch from using a null record.
  const bool heard = !record || record->DiaryListened;
  if (record) {
    record->DiaryListened = true;
    SaveComponent->SaveGameData();
  }
  Show(EvidenceDetailObject.Get(), openEvidenceDetail);
  // The first closing on a level unlocks the next one and pins this one's part on the desk's wall, whatever page was
  // open; the new unlock reaches the file with the next write.
  if (!heard && EvidenceGroup) {
    record->UnlockLevelID = record->CurrentLevelID + 1;
    EvidenceGroup->ShowEvidenceParts();
  }
  Show(SmallComputer.Get());
  Show(SmallDiary.Get());
}

}  // namespace game
