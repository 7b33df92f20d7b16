/*
 * Drives the menu for the downloadable sets: which sets it lists, how paging moves the posters,
 * which buttons the progress allows, and how continue and new game start. The fixture wires a menu
 * by hand to a global manager, which holds the catalogue, and to a save, which holds the current
 * set and its progress. Tests change one of these and call OpenDlcMenu again, since that is the
 * step that reads them afresh. What follows is read from the slots' label keys, the poster states,
 * the save and the log.
 */
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/dlc/ui_main_menu_dlc_animation.h"
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"
#include "game/frontend/dlc/ui_main_menu_dlc_poster_element.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/register.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/scenes/video/game_video_manager.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;
using PosterState = UIMainMenuDlcPosterElement::DLCPosterState;

/// The DLC menu with its four slots, page buttons and carousel, over a catalogue of the free set (7) and the second
/// set (9).
class DlcMenuTest : public SaveTest {
 protected:
  // Types come first, then the global manager with its two catalogue entries, then the save, and
  // last the menu. The root is switched off before the menu component is added, so the menu is
  // wired while inactive and opened later by each test.
  DlcMenuTest() {
    RegisterFrontendTypes(world.types);
    world.types.Add<LocalizationManager>();
    localization = &engine::CreateObject("Localization").Add<LocalizationManager>();
    global = &AddGlobalManager(2);
    StartSave();

    engine::SceneObject& root = engine::CreateObject("DLCMenu");
    root.SetActive(false);
    menu = &root.Add<UIMainMenuDLCMenu>();
    // Every slot's text also carries a LocalizationUIText, because the helper that lists the slots
    // reads the label's key and not the translated text.
    for (int k = 0; k < 4; ++k) {
      engine::SceneObject& slot = engine::CreateObject(fmt::format("Slot{}", k), &root);
      slot.Add<engine::Button>();
      auto& label = slot.Add<UIButtonAndText>();
      engine::SceneObject& text = engine::CreateObject("Text", &slot);
      label.TxtOfButton = &text.Add<engine::Text>();
      text.Add<LocalizationUIText>();
      menu->LstBtns.emplace_back(&label);
    }
    menu->TagContinueText = "Continue";
    menu->TagNewGameText = "New";
    menu->TagSelectText = "Select";
    menu->TagCreditsText = "Credits";
    menu->LeftPageButton = &engine::CreateObject("Left", &root).Add<engine::Button>();
    menu->RightPageButton = &engine::CreateObject("Right", &root).Add<engine::Button>();

    engine::SceneObject& carousel = engine::CreateObject("Carousel", &root);
    menu->MenuDlcAnim = &carousel.Add<UIMainMenuDlcAnimation>();
    // The poster template hangs below an inactive parent, so the template itself stays out of play
    // while copies of it are made under the carousel.
    engine::SceneObject& templates = engine::CreateObject("Templates");
    templates.SetActive(false);
    engine::SceneObject& poster = engine::CreateObject("Poster", &templates);
    poster.Add<engine::Image>();
    poster.Add<engine::Animator>();
    poster.Add<UIMainMenuDlcPosterElement>();
    menu->MenuDlcAnim->PosterTemplate = &poster;
    menu->MenuDlcAnim->TransGeneratePos = &carousel;
  }

  /// The label keys of the slots that show.
  std::vector<std::string> Slots() const {
    // Keeps the order of the slots, so a comparison also checks where each button stands. It asks
    // for the slot's own active flag, which does not depend on whether the menu around it is
    // shown.
    std::vector<std::string> shown;
    for (const UIButtonAndText* slot : menu->LstBtns) {
      if (slot->object().IsActiveSelf()) shown.push_back(slot->TxtOfButton->Get<LocalizationUIText>()->key);
    }
    return shown;
  }

  bool PageShown(const engine::Button* page) const { return page->object().IsActiveSelf(); }

  // Uses at(), so asking for a poster that was not built throws and fails the test instead of
  // reading past the list.
  UIMainMenuDlcPosterElement& Poster(int k) const { return *menu->MenuDlcAnim->m_lstPosterEle.at(k); }

  /// The DLC record of the set, with its level `level` started or finished.
  DlcInstance& Progress(std::uint32_t appid) { return *save->GetSaveData()->DLCTotalInfoIns.GetDlcInstance(appid); }

  LocalizationManager* localization = nullptr;
  GlobalManager* global = nullptr;
  UIMainMenuDLCMenu* menu = nullptr;
};

