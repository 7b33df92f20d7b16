/*
 * Shows the evidence pictures of a level and moves the hub on when that level is over. The wall
 * shows one layout, whose buttons take their pictures from the wall's ListEvidenceInfo; picking
 * one hides the wall and opens the detail view, and a right click there leads back through
 * UIExpRoom. WillOpenLevelID has to be called before the wall is enabled, since enabling reads the
 * target level. The end of the wall's narration sets ClueListened in the save record, and the mini
 * form needs that flag before it advances the level.
 */
#include "game/hub/room/ui_evidence_wall.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

namespace {

/// Null for an index outside the list; negative ones included.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void EvidenceInfo::Describe(engine::Type<EvidenceInfo>& type) {
  type.Field("levelID", &EvidenceInfo::levelID).Field("LstEvidence", &EvidenceInfo::LstEvidence);
}

void UIEvidenceWall::Describe(engine::Type<UIEvidenceWall>& type) {
  type.Field("EvidenceDetail", &UIEvidenceWall::EvidenceDetail)
      .Field("ComputerObject", &UIEvidenceWall::ComputerObject)
      .Field("saveLoadcom", &UIEvidenceWall::saveLoadcom)
      .Field("ListEvidenceEvent", &UIEvidenceWall::ListEvidenceEvent)
      .Field("ExpRoomCom", &UIEvidenceWall::ExpRoomCom)
      .Field("BtnDiarySmallIcon", &UIEvidenceWall::BtnDiarySmallIcon)
      .Field("ListEvidenceInfo", &UIEvidenceWall::ListEvidenceInfo)
      .Field("LstEvidenceWallLayout", &UIEvidenceWall::LstEvidenceWallLayout)
      .Method("OpenEvidenceWall", &UIEvidenceWall::OpenEvidenceWall)
      .Method("WillOpenLevelID", &UIEvidenceWall::WillOpenLevelID)
      .Method("OpenEvidenceDetail", &UIEvidenceWall::OpenEvidenceDetail)
      .Method("OnCloseWallBtnClick", &UIEvidenceWall::OnCloseWallBtnClick);
}

void UIEvidenceWall::OpenEvidenceWall() { object().SetActive(true); }

void UIEvidenceWall::OnEnable() {
  Show(BtnDiarySmallIcon.Get());
  PlayerSavingData* record = HubRecord(saveLoadcom.Get());
  if (!record) return;
  const int level = record->CurrentLevelID;
  // The narration plays only for the current level, after its diary was closed and before its clue
  // was heard. With CurrentLevelID 2, a target of 1 skips this branch and simply shows layout 1.
  if (m_nTargetID == level && !record->ClueListened && record->DiaryListened) {
    if (const engine::SoundId* narration = At(ListEvidenceEvent, level)) {
      // Disabled before PlayNarration, because the callback turns the icon back on and must have
      // the last word.
      SetClickable(BtnDiarySmallIcon.Get(), false);
      ShowLayout(level);
      PlayNarration(this, *narration, object(), {this, [this] {
                                                   SetClickable(BtnDiarySmallIcon.Get(), true);
                                                   // Reaches the file with the next write.
                                                   if (PlayerSavingData* now = HubRecord(saveLoadcom.Get()))
                                                     now->ClueListened = true;
                                                 }});
    } else {
      ShowLayout(0);
    }
    return;
  }
  ShowLayout(m_nTargetID);
}

// An index outside the list, -1 included, hides every layout.
void UIEvidenceWall::ShowLayout(int index) {
  for (int i = 0; i < static_cast<int>(LstEvidenceWallLayout.size()); ++i)
    Show(LstEvidenceWallLayout[i].Get(), i == index);
}

void UIEvidenceWall::OnFrame() {
  if (!engine::Input::WasPressed(engine::MouseButton::Right)) return;
  const PlayerSavingData* record = HubRecord(saveLoadcom.Get());
  // An earlier level's wall can be closed at any time, the current one only after its clue: with
  // CurrentLevelID 2, target 1 closes at once, while target 2 waits for ClueListened. Without a
  // record the click does nothing.
  if (record && (m_nTargetID < record->CurrentLevelID || record->ClueListened)) OnCloseWallBtnClick();
}

void UIEvidenceWall::OnCloseWallBtnClick() {
  object().SetActive(false);
  if (ExpRoomCom) ExpRoomCom->OpenHall();
}

