/*
 * Runs the DLC page from opening to the start of a game. OpenDlcMenu and Page pick a set and hand
 * it to _setDlcData, which stores it, updates names and arrows and requests its bundles;
 * _showButtonLogic then turns the save's progress into a row of buttons. The set on show is held
 * twice, as m_dlcData and as the save's current DLC id, and the load callbacks and buttons rely on
 * the two agreeing. A new game may pass through the checkbox and a confirmation first, and for the
 * second set it also waits for a video.
 */
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/director.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/flow_status_logic.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/credits/ui_credit_view_component.h"
#include "game/frontend/dlc/dlc_listing.h"
#include "game/frontend/dlc/ui_main_menu_dlc_animation.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/menu/ui_main_menu_select_level.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/input/handlers/menu_handlers.h"
#include "game/save/dlc_catalogue.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"

namespace game {

namespace {

// OnEnable compares the active scene with this name to decide whether to hide the checkbox.
constexpr std::string_view kStartScene = "BeforeGameSetting";

// The key goes through Localize, so callers pass text tags and not finished text. A null target is
// ignored.
void SetText(engine::Text* text, const std::string& key) {
  if (text) text->SetText(Localize(key));
}

/// Whether a level of the set has got past its story, its result or its closing video.
bool CurrentLevelReached(const KestrumGameSaveData& record, std::uint32_t appid) {
  // The record is only read here; the cast is there because the lookup is made on a non-const
  // object. Just the level that GetCurLevel names is looked at, and a set without progress or
  // without that level gives false.
  DlcInstance* progress = const_cast<KestrumGameSaveData&>(record).DLCTotalInfoIns.GetDlcInstance(appid);
  const KestrumLevelSaveData* level = progress ? progress->GetLevelData(progress->GetCurLevel()) : nullptr;
  return level && (level->IsLevelFrontFinished || level->IsLevelFinished || level->IsLevelEstimationFinished);
}

// True also for a set with no progress or an empty level list, since none_of holds for an empty
// range. Only IsLevelFrontFinished counts, a narrower test than the three flags in
// CurrentLevelReached.
bool NoLevelStarted(const KestrumGameSaveData& record, std::uint32_t appid) {
  DlcInstance* progress = const_cast<KestrumGameSaveData&>(record).DLCTotalInfoIns.GetDlcInstance(appid);
  if (!progress) return true;
  return std::none_of(progress->LstDlcLevelData.begin(), progress->LstDlcLevelData.end(),
                      [](const KestrumLevelSaveData& level) { return level.IsLevelFrontFinished; });
}

}  // namespace

void UIMainMenuDLCMenu::Describe(engine::Type<UIMainMenuDLCMenu>& type) {
  type.Field("DLCSN", &UIMainMenuDLCMenu::DLCSN)
      .Field("DLCName", &UIMainMenuDLCMenu::DLCName)
      .Field("MainMenu", &UIMainMenuDLCMenu::MainMenu)
      .Field("MenuSelect", &UIMainMenuDLCMenu::MenuSelect)
      .Field("DoubleCheckCom", &UIMainMenuDLCMenu::DoubleCheckCom)
      .Field("TagNewGameDesc", &UIMainMenuDLCMenu::TagNewGameDesc)
      .Field("SubObjectGroup", &UIMainMenuDLCMenu::SubObjectGroup)
      .Field("DlcMenuCloseBtn", &UIMainMenuDLCMenu::DlcMenuCloseBtn)
      .Field("LstBtns", &UIMainMenuDLCMenu::LstBtns)
      .Field("EventOnClickContinue", &UIMainMenuDLCMenu::EventOnClickContinue)
      .Field("EventOnClickNew", &UIMainMenuDLCMenu::EventOnClickNew)
      .Field("EventOnClickSelect", &UIMainMenuDLCMenu::EventOnClickSelect)
      .Field("EventOnClickCredits", &UIMainMenuDLCMenu::EventOnClickCredits)
      .Field("TagNewGameText", &UIMainMenuDLCMenu::TagNewGameText)
      .Field("TagContinueText", &UIMainMenuDLCMenu::TagContinueText)
      .Field("TagSelectText", &UIMainMenuDLCMenu::TagSelectText)
      .Field("TagCreditsText", &UIMainMenuDLCMenu::TagCreditsText)
      .Field("CreditCom", &UIMainMenuDLCMenu::CreditCom)
      .Field("BtnBackMenu", &UIMainMenuDLCMenu::BtnBackMenu)
      .Field("LeftPageButton", &UIMainMenuDLCMenu::LeftPageButton)
      .Field("RightPageButton", &UIMainMenuDLCMenu::RightPageButton)
      .Field("m_bFirstInit", &UIMainMenuDLCMenu::m_bFirstInit)
      .Field("DLC2VideoPrepared", &UIMainMenuDLCMenu::DLC2VideoPrepared)
      .Field("PBRight", &UIMainMenuDLCMenu::PBRight)
      .Field("PBLeft", &UIMainMenuDLCMenu::PBLeft)
      .Field("MenuDlcAnim", &UIMainMenuDLCMenu::MenuDlcAnim)
      .Field("DlcCheckbox", &UIMainMenuDLCMenu::DlcCheckbox)
      .Field("ImageButtons", &UIMainMenuDLCMenu::ImageButtons)
      .Method("OpenDlcMenu", &UIMainMenuDLCMenu::OpenDlcMenu)
      .Method("OnClickLeftBtn", &UIMainMenuDLCMenu::OnClickLeftBtn)
      .Method("OnClickRightBtn", &UIMainMenuDLCMenu::OnClickRightBtn)
      .Method("PlayLeftButtonPlayable", &UIMainMenuDLCMenu::PlayLeftButtonPlayable)
      .Method("PlayRightButtonPlayable", &UIMainMenuDLCMenu::PlayRightButtonPlayable)
      .Method("OnClickDLCContinue", &UIMainMenuDLCMenu::OnClickDLCContinue)
      .Method("OnClickDLCNewGame", &UIMainMenuDLCMenu::OnClickDLCNewGame)
      .Method("DlcNewGame", &UIMainMenuDLCMenu::DlcNewGame)
      .Method("_OnStartmenuNewGame", &UIMainMenuDLCMenu::_OnStartmenuNewGame)
      .Method("ReadyDLCVideoComplete", &UIMainMenuDLCMenu::ReadyDLCVideoComplete)
      .Method("OnClickCancel", &UIMainMenuDLCMenu::OnClickCancel)
      .Method("OnClickDLCSelectLevel", &UIMainMenuDLCMenu::OnClickDLCSelectLevel)
      .Method("OnClickDLCCredits", &UIMainMenuDLCMenu::OnClickDLCCredits)
      .Method("OnClickBackToMenu", &UIMainMenuDLCMenu::OnClickBackToMenu)
      .Method("OnDlcInstalled", &UIMainMenuDLCMenu::OnDlcInstalled);
}

// m_dlcData can hold an id that is not in the list, such as the 0 left when nothing is on offer,
// so the place is checked before the data is looked up.
const KestrumDLCData* UIMainMenuDLCMenu::ShownDlc() const {
  return PlaceOf(m_LstDlcData, m_dlcData) < 0 ? nullptr : DlcDataOf(m_dlcData);
}

// Settles which set is current, then fills the page, and activates it last. The order matters
// because OnEnable uses m_dlcData to load bundles and the carousel places its posters by the
// save's current id.
void UIMainMenuDLCMenu::OpenDlcMenu(std::uint32_t dlcid) {
  engine::LogInfo("UIMainMenuDLCMenu::OpenDlcMenu() dlcid={}", dlcid);
  GameSaveManager* save = GameSaveManager::Instance();
  const GlobalManager* global = GlobalManager::Instance();
  if (save && global) {
    const KestrumDLCData* current = global->DLCInfoIns.GetDlcData(save->GetCurrentDlcID());
    // A set without English gives way to the first one in LstDlcData that has it, when the
    // language is English or the skip is forced. If none has it, the current id stays as it was.
    // This has to come before the id is read again below.
    if (current && !current->SupportEnglish && (global->ForceSkipNosupportEnglishDlc || IsEnglish())) {
      for (const KestrumDLCData& dlc : global->DLCInfoIns.LstDlcData) {
        if (!dlc.SupportEnglish) continue;
        save->SetCurrentDlcID(dlc.DLCAppid);
        break;
      }
    }
  }
  m_LstDlcData = ListedDlcIds();
  // These values stand only when no set is listed; otherwise _setDlcData sets both arrows again
  // from the place of the chosen set.
  engine::SetActive(LeftPageButton.Get(), false);
  engine::SetActive(RightPageButton.Get(), m_LstDlcData.size() > 1);
  HideSlots();
  // A set that is not on offer shows the first one that is; with none on offer there is nothing to show.
  const std::uint32_t current = save ? save->GetCurrentDlcID() : 0;
  if (PlaceOf(m_LstDlcData, current) >= 0) {
    // Both branches go through _setDlcData, which writes the id to the save, so after a fallback
    // the save names the set that is really on show.
    _setDlcData(current);
  } else if (!m_LstDlcData.empty()) {
    _setDlcData(m_LstDlcData.front());
  } else {
    // Zero means that no set is on show; OnDlcInstalled then requests nothing.
    m_dlcData = 0;
  }
  // By now _setDlcData has had the posters built and the current id stored, both of which the
  // carousel needs when it is enabled.
  if (MenuDlcAnim) MenuDlcAnim->object().SetActive(!m_LstDlcData.empty());
  object().SetActive(true);
  ShowSubMenu(true);
  _showButtonLogic();
}

// Makes one set the current one. The save's id and m_dlcData must both be written before
// _checkResLoaded: it gives up when the save names another set, and the buttons it shows are those
// of m_dlcData.
void UIMainMenuDLCMenu::_setDlcData(std::uint32_t appid) {
  if (MenuDlcAnim) MenuDlcAnim->ShowDlcSprite(appid, false);
  GameSaveManager* save = GameSaveManager::Instance();
  GlobalManager* global = GlobalManager::Instance();
  if (save) save->SetCurrentDlcID(appid);
  if (global && global->DLCInfoIns.IsSecondDlc(appid)) global->InitDLCLogic();
  const KestrumDLCData* dlc = DlcDataOf(appid);
  if (dlc) {
    SetText(DLCSN.Get(), dlc->DLCSN);
    SetText(DLCName.Get(), dlc->TagDLCName);
  }
  const int place = PlaceOf(m_LstDlcData, appid);
  const int count = static_cast<int>(m_LstDlcData.size());
  // With three sets, place 0 shows only the right arrow, place 1 both and place 2 only the left,
  // as 2 < 3 - 1 fails. A set that is not listed has a negative place and gets neither.
  engine::SetActive(LeftPageButton.Get(), place > 0);
  engine::SetActive(RightPageButton.Get(), place >= 0 && place < count - 1);
  m_dlcData = appid;
  _checkResLoaded(appid);
  // One missing bundle is enough to request both again.
  if (dlc && !(dlc->IsResLoaded && dlc->IsSceneLoaded)) _loadAssetBundle(appid);
}

// Each request carries the appid to its callback, so a load that ends after the player has paged
// on is still booked to the set it was made for.
void UIMainMenuDLCMenu::_loadAssetBundle(std::uint32_t appid) {
  engine::LogInfo("StartMenuSettingComponent isdlc {}", appid);
  GlobalManager* global = GlobalManager::Instance();
  if (!global) return;
  if (const KestrumDLCData* dlc = global->DLCInfoIns.GetDlcData(appid)) {
    global->LoadAsynData(dlc->GetDlcScenePath(), {this, &UIMainMenuDLCMenu::_acSceneLoaded}, appid);
    global->LoadAsynData(dlc->GetDlcResourcePath(), {this, &UIMainMenuDLCMenu::_acResLoaded}, appid);
  }
  // This is set once the requests are made and does not wait for the callbacks. Whether the
  // bundles have arrived is told by IsDlcResLoaded and IsDlcSceneLoaded, which _checkResLoaded
  // reads.
  global->DLCInfoIns.DLCLoadFinished = true;
}

// The two bundles may arrive in either order. Each callback marks its own half and then checks
// both, so the one that comes second gets through _checkResLoaded.
void UIMainMenuDLCMenu::_acSceneLoaded(std::uint32_t appid) {
  if (GlobalManager* global = GlobalManager::Instance()) global->DLCInfoIns.SetDlcSceneLoaded(appid);
  _checkResLoaded(appid);
}

void UIMainMenuDLCMenu::_acResLoaded(std::uint32_t appid) {
  if (GlobalManager* global = GlobalManager::Instance()) global->DLCInfoIns.SetDlcResLoaded(appid);
  _checkResLoaded(appid);
}

// Refreshes the page when both bundles of the current set are in. If the player pages from one set
// to another while the first still loads, the first set's callbacks stop here and leave the second
// set's buttons alone; paging back calls this again from _setDlcData.
void UIMainMenuDLCMenu::_checkResLoaded(std::uint32_t appid) {
  const GameSaveManager* save = GameSaveManager::Instance();
  const GlobalManager* global = GlobalManager::Instance();
  if (!save || !global || save->GetCurrentDlcID() != appid) return;
  if (!global->DLCInfoIns.IsDlcResLoaded(appid) || !global->DLCInfoIns.IsDlcSceneLoaded(appid)) return;
  if (const KestrumDLCData* dlc = global->DLCInfoIns.GetDlcData(appid)) LoadDlcPoster(*dlc);
  if (MenuDlcAnim) MenuDlcAnim->ShowDlcSprite(appid, true);
  _showButtonLogic();
}

// The image behind the buttons goes too and comes back with the first slot that ShowSlot fills, so
// an empty row leaves no bare background.
void UIMainMenuDLCMenu::HideSlots() {
  for (const UIButtonAndText* slot : LstBtns) engine::SetActive(slot, false);
  if (ImageButtons) ImageButtons->SetEnabled(false);
}

// Gives a button position its role for the set on show. Slot and role are independent: slot 0 is
// New for a set not yet begun and Continue for one in progress.
void UIMainMenuDLCMenu::ShowSlot(int slot, Role role) {
  if (slot < 0 || slot >= static_cast<int>(LstBtns.size())) return;
  UIButtonAndText* place = LstBtns[static_cast<std::size_t>(slot)];
  if (!place) return;
  struct RoleParts {
    engine::Event<>* event;
    const std::string* label;
    void (UIMainMenuDLCMenu::*action)();
  };
  // Indexed by the value of Role, so the rows must stay in the order Continue, New, Select,
  // Credits. Role::Select is 2 and picks the third row.
  const RoleParts parts[] = {
      {&EventOnClickContinue, &TagContinueText, &UIMainMenuDLCMenu::OnClickDLCContinue},
      {&EventOnClickNew, &TagNewGameText, &UIMainMenuDLCMenu::OnClickDLCNewGame},
      {&EventOnClickSelect, &TagSelectText, &UIMainMenuDLCMenu::OnClickDLCSelectLevel},
      {&EventOnClickCredits, &TagCreditsText, &UIMainMenuDLCMenu::OnClickDLCCredits},
  };
  const RoleParts& part = parts[static_cast<int>(role)];
  place->object().SetActive(true);
  if (auto* button = place->Get<engine::Button>()) {
    // The button may still carry the role it had for another set; without the clearing, one click
    // would run the old action as well as the new one.
    button->clicked.Clear();
    button->clicked.bindings = part.event->bindings;
    // A role whose event the scene leaves unbound still does its work.
    if (part.event->bindings.empty() && part.event->IsEmpty()) button->clicked.Add({this, part.action});
    // The lambda keeps the pointer to the member event and not a reference to part, which is gone
    // once this method returns. Listeners are looked up at the click.
    if (!part.event->IsEmpty()) button->clicked.Add({this, [event = part.event] { (*event)(); }});
  }
  place->SetLocalizationTag(*part.label);
  if (ImageButtons) ImageButtons->SetEnabled(true);
}

// Works out the row of buttons from the save. All slots are hidden first, so those beyond the new
// row stay hidden, as they do when there is no save data or no set on show.
void UIMainMenuDLCMenu::_showButtonLogic() {
  HideSlots();
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save || !save->GetSaveData()) {
    engine::LogWarning(" _followSaveDataShowButtonGroup GameSaveManager.Instance is null");
    return;
  }
  const KestrumDLCData* dlc = ShownDlc();
  if (!dlc) return;
  const std::uint32_t id = dlc->DLCAppid;
  const KestrumGameSaveData& record = *save->GetSaveData();
  // DlcNewGame reads this flag to decide whether to ask first, so it has to be worked out again
  // whenever the set on show changes.
  m_bFirstInit = NoLevelStarted(record, id);
  std::vector<Role> roles;
  if (save->IsDlcFinished(id)) {
    // Level select is left out for a set with a single level. Credits then moves up from slot 3 to
    // slot 2, because roles fill the slots without gaps.
    roles = dlc->LstDlcLevelData.size() != 1 ? std::vector{Role::Continue, Role::New, Role::Select, Role::Credits}
                                             : std::vector{Role::Continue, Role::New, Role::Credits};
  } else if (save->IsDlcGamePlayed(id) || CurrentLevelReached(record, id)) {
    roles = {Role::Continue, Role::New};
  } else {
    roles = {Role::New};
  }
  for (std::size_t slot = 0; slot < roles.size(); ++slot) ShowSlot(static_cast<int>(slot), roles[slot]);
}