TEST_F(DlcMenuTest, InEnglishASetWithoutEnglishIsNotOfferedUnlessEveryOneIsAsked) {
  // Only the second catalogue entry supports English, and language 1 stands for English here. The
  // current set is the free one, which forces the menu to pick another.
  global->DLCInfoIns.LstDlcData[1].SupportEnglish = true;
  localization->currentLanguageID = 1;
  save->SetCurrentDlcID(kFreeDlc);
  menu->OpenDlcMenu(0);
  EXPECT_EQ(menu->ListedDlcs(), std::vector<std::uint32_t>{kSecondDlc});
  EXPECT_EQ(save->GetCurrentDlcID(), kSecondDlc) << "the set without English gives way";
  // With a single set listed there is nowhere to page to, so both buttons hide.
  EXPECT_FALSE(PageShown(menu->LeftPageButton));
  EXPECT_FALSE(PageShown(menu->RightPageButton));

  // With this flag on, the language filter is lifted and both sets come back, although the
  // language is still English.
  global->GMCmdFlag = true;
  menu->OpenDlcMenu(0);
  EXPECT_EQ(menu->ListedDlcs(), (std::vector<std::uint32_t>{kFreeDlc, kSecondDlc}));

  // The language is no longer English, so if the free set is missing now, it is the build's own
  // switch that removed it.
  global->GMCmdFlag = false;
  localization->currentLanguageID = 0;
  global->ForceSkipNosupportEnglishDlc = true;
  menu->OpenDlcMenu(0);
  EXPECT_EQ(menu->ListedDlcs(), std::vector<std::uint32_t>{kSecondDlc}) << "the build may skip them in any language";
}

TEST_F(DlcMenuTest, AnUnlistedSetShowsTheFirstAndAnEmptyListShowsNothing) {
  // No set has this id, so the menu falls back to the first one it lists.
  save->SetCurrentDlcID(1234);
  menu->OpenDlcMenu(0);
  EXPECT_EQ(menu->m_dlcData, kFreeDlc);
  EXPECT_EQ(Slots(), std::vector<std::string>{"New"});

  // The menu has already shown a set by now. Opening it again must clear that set, its slots and
  // its carousel, not keep the old ones.
  global->DLCInfoIns.LstDlcData.clear();
  menu->OpenDlcMenu(0);
  EXPECT_EQ(menu->ShownDlc(), nullptr);
  EXPECT_TRUE(Slots().empty());
  EXPECT_FALSE(menu->MenuDlcAnim->object().IsActiveSelf()) << "no poster";
}

TEST_F(DlcMenuTest, PagingGoesBetweenTheTwoSetsAndMovesThePosters) {
  save->SetCurrentDlcID(kSecondDlc);
  menu->OpenDlcMenu(0);
  RunFrames();
  EXPECT_TRUE(PageShown(menu->LeftPageButton));
  EXPECT_FALSE(PageShown(menu->RightPageButton));
  EXPECT_EQ(Poster(0).object().name, "DlcPosterAnim0");
  // The posters keep the order of the catalogue. The second set is current, so poster 1 stands in
  // the middle and poster 0 waits on the left.
  EXPECT_EQ(Poster(0).State(), PosterState::PosterState_Pause_LeftIdle);
  EXPECT_EQ(Poster(1).State(), PosterState::PosterState_Pause_Middle);
  // Of the two siblings, index 1 is the last and is therefore drawn over the other.
  EXPECT_EQ(Poster(1).object().SiblingIndex(), 1) << "the one on show is drawn on top";

  menu->OnClickLeftBtn();
  EXPECT_EQ(save->GetCurrentDlcID(), kFreeDlc);
  EXPECT_FALSE(PageShown(menu->LeftPageButton));
  EXPECT_TRUE(PageShown(menu->RightPageButton));
  EXPECT_EQ(Poster(0).State(), PosterState::PosterState_Pause_Middle);
  EXPECT_EQ(Poster(1).State(), PosterState::PosterState_Pause_RightIdle);
  // The animator flags tell the two moves to the right apart: both play in reverse, but the poster
  // arriving in the middle has "in" off and the one leaving it has "in" on.
  const engine::Animator& middle = *Poster(0).m_animator;
  EXPECT_TRUE(middle.GetBool("play") && middle.GetBool("reverse") && !middle.GetBool("in"));
  const engine::Animator& right = *Poster(1).m_animator;
  EXPECT_TRUE(right.GetBool("play") && right.GetBool("in") && right.GetBool("reverse"));

  menu->OnClickLeftBtn();
  EXPECT_EQ(save->GetCurrentDlcID(), kFreeDlc) << "nothing lies before the first";
  menu->OnClickRightBtn();
  EXPECT_EQ(save->GetCurrentDlcID(), kSecondDlc);
  EXPECT_EQ(Poster(1).State(), PosterState::PosterState_Pause_Middle);
}

