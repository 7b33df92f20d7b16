/*
 * Lists the levels of the base game or of one DLC and starts the chosen one. m_dlcAppid selects
 * the list, 0 being the base game, and the other methods look it up again through ListedDlc. A
 * click on an entry opens the shared confirm dialog, whose two answers both start the level:
 * confirm clears its stored data first, cancel keeps it. Only the separate close button returns to
 * the list. Entries count from 1, while level ids and button slots count from 0.
 */
#include "game/frontend/menu/ui_main_menu_select_level.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/frontend/menu/menu_choices.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/save/game_save_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/layout/android_layout.h"

namespace game {

namespace {
// Matches the five click handlers, names and action tables below; raising it alone would let
// BuildList read past the end of the actions.
constexpr int kMaxEntries = 5;

// Null for appid 0 or without a GlobalManager. Callers take null to mean the base game's list.
const KestrumDLCData* ListedDlc(std::uint32_t appid) {
  GlobalManager* global = GlobalManager::Instance();
  return global && appid != 0 ? global->DLCInfoIns.GetDlcData(appid) : nullptr;
}
}  // namespace

void UIMainMenuSelectLevel::Describe(engine::Type<UIMainMenuSelectLevel>& type) {
  type.Field("MainMenu", &UIMainMenuSelectLevel::MainMenu)
      .Field("TagLevelName01", &UIMainMenuSelectLevel::TagLevelName01)
      .Field("TagLevelName02", &UIMainMenuSelectLevel::TagLevelName02)
      .Field("TagLevelName03", &UIMainMenuSelectLevel::TagLevelName03)
      .Field("TagLevelName04", &UIMainMenuSelectLevel::TagLevelName04)
      .Field("TagLevelName05", &UIMainMenuSelectLevel::TagLevelName05)
      .Field("SelectDoubleCheckText", &UIMainMenuSelectLevel::SelectDoubleCheckText)
      .Field("DoubleCheckCom", &UIMainMenuSelectLevel::DoubleCheckCom)
      .Field("BtnDoubleCheckClose", &UIMainMenuSelectLevel::BtnDoubleCheckClose)
      .Field("LstBaseLevelSprite", &UIMainMenuSelectLevel::LstBaseLevelSprite)
      .Field("LstDlcLevelSprite", &UIMainMenuSelectLevel::LstDlcLevelSprite)
      .Field("RedLineTrans", &UIMainMenuSelectLevel::RedLineTrans)
      .Field("EachHeightOfRedLineSeg", &UIMainMenuSelectLevel::EachHeightOfRedLineSeg)
      .Method("OnClickLevel01", &UIMainMenuSelectLevel::OnClickLevel01)
      .Method("OnClickLevel02", &UIMainMenuSelectLevel::OnClickLevel02)
      .Method("OnClickLevel03", &UIMainMenuSelectLevel::OnClickLevel03)
      .Method("OnClickLevel04", &UIMainMenuSelectLevel::OnClickLevel04)
      .Method("OnClickLevel05", &UIMainMenuSelectLevel::OnClickLevel05)
      .Method("OnClickLevelDoubleCheckCloseBtn", &UIMainMenuSelectLevel::OnClickLevelDoubleCheckCloseBtn)
      .Method("OnCancelAction", &UIMainMenuSelectLevel::OnCancelAction)
      .Method("OnClickClose", &UIMainMenuSelectLevel::OnClickClose)
      .Method("OpenBaseLevelUI", &UIMainMenuSelectLevel::OpenBaseLevelUI);
}

void UIMainMenuSelectLevel::OnStart() {
  if (RedLineTrans) m_vecSaleOfRedLine = RedLineTrans->LocalScale();
}

void UIMainMenuSelectLevel::OpenBaseLevelUI() {
  // Set before the object is activated, because OnEnable builds the list from it. OpenDLCLevelUI
  // keeps the same order, and a null dlc there opens the base list.
  m_dlcAppid = 0;
  object().SetActive(true);
}

void UIMainMenuSelectLevel::OpenDLCLevelUI(const KestrumDLCData* dlc) {
  m_dlcAppid = dlc ? dlc->DLCAppid : 0;
  object().SetActive(true);
}

void UIMainMenuSelectLevel::OnEnable() { BuildList(); }

// Runs on every enabling and again when the question is closed, so it fills each slot anew.
// Without a button group it stops before anything is shown or pushed on the back stack.
void UIMainMenuSelectLevel::BuildList() {
  m_lstBaseLevelTagName = {TagLevelName01, TagLevelName02, TagLevelName03, TagLevelName04, TagLevelName05};
  if (!m_btnGroup) m_btnGroup = Get<UIButtonGroupComponent>();
  if (!m_btnGroup) return;
  // The callbacks do not depend on the list shown, so they are made only once; index 0 belongs to
  // entry 1.
  if (m_lstGotoLevelAction.empty()) {
    m_lstGotoLevelAction = {{this, &UIMainMenuSelectLevel::OnClickLevel01},
                            {this, &UIMainMenuSelectLevel::OnClickLevel02},
                            {this, &UIMainMenuSelectLevel::OnClickLevel03},
                            {this, &UIMainMenuSelectLevel::OnClickLevel04},
                            {this, &UIMainMenuSelectLevel::OnClickLevel05}};
    m_lstDoubleCheckAction = m_lstGotoLevelAction;
  }
  const std::vector<engine::Callback<>>& entries = m_lstGotoLevelAction;
  unsigned count = 0;
  if (const KestrumDLCData* dlc = ListedDlc(m_dlcAppid)) {
    for (const KestrumDlcLevelData& level : dlc->LstDlcLevelData) {
      if (count >= kMaxEntries) break;
      // A picture list shorter than the level list gives the remaining entries no picture.
      const engine::Texture* picture = count < LstDlcLevelSprite.size() ? LstDlcLevelSprite[count].Get() : nullptr;
      m_btnGroup->SetButtonAction(count, entries[count], level.TagLevelName, &LstDlcLevelSprite,
                                  const_cast<engine::Texture*>(picture));
      ++count;
    }
  } else {
    for (const int entry : BaseLevelEntries(IsMainlandEdition())) {
      // Slot and entry can differ: if the edition's list began with entry 2, slot 0 would get the
      // handler, name and picture at index 1. The click then still reports entry 2.
      const int t = entry - 1;
      engine::Texture* picture =
          t < static_cast<int>(LstBaseLevelSprite.size()) ? LstBaseLevelSprite[t].Get() : nullptr;
      m_btnGroup->SetButtonAction(count, entries[t], m_lstBaseLevelTagName[t], &LstBaseLevelSprite, picture);
      ++count;
    }
  }
  // Hides what an earlier, longer list may have left: with 3 entries, slots 3 and 4.
  for (unsigned slot = count; slot < kMaxEntries; ++slot) m_btnGroup->HideButton(slot);
  _setRedLineHeight(count);
  m_btnGroup->ShowButton(static_cast<int>(count));
  if (MainMenu) MainMenu->PushBackToUpperLevelStack(&object());
  GameSaveManager* save = GameSaveManager::Instance();
  // A save whose guide is finished counts as at least two finished tutorials; a higher count is
  // not lowered.
  if (save && save->GetSaveData() && save->GetSaveData()->IsGuideFinished && GlobalData::GetTutorialFinishCounts() <= 1)
    GlobalData::SetTutorialFinsihCounts(2);
}

void UIMainMenuSelectLevel::LayoutInitial() {
  Android_Layout* layout = Android_Layout::Instance();
  layout->ChangeMainLevel(&object(), object().Find("CloseBtn"), engine::ObjectOf(DoubleCheckCom.Get()));
  layout->ChangeCloseBtn(BtnDoubleCheckClose);
  engine::SceneObject* mobile = BtnDoubleCheckClose ? BtnDoubleCheckClose->Find("Mobile_CloseDoubleCheck") : nullptr;
  if (!mobile) return;
  mobile->SetActive(true);
  if (auto* image = mobile->Get<engine::Image>()) image->SetEnabled(true);
}

void UIMainMenuSelectLevel::_setRedLineHeight(unsigned nCountsOfSeg) {
  if (!RedLineTrans) return;
  engine::Vec3 scale = RedLineTrans->LocalScale();
  // Capped at full height, as in the options screen; the scale depends on the rows just listed,
  // not on the earlier scale.
  scale.y = std::min(EachHeightOfRedLineSeg * static_cast<float>(nCountsOfSeg), 1.0f);
  RedLineTrans->SetLocalScale(scale);
}

// In a DLC, entry 1 is simply level 0. In the base game the edition decides which level an entry
// starts.
int UIMainMenuSelectLevel::LevelOfEntry(int entry) const {
  return ListedDlc(m_dlcAppid) ? entry - 1 : LevelStartedByEntry(entry, IsMainlandEdition());
}

void UIMainMenuSelectLevel::OnClickLevel(int entry) {
  GameSaveManager* save = GameSaveManager::Instance();
  // Every entry of a DLC list makes its own level of its own DLC current, so that clearing acts on that level.
  if (save && ListedDlc(m_dlcAppid)) {
    save->SetDlcGame(true);
    save->SetCurrentDlcID(m_dlcAppid);
    save->SetDlcLevelID(entry - 1);
  }
  if (!DoubleCheckCom) return;
  using Action = void (UIMainMenuSelectLevel::*)();
  static constexpr Action kRemove[] = {
      &UIMainMenuSelectLevel::_gotoLevel1Remove, &UIMainMenuSelectLevel::_gotoLevel2Remove,
      &UIMainMenuSelectLevel::_gotoLevel3Remove, &UIMainMenuSelectLevel::_gotoLevel4Remove,
      &UIMainMenuSelectLevel::_gotoLevel5Remove};
  static constexpr Action kKeep[] = {&UIMainMenuSelectLevel::_gotoLevel1, &UIMainMenuSelectLevel::_gotoLevel2,
                                     &UIMainMenuSelectLevel::_gotoLevel3, &UIMainMenuSelectLevel::_gotoLevel4,
                                     &UIMainMenuSelectLevel::_gotoLevel5};
  // Guards the table lookups below, which use entry - 1 as the index.
  if (entry < 1 || entry > 5) return;
  // Cancel is bound to the keeping variant, so answering no still starts the level, with its
  // stored data untouched.
  DoubleCheckCom->SetDoubleCheckData(SelectDoubleCheckText, {this, kRemove[entry - 1]}, {this, kKeep[entry - 1]},
                                     {this, &UIMainMenuSelectLevel::OnInitAction});
}

// Clearing comes first, because _gotoLevel already starts the fade to the next scene.
void UIMainMenuSelectLevel::GotoEntry(int entry, bool remove) {
  if (remove) {
    engine::LogInfo("UIMainMenuSelectLevel LevelChoose {} remove level info", entry);
    _removeLevelInfo(entry - 1);
  }
  _gotoLevel(LevelOfEntry(entry));
}

// The save takes the level id from 0, the comment store from 1: level 0 is cleared there as 1.
// Comments of a DLC are also keyed by its appid, so the same number in the base game is not
// touched.
void UIMainMenuSelectLevel::_removeLevelInfo(int nLevelID) {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->RemoveLevelNameAndAnswerData(nLevelID);
  BulletDataManager* comments = BulletDataManager::Instance();
  if (!comments) return;
  if (const KestrumDLCData* dlc = ListedDlc(m_dlcAppid))
    comments->DeleteDlcBulletData(dlc->DLCAppid, nLevelID + 1);
  else
    comments->DeleteBulletDataByLevel(nLevelID + 1);
}

void UIMainMenuSelectLevel::_gotoLevel(int StartLevelID) {
  GameSaveManager* save = GameSaveManager::Instance();
  GlobalManager* global = GlobalManager::Instance();
  std::string target;
  if (const KestrumDLCData* dlc = ListedDlc(m_dlcAppid)) {
    // An id past the end starts no scene and only stops the music; with 3 levels that is 3 or
    // more. It also protects the index used for the scene name below.
    if (StartLevelID >= static_cast<int>(dlc->LstDlcLevelData.size())) {
      if (MainMenu) MainMenu->StopMenuMusic();
      return;
    }
    if (save && save->GetSaveData()) {
      DlcTotalInfo* info = save->GetSaveData()->GetDlcInfo();
      // Only a DLC without an entry in the save gets one, sized to its level list, so existing
      // progress is not set up afresh. It has to exist before UpdateDlcInsLevel records the level.
      if (!info->HasAppidData(dlc->DLCAppid))
        info->InitDlcInstance(dlc->DLCAppid, static_cast<int>(dlc->LstDlcLevelData.size()));
      save->SetDlcGame(true);
      save->SetCurrentDlcID(dlc->DLCAppid);
      save->SetDlcLevelID(StartLevelID);
      info->UpdateDlcInsLevel(dlc->DLCAppid, StartLevelID);
    }
    target = dlc->LstDlcLevelData[StartLevelID].TagLevelSceneName;
  } else {
    GlobalData::LastLevelID() = StartLevelID;
    if (save) {
      save->ResetLastQuestion();
      // The level is selected before the two calls below, which take no level of their own and so
      // depend on the current one. Marking both parts unfinished makes the chosen level start from
      // its beginning.
      save->SelectLevel(StartLevelID);
      save->SetCurrentLevelNotFinished();
      save->SetLevelFrontNotFinished();
      save->SetDlcGame(false);
    }
    // Base levels all start in the trial room, which is why the level itself travels in
    // LastLevelID; a DLC level names its own scene.
    if (global) target = global->TrialRoomSceneName;
  }
  StartAndLeave(target);
}

void UIMainMenuSelectLevel::StartAndLeave(const std::string& target) {
  Initiate::Fade(target);
  if (MainMenu) MainMenu->StopMenuMusic();
}

// SetDoubleCheckData runs this once the question is up: the button group is set to 0 and the
// question's close button appears.
void UIMainMenuSelectLevel::OnInitAction() {
  if (m_btnGroup) m_btnGroup->ShowButton(0);
  if (BtnDoubleCheckClose) BtnDoubleCheckClose->SetActive(true);
}

// Leaves the question without starting a level. The dialog is hidden directly, so it is also taken
// off the back stack, and BuildList then undoes the ShowButton(0) of OnInitAction.
void UIMainMenuSelectLevel::OnClickLevelDoubleCheckCloseBtn() {
  if (DoubleCheckCom) {
    DoubleCheckCom->object().SetActive(false);
    if (MainMenu) MainMenu->RemoveFromBackStack(&DoubleCheckCom->object());
  }
  if (BtnDoubleCheckClose) BtnDoubleCheckClose->SetActive(false);
  BuildList();
}

void UIMainMenuSelectLevel::OnCancelAction() { OnClickLevelDoubleCheckCloseBtn(); }

// Leaves the list and brings the main menu's own buttons back; without a MainMenu the list is
// merely hidden.
void UIMainMenuSelectLevel::OnClickClose() {
  object().SetActive(false);
  if (!MainMenu) return;
  MainMenu->RemoveFromBackStack(&object());
  MainMenu->ShowButtonLst(true);
}

}  // namespace game