// Moves by step through the listed sets without wrapping round. With three sets and the last on
// show, a step of 1 gives next = 3, which is past the end, and the set stays as it is.
void UIMainMenuDLCMenu::Page(int step) {
  HideSlots();
  const int place = PlaceOf(m_LstDlcData, m_dlcData);
  const int next = place + step;
  if (place < 0 || next < 0 || next >= static_cast<int>(m_LstDlcData.size())) return;
  _setDlcData(m_LstDlcData[static_cast<std::size_t>(next)]);
  // The posters travel against the paging: going on to a later set moves them left, going back
  // moves them right.
  if (MenuDlcAnim) step < 0 ? MenuDlcAnim->MovePosterRight() : MenuDlcAnim->MovePosterLeft();
  if (MainMenu) MainMenu->PrepareVideoProcess();
  // _setDlcData refreshes the buttons only when both bundles are in; this call covers a set that
  // is still loading.
  _showButtonLogic();
}

void UIMainMenuDLCMenu::OnClickLeftBtn() { Page(-1); }
void UIMainMenuDLCMenu::OnClickRightBtn() { Page(1); }

void UIMainMenuDLCMenu::PlayLeftButtonPlayable() {
  if (PBLeft) PBLeft->Play();
}

void UIMainMenuDLCMenu::PlayRightButtonPlayable() {
  if (PBRight) PBRight->Play();
}