TEST_F(DlcMenuTest, ThePostersAreBuiltAgainOnlyInAnotherLanguage) {
  menu->OpenDlcMenu(0);
  // The address identifies the poster: the same pointer after a second opening means that nothing
  // was rebuilt.
  UIMainMenuDlcPosterElement* first = &Poster(0);
  menu->OpenDlcMenu(0);
  EXPECT_EQ(&Poster(0), first);
  // Both sets are given English, otherwise the change of language would also shorten the list and
  // the two posters could not be compared.
  global->DLCInfoIns.LstDlcData[0].SupportEnglish = global->DLCInfoIns.LstDlcData[1].SupportEnglish = true;
  localization->currentLanguageID = 1;
  menu->OpenDlcMenu(0);
  ASSERT_EQ(menu->MenuDlcAnim->m_lstPosterEle.size(), 2u);
  EXPECT_NE(&Poster(0), first);
  // The rebuilt posters are numbered from 0 again, so the second of them is called DlcPosterAnim1
  // and not DlcPosterAnim3.
  EXPECT_EQ(Poster(1).object().name, "DlcPosterAnim1");

  Poster(0).PlayElementNone();
  Poster(0).PosterMoveLeft();
  Poster(0).PosterMoveRight();
  EXPECT_EQ(Poster(0).State(), PosterState::PosterState_None) << "a poster in no place does not move";
}

TEST_F(DlcMenuTest, TheSlotsFollowTheSetsProgress) {
  save->SetCurrentDlcID(kFreeDlc);
  menu->OpenDlcMenu(0);
  EXPECT_EQ(Slots(), std::vector<std::string>{"New"});
  EXPECT_TRUE(menu->m_bFirstInit);

  // One finished front part is enough for the set to count as begun, which puts Continue before
  // New.
  Progress(kFreeDlc).LstDlcLevelData[0].IsLevelFrontFinished = true;
  menu->OpenDlcMenu(0);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Continue", "New"}));
  EXPECT_FALSE(menu->m_bFirstInit);

  Progress(kFreeDlc).IsDlcFinished = true;
  menu->OpenDlcMenu(0);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Continue", "New", "Select", "Credits"}));

  // With a single level in the catalogue there is nothing to select, so that button goes although
  // the set is finished.
  global->DLCInfoIns.LstDlcData[0].LstDlcLevelData.resize(1);
  menu->OpenDlcMenu(0);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Continue", "New", "Credits"}));
}

TEST_F(DlcMenuTest, ANewGameOfAPlayedSetAsksFirstAndItsCancelRestoresThePage) {
  engine::SceneObject& root = menu->object();
  menu->SubObjectGroup = &engine::CreateObject("SubGroup", &root);
  // The close object also carries the back button. The test therefore checks two things on it:
  // that it is active, and that the button can be pressed.
  menu->DlcMenuCloseBtn = &engine::CreateObject("CloseBtn", &root);
  menu->BtnBackMenu = &menu->DlcMenuCloseBtn->Add<engine::Button>();
  engine::SceneObject& dialog = engine::CreateObject("DoubleCheck");
  dialog.SetActive(false);
  menu->DoubleCheckCom = &dialog.Add<UIMainMenuDoubleCheck>();
  save->GetSaveData()->IsGuideFinished = true;
  // Makes the set a played one, so a new game has something to lose and the question must be
  // asked.
  Progress(kFreeDlc).LstDlcLevelData[1].IsLevelFrontFinished = true;
  save->SetCurrentDlcID(kFreeDlc);
  menu->OpenDlcMenu(0);

  menu->OnClickDLCNewGame();
  EXPECT_TRUE(dialog.IsActiveSelf());
  EXPECT_FALSE(menu->SubObjectGroup->IsActiveSelf());
  EXPECT_FALSE(menu->BtnBackMenu->IsInteractable()) << "no way back while the question is open";
  menu->OnClickCancel();
  EXPECT_FALSE(dialog.IsActiveSelf());
  EXPECT_TRUE(menu->SubObjectGroup->IsActiveSelf());
  EXPECT_TRUE(menu->DlcMenuCloseBtn->IsActiveSelf());
  EXPECT_TRUE(menu->BtnBackMenu->IsInteractable());
}