void UIEvidenceWall::OpenEvidenceDetail(int index) {
  // The level whose layout is on the wall, which may be an earlier one.
  if (EvidenceDetail) EvidenceDetail->OpenEvidence(m_nTargetID, index);
  Show(ComputerObject.Get(), false);
  object().SetActive(false);
  // OnEnable shows the icon again once the detail view closes and the wall comes back.
  Show(BtnDiarySmallIcon.Get(), false);
}

void UIEvidenceWallLayout::Describe(engine::Type<UIEvidenceWallLayout>& type) {
  type.Field("LstButton", &UIEvidenceWallLayout::LstButton)
      .Field("TargetLevelID", &UIEvidenceWallLayout::TargetLevelID)
      .Field("EvidenceWall", &UIEvidenceWallLayout::EvidenceWall);
}

void UIEvidenceWallLayout::OnEnable() {
  if (!EvidenceWall) return;
  // TargetLevelID is a position in ListEvidenceInfo; the entry's own levelID is not consulted.
  const EvidenceInfo* info = At(EvidenceWall->ListEvidenceInfo, TargetLevelID);
  if (!info) return;
  // Buttons and pictures pair by position up to the shorter list. With four buttons and three
  // pictures, button 3 is neither given a picture nor shown here, and a null button uses up its
  // picture.
  for (std::size_t i = 0; i < LstButton.size() && i < info->LstEvidence.size(); ++i) {
    engine::Button* button = LstButton[i].Get();
    if (!button) continue;
    if (auto* image = button->Get<engine::Image>()) image->sprite = info->LstEvidence[i];
    Show(button);
  }
}

void UIEvidenceDetail::Describe(engine::Type<UIEvidenceDetail>& type) {
  type.Field("ImageOfEvidenceDetail", &UIEvidenceDetail::ImageOfEvidenceDetail)
      .Field("ExpRoomComponent", &UIEvidenceDetail::ExpRoomComponent)
      .Field("EvidenceWall", &UIEvidenceDetail::EvidenceWall)
      .Field("saveLoadCom", &UIEvidenceDetail::saveLoadCom)
      .Method("OpenEvidence", &UIEvidenceDetail::OpenEvidence);
}

void UIEvidenceDetail::OpenEvidence(int level, int index) {
  // Activated before the checks, so an index without a picture still opens the view, with whatever
  // image it already had.
  object().SetActive(true);
  if (!EvidenceWall || !ImageOfEvidenceDetail) return;
  const EvidenceInfo* info = At(EvidenceWall->ListEvidenceInfo, level);
  const engine::Ref<engine::Texture>* picture = info ? At(info->LstEvidence, index) : nullptr;
  if (!picture) return;
  ImageOfEvidenceDetail->sprite = *picture;
  // Has to follow the new sprite, whose size it takes.
  ImageOfEvidenceDetail->SetNativeSize();
}

void UIEvidenceDetail::OnFrame() {
  if (!engine::Input::WasPressed(engine::MouseButton::Right)) return;
  object().SetActive(false);
  if (ExpRoomComponent) ExpRoomComponent->OpenHallAfterFirstEvidenceDetail();
}

void UIEvidenceWallMiniForm::Describe(engine::Type<UIEvidenceWallMiniForm>& type) {
  type.Field("LstButtons", &UIEvidenceWallMiniForm::LstButtons)
      .Field("GameSaveCom", &UIEvidenceWallMiniForm::GameSaveCom)
      .Field("LevelRoundFinishEvent", &UIEvidenceWallMiniForm::LevelRoundFinishEvent)
      .Method("SetLevelID", &UIEvidenceWallMiniForm::SetLevelID);
}

void UIEvidenceWallMiniForm::OnEnable() {
  // SetLevelID must come before enabling, as in UIExpRoom::ShowMiniForm. Level 1 shows buttons 0
  // and 1; level -1 hides them all.
  for (int i = 0; i < static_cast<int>(LstButtons.size()); ++i) Show(LstButtons[i].Get(), i <= m_nCurrentLevelID);
  PlayNarration(this, LevelRoundFinishEvent, object(), {this, [this] {
                                                          PlayerSavingData* record = HubRecord(GameSaveCom.Get());
                                                          // Checked when the sound ends, not when it starts,
                                                          // so the hub moves on only if the level is finished
                                                          // and its clue heard by then.
                                                          if (!record || !record->JustFinished || !record->ClueListened)
                                                            return;
                                                          record->NextLevel();
                                                          engine::LogInfo("The hub moves on to level {}",
                                                                          record->CurrentLevelID);
                                                          GameSaveCom->SaveGameData();
                                                        }});
}

}  // namespace game