void UIMainMenuDLCMenu::OnClickDLCContinue() {
  // Only the second set has its flow status updated and processed, and that is done before the
  // main menu loads the game. The false here contrasts with the true that a new game passes.
  if (GlobalManager* global = GlobalManager::Instance(); global && global->DLCInfoIns.IsSecondDlc(m_dlcData)) {
    global->UpdateCurrentFlowStatusIndex(false);
    global->ProcessFlowLogic();
  }
  engine::LogInfo("[UIMainMenuDLCMenu]OnClickDLCContinue click");
  if (MainMenu) MainMenu->OnClickLoadGame();
}

void UIMainMenuDLCMenu::OnClickDLCNewGame() {
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  if (!record) return;
  // With the guide finished the new game goes ahead. Otherwise the checkbox opens, and its DLC
  // button calls DlcNewGame from there.
  if (record->IsGuideFinished) return DlcNewGame();
  engine::SetActive(DlcCheckbox.Get(), true);
}

// A set with no started level has nothing to lose and begins at once. Otherwise the buttons make
// way for the confirmation, which leads either to _OnStartmenuNewGame or to OnClickCancel.
void UIMainMenuDLCMenu::DlcNewGame() {
  if (m_bFirstInit) return _OnStartmenuNewGame();
  ShowSubMenu(false);
  if (DoubleCheckCom) {
    DoubleCheckCom->SetDoubleCheckData(TagNewGameDesc, {this, &UIMainMenuDLCMenu::_OnStartmenuNewGame},
                                       {this, &UIMainMenuDLCMenu::OnClickCancel}, {this, [] {}});
  }
  // The back button is locked while the question is open. OnClickCancel frees it, and so does the
  // start of the new game.
  EnableBack(false);
}