TEST_F(DlcMenuTest, ContinueInTheSecondSetTakesItsStoredStep) {
  save->SetCurrentDlcID(kSecondDlc);
  menu->OpenDlcMenu(0);
  // The step list must exist before the stored step is used, since step 3 is a position in it.
  ASSERT_EQ(global->FlowStatusLogicList.size(), 6u) << "showing the second set builds its steps";
  // Writes the step to the save alone. The index in the global manager changes when Continue is
  // clicked, and that is what the test looks for.
  save->UpdateCurrentDLCFlowStatusLogic(3);
  menu->OnClickDLCContinue();
  EXPECT_EQ(global->CurrentFlowStatusLogicIndex, 3);
  EXPECT_EQ(Logged("[UIMainMenuDLCMenu]OnClickDLCContinue click"), 1);
}

TEST_F(DlcMenuTest, TheSecondSetsVideoStartsItsNewGameOnceForEachRequest) {
  save->SetCurrentDlcID(kSecondDlc);
  menu->OpenDlcMenu(0);
  // The video reports ready before any request was made, and nothing may start.
  menu->ReadyDLCVideoComplete();
  EXPECT_EQ(Logged("ReadyDLCVideoComplete click"), 0) << "no new game was asked for";

  // The video manager is created before the request because this set's new game waits for a video
  // to be prepared.
  engine::CreateObject("GameVideoManager").Add<GameVideoManager>();
  menu->_OnStartmenuNewGame();
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), 0);
  // The first call uses up the request and starts the game. The second finds none pending, so the
  // log holds one line, and the flag reads false at the end.
  menu->ReadyDLCVideoComplete();
  menu->ReadyDLCVideoComplete();
  EXPECT_EQ(Logged("ReadyDLCVideoComplete click"), 1) << "a later preparation starts no second new game";
  EXPECT_FALSE(menu->DLC2VideoPrepared);
}

TEST_F(DlcMenuTest, TheFreeSetStartsAtItsOwnSceneWhateverTheSecondSetWasWaitingFor) {
  global->FristDLCTransitionName = "FreeStart";
  engine::CreateObject("GameVideoManager").Add<GameVideoManager>();
  StartMenuSettingComponent& start = engine::CreateObject("Start").Add<StartMenuSettingComponent>();
  // Leaves the second set waiting for its video before the player pages over to the free one.
  save->SetCurrentDlcID(kSecondDlc);
  menu->OpenDlcMenu(0);
  menu->_OnStartmenuNewGame();
  EXPECT_NE(start.StrDlcStartSceneName, "FreeStart") << "the second set starts at its first step";
  menu->OnClickLeftBtn();
  ASSERT_EQ(save->GetCurrentDlcID(), kFreeDlc);
  menu->_OnStartmenuNewGame();
  EXPECT_EQ(start.StrDlcStartSceneName, "FreeStart");
  // The late video belongs to the earlier request. Had the free set's new game not dropped that
  // request, this call would start a game in the wrong set.
  menu->ReadyDLCVideoComplete();
  EXPECT_EQ(Logged("ReadyDLCVideoComplete click"), 0) << "the second set's late film starts no game";
}

TEST_F(DlcMenuTest, ASecondSetNewGameWithoutItsVideoWipesNothing) {
  save->SetCurrentDlcID(kSecondDlc);
  // Gives the second set an answer and a finished front part, and writes them out, so that there
  // is something a wipe would destroy.
  save->SetDlcGame(true);
  save->UpdateSecondDlcAnswer1("0102");
  Progress(kSecondDlc).LstDlcLevelData[0].IsLevelFrontFinished = true;
  save->ExecuteSaveData();
  menu->OpenDlcMenu(0);
  engine::SceneObject& start = engine::CreateObject("Start");
  // The object is inactive while the component is added, and the new game is then called directly.
  // No video manager exists in this test, so the set's video cannot be prepared and the stored
  // progress must survive.
  start.SetActive(false);
  start.Add<StartMenuSettingComponent>().StartNewGameFromStartMenu();
  EXPECT_EQ(save->GetSecondDlcAnswer1(), "0102");
  EXPECT_TRUE(Progress(kSecondDlc).LstDlcLevelData[0].IsLevelFrontFinished);
}

}  // namespace
}  // namespace game