void UIMainMenuDLCMenu::OnClickCancel() {
  engine::SetActive(DoubleCheckCom.Get(), false);
  ShowSubMenu(true);
  EnableBack(true);
}

// Takes one of two routes. Sets other than the second start right away through the main menu; the
// second set first moves its flow index, takes its start scene from that step and leaves the
// actual start to ReadyDLCVideoComplete.
void UIMainMenuDLCMenu::_OnStartmenuNewGame() {
  GlobalManager* global = GlobalManager::Instance();
  if (!global || !global->DLCInfoIns.IsSecondDlc(m_dlcData)) {
    engine::LogInfo("[UIMainMenuDLCMenu]_OnStartmenuNewGame click");
    // A new game of the second set that still waits for its film has left its own start scene behind, and its film
    // must not start a second game once this one has begun.
    m_bWaitingDlc2Video = false;
    StartMenuSettingComponent* start = engine::FindComponent<StartMenuSettingComponent>();
    if (start && global && !global->FristDLCTransitionName.empty())
      start->StrDlcStartSceneName = global->FristDLCTransitionName;
    if (MainMenu) MainMenu->OnStartmenuNewGame();
    EnableBack(true);
    if (MainMenu) MainMenu->ResetBackToUpperLevelStack();
    return;
  }
  // The index must move before the current step is fetched, since scene name and video check below
  // both come from that step.
  global->UpdateCurrentFlowStatusIndex(true);
  const FlowStatusLogic* step = global->GetCurrentFlowStatusLogic();
  if (!step) {
    engine::LogInfo("_OnStartmenuNewGame currentFSL is null");
    return;
  }
  if (StartMenuSettingComponent* start = engine::FindComponent<StartMenuSettingComponent>())
    start->StrDlcStartSceneName = step->strSenceName;
  GameVideoManager* videos = GameVideoManager::Instance();
  if (step->StatusType != EFlowStatusType::eFlowStatusType_PlayVideo || !videos) return;
  // Both flags are set before the preparation is requested, because ReadyDLCVideoComplete ignores
  // a call that finds m_bWaitingDlc2Video false.
  DLC2VideoPrepared = false;
  m_bWaitingDlc2Video = true;
  videos->ShowVideo(true);
  videos->PrepareDLCFlowStatusVideo({this, &UIMainMenuDLCMenu::ReadyDLCVideoComplete}, false);
}

void UIMainMenuDLCMenu::ReadyDLCVideoComplete() {
  // The video manager may keep this as its ready action; a later preparation must not start another new game.
  if (!m_bWaitingDlc2Video) return;
  // Lowered before the game starts, so a repeated ready call returns at the check above.
  m_bWaitingDlc2Video = false;
  DLC2VideoPrepared = true;
  engine::LogInfo("ReadyDLCVideoComplete click");
  if (MainMenu) MainMenu->OnStartmenuNewGame();
  EnableBack(true);
  DLC2VideoPrepared = false;
}

void UIMainMenuDLCMenu::OnClickDLCSelectLevel() {
  GameSaveManager* save = GameSaveManager::Instance();
  const GlobalManager* global = GlobalManager::Instance();
  // A free set has its save data initialised before the level page is opened for it.
  if (save && save->GetSaveData() && global && global->DLCInfoIns.IsFreeDlc(m_dlcData))
    save->GetSaveData()->DLCTotalInfoIns.InitFreeDlcSaveData();
  if (MenuSelect) MenuSelect->OpenDLCLevelUI(ShownDlc());
  ShowSubMenu(false);
  // Deactivating the page runs OnDisable, which takes its input handler off again.
  object().SetActive(false);
  if (MenuSelect) MenuSelect->isFromDlcMenu = true;
}

void UIMainMenuDLCMenu::OnClickDLCCredits() {
  if (!CreditCom) return;
  CreditCom->RestartToPlay();
  CreditCom->object().SetActive(true);
  if (MainMenu) MainMenu->PushBackToUpperLevelStack(&CreditCom->object());
}

// Goes back one level at a time. While level select is open, only that closes and the page's own
// buttons return; the next call closes the page itself.
void UIMainMenuDLCMenu::OnClickBackToMenu() {
  if (MenuSelect && MenuSelect->object().IsActive()) {
    MenuSelect->object().SetActive(false);
    ShowSubMenu(true);
    return;
  }
  if (MainMenu) {
    MainMenu->ShowButtonLst();
    // Closed by its own button, it leaves the start menu's back stack.
    MainMenu->RemoveFromBackStack(&object());
  }
  object().SetActive(false);
  // Undoes the SetDlcGame(true) made in OnEnable.
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(false);
}

// Requests the bundles without looking at the loaded flags, unlike _setDlcData. OnEnable calls it
// too, so each opening of the page makes the request.
bool UIMainMenuDLCMenu::OnDlcInstalled() {
  if (m_dlcData != 0) _loadAssetBundle(m_dlcData);
  return true;
}

void UIMainMenuDLCMenu::ShowSubMenu(bool show) {
  engine::SetActive(SubObjectGroup.Get(), show);
  engine::SetActive(DlcMenuCloseBtn.Get(), show);
}

void UIMainMenuDLCMenu::EnableBack(bool enable) {
  if (BtnBackMenu) BtnBackMenu->SetInteractable(enable);
}

void UIMainMenuDLCMenu::OnEnable() {
  // Built on the first enable and kept, so that OnDisable pops the same handler that was pushed.
  // Later changes to LstBtns do not reach it.
  if (!input) {
    input = std::make_shared<Input_DLC>();
    // Slots are taken by position, and one past the end of LstBtns gives null. The handler's names
    // fit the full row of four; for a set not yet begun, continue_btn is the button that shows
    // New.
    const auto slot = [this](std::size_t k) {
      return k < LstBtns.size() ? engine::ObjectOf(LstBtns[k].Get()) : nullptr;
    };
    input->continue_btn = slot(0);
    input->new_btn = slot(1);
    input->select_btn = slot(2);
    input->credits_btn = slot(3);
    input->close = DlcMenuCloseBtn;
    input->left_page = engine::ObjectOf(LeftPageButton.Get());
    input->right_page = engine::ObjectOf(RightPageButton.Get());
  }
  InputModuleManager::Push(input);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(true);
  if (MainMenu) MainMenu->PrepareVideoProcess();
  OnDlcInstalled();
  // A checkbox left open earlier must not greet the player when the page is opened in the start
  // scene.
  if (engine::Scenes().ActiveName() == kStartScene) engine::SetActive(DlcCheckbox.Get(), false);
}

void UIMainMenuDLCMenu::OnDisable() { InputModuleManager::Pop(input); }

void UIMainMenuDlcCheckbox::Describe(engine::Type<UIMainMenuDlcCheckbox>& type) {
  type.Field("DlcMenu", &UIMainMenuDlcCheckbox::DlcMenu)
      .Field("MainMenuCom", &UIMainMenuDlcCheckbox::MainMenuCom)
      .Method("OnClickTutorial", &UIMainMenuDlcCheckbox::OnClickTutorial)
      .Method("OnClickDlc", &UIMainMenuDlcCheckbox::OnClickDlc)
      .Method("OnClickCancel", &UIMainMenuDlcCheckbox::OnClickCancel);
}

void UIMainMenuDlcCheckbox::OnEnable() {
  if (!input) {
    input = std::make_shared<Input_DLCCheckBox>();
    // The buttons are found by object name, so renaming one in the scene means changing it here as
    // well.
    input->tutorial = object().Find("BtnTutorial");
    input->dlc = object().Find("BtnDLC");
    input->cancel = object().Find("BtnCancel");
  }
  InputModuleManager::Push(input);
}

void UIMainMenuDlcCheckbox::OnDisable() { InputModuleManager::Pop(input); }

// Leaves the DLC for the tutorial. The save drops its DLC mode and current id before
// OnClickNewGame runs, so that the new game does not start with a set selected. The DLC page is
// closed last.
void UIMainMenuDlcCheckbox::OnClickTutorial() {
  if (GameSaveManager* save = GameSaveManager::Instance()) {
    save->SetDlcGame(false);
    save->SetCurrentDlcID(0);
    save->DlcEnterFlag = true;
  }
  object().SetActive(false);
  if (MainMenuCom) MainMenuCom->OnClickNewGame();
  if (DlcMenu) DlcMenu->OnClickBackToMenu();
}

// Picks up where OnClickDLCNewGame stopped. A set with a started level still gets the confirmation
// after this.
void UIMainMenuDlcCheckbox::OnClickDlc() {
  if (DlcMenu) DlcMenu->DlcNewGame();
  object().SetActive(false);
}

// Nothing in the save has changed by this point, so closing the box is enough.
void UIMainMenuDlcCheckbox::OnClickCancel() { object().SetActive(false); }

}  // namespace game
