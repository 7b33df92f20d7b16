/*
 * Plays through the menus with their real components: new game, pause menu, options, level
 * clearing, continue and the wait for asset bundles. MenuTest ties a menu, its button group, a
 * confirm dialog and a level select together, and the tests call the click handlers as a player
 * would. The effects are then read from the save, the back stack, the comment files on disk or the
 * video player. BundleWatchTest builds a smaller start menu by itself, because there the moment of
 * its first frame matters.
 */
#include <filesystem>

#include "drivers/headless/headless_window.h"
#include "engine/animation/clip_player.h"
#include "engine/core/files.h"
#include "engine/render/screen.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/frame.h"
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/frontend/menu/ui_main_menu_select_level.h"
#include "game/save/game_save_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;

/// A pause menu with its confirm dialog and a button group of five, and a level select beside it.
class MenuTest : public testing_support::VideoChainTest {
 protected:
  // The references between the parts are set before the first frame runs, so whatever the
  // components do when they start finds them in place. The dialog and the level select begin
  // hidden.
  MenuTest() {
    menu.DoubleCheckCom = &dialog;
    dialog.MainMenuObject = &menu;
    dialog.object().SetActive(false);
    menu.MainMenuTitle = &engine::CreateObject("Title", &menu.object());
    for (int slot = 0; slot < 5; ++slot)
      group.LstButtonGroup.emplace_back(
          &engine::CreateObject("Button" + std::to_string(slot), &menu.object()).Add<UIMainMenuButton>());
    levels.MainMenu = &menu;
    levels.DoubleCheckCom = &dialog;
    levels.object().SetActive(false);
    RunFrames();
  }

  KestrumGameSaveData& Record() const { return *save->GetSaveData(); }

  UIMainMenuComponent& menu = engine::CreateObject("Mainmenu").Add<UIMainMenuComponent>();
  // Members are created in the order they are declared, and this one uses menu, so it must stay
  // below it.
  UIButtonGroupComponent& group = menu.object().Add<UIButtonGroupComponent>();
  UIMainMenuDoubleCheck& dialog = engine::CreateObject("DoubleCheck").Add<UIMainMenuDoubleCheck>();
  // The button group is added to the panel before the level select. The lambda allows that order
  // while still binding the reference in place.
  UIMainMenuSelectLevel& levels = []() -> UIMainMenuSelectLevel& {
    engine::SceneObject& panel = engine::CreateObject("LevelSelect");
    panel.Add<UIButtonGroupComponent>();
    return panel.Add<UIMainMenuSelectLevel>();
  }();
};

TEST_F(MenuTest, ANewGameForgetsTheRunOnlyWhenItReallyStarts) {
  save->SetTutorialFinishedCounts(3);
  // The flag has to be on at the start, or the later check that it went off would prove nothing.
  ASSERT_TRUE(Record().IsPlayerFirstSetting) << "as after a reset of all data";
  menu.OnClickNewGame();
  EXPECT_TRUE(dialog.object().IsActiveSelf());
  // Cancelling must leave the count and the flag as they were: the click on new game only opens
  // the question.
  dialog.OnClickCancel();
  EXPECT_EQ(save->GetTutorialFinishedCounts(), 3);
  EXPECT_TRUE(Record().IsPlayerFirstSetting);

  menu.OnClickNewGame();
  dialog.OnClickConfirm();
  EXPECT_EQ(save->GetTutorialFinishedCounts(), 0);
  EXPECT_FALSE(Record().IsPlayerFirstSetting) << "the next launch must not wipe the new game";
}

TEST_F(MenuTest, ThePauseMenuFillsItsSlotsFromTheSave) {
  menu.OnClickResume();
  // The pause menu needs four buttons and the group has five slots, so the spare one must be
  // hidden.
  const std::vector<bool> expected = {true, true, true, true, false};
  std::vector<bool> shown;
  for (const engine::Ref<UIMainMenuButton>& button : group.LstButtonGroup)
    shown.push_back(button->object().IsActiveSelf());
  EXPECT_EQ(shown, expected) << "resume, new game, options, back to the start menu";
}

TEST_F(MenuTest, OptionsClosedByTheirOwnButtonDoNotReopen) {
  UIMainMenuOption& options = engine::CreateObject("Options").Add<UIMainMenuOption>();
  options.MainMenuCom = &menu;
  menu.MainMenuOption = &options;
  menu.OnClickOption();
  ASSERT_TRUE(menu.BackStack().Contains(&options.object()));
  // Closes the panel without going through the menu. The stack must forget it at that moment, or
  // the next step back would show it again.
  options.Close();
  menu.BackToUpperLevel();
  EXPECT_FALSE(options.object().IsActiveSelf());
  EXPECT_FALSE(menu.BackStack().Contains(&options.object()));
}

TEST_F(MenuTest, ClearingADlcEntryClearsThatDlcLevelOnly) {
  // The saved file is removed and the save started again so that its records are made from the
  // enlarged catalogue, with three levels in each set.
  StopSave();
  std::filesystem::remove(SavePath());
  for (KestrumDLCData& dlc : global->DLCInfoIns.LstDlcData) dlc.LstDlcLevelData.resize(3);
  StartSave();
  // Each place gets its own number: 4 for level 0 and 5 for level 2 of the base game, and 6 for
  // both DLC levels. Whatever is cleared by mistake can thus be recognised.
  save->GameSaveManagerSaveActorInfo(0, 4);
  save->SelectLevel(2);
  save->GameSaveManagerSaveActorInfo(0, 5);
  PlayDlc(kFreeDlc);
  for (const int level : {0, 2}) {
    save->SetDlcLevelID(level);
    save->GameSaveManagerSaveActorInfo(0, 6);
  }
  // Makes level 0 the current one, so that clearing level 2 must work on the chosen level and not
  // on the current one.
  save->SetDlcLevelID(0);
  engine::CreateObject("BulletDataManager").Add<BulletDataManager>();
  const std::string dlc_comments = DataFolder() + "/BD__DLC7_3_0.data", base_comments = DataFolder() + "/BD_3_0.data";
  for (const char* file : {"BD__DLC7_3_0.data", "BD_3_0.data"})
    scratch.Write(std::string("data/Quietorium/") + file, "{}");
  levels.OpenDLCLevelUI(global->DLCInfoIns.GetDlcData(kFreeDlc));
  // Entries count from 1, so entry 3 is level 2, and the 3 in both comment file names is the
  // entry's number.
  levels.OnClickLevel(3);
  dialog.OnClickConfirm();

  DlcInstance* dlc = Record().GetDlcInfo()->GetDlcInstance(kFreeDlc);
  // A cleared slot reads -1.
  EXPECT_EQ(dlc->GetLevelData(2)->ActorInfo[0], -1);
  EXPECT_EQ(dlc->GetLevelData(0)->ActorInfo[0], 6) << "the level that was current before is not touched";
  EXPECT_EQ(Record().GetOriginalLevelSaveData(2)->ActorInfo[0], 5) << "nor the base game's";
  EXPECT_EQ(save->GetDlcLevelID(), 2);
  EXPECT_FALSE(engine::FileExists(dlc_comments));
  EXPECT_TRUE(engine::FileExists(base_comments)) << "the base game's comments stay";
}

TEST_F(MenuTest, ContinueIntoTheMovieScenePreparesItsOwnLevelsVideo) {
  videos->LstLevelVideoClipName = {"level01_cn.webm", "level02_cn.webm", "level03_cn.webm"};
  global->EndingLevelIDLastQuestion = 5;
  global->TheLastLevelID = 4;
  // Level 1 has its front part and the level itself finished but its movie not yet seen, so
  // Continue leads to the movie scene.
  save->SelectLevel(1);
  save->LevelFrontFinished();
  save->LevelFinished();
  // Another video is prepared first, as the menu's poster would do. The last address must then
  // change to level 1's own clip, the second in the list. The list names it as webm, while the
  // player is given mp4.
  play->PrepareVideoByUrl("dlc_poster.webm");
  menu.OnClickLoadGame();
  EXPECT_THAT(player->lastVideoUrl(), testing::EndsWith("level02_cn.mp4"));
}

TEST_F(MenuTest, TheChapterSetMenuComesBackWithItsAnimationsRunning) {
  engine::SceneObject& panel = engine::CreateObject("DLCMenu");
  menu.DLCMenu = &panel.Add<UIMainMenuDLCMenu>();
  engine::ClipPlayer& poster = engine::CreateObject("Poster", &panel).Add<engine::ClipPlayer>();
  engine::AnimationClip sway;
  // The clip is long enough not to end during the test, so a stopped player means that it was
  // stopped and not that it ran out.
  sway.seconds = 10;
  poster.AddClip(sway, "sway");
  RunFrames();
  menu.ShowDLCMenu();
  EXPECT_TRUE(poster.IsPlaying());

  // Stopped by hand, so that it can be playing at the end only if the step back started it again.
  poster.Stop();
  menu.PushBackToUpperLevelStack(&engine::CreateObject("Credits"));
  menu.BackToUpperLevel();
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_TRUE(poster.IsPlaying()) << "stepping back to the chapter-set menu restarts it";
}

TEST_F(MenuTest, AClickOnThePauseMenuClosesTheOpenResolutionList) {
  UIMainMenuOption& options = engine::CreateObject("Options", &menu.object()).Add<UIMainMenuOption>();
  menu.MainMenuOption = &options;
  engine::SceneObject& choice = engine::CreateObject("Resolution", &options.object());
  options.DropDownCom = &choice.Add<KestrumDropDownComponent>();
  // A child with this name stands for the open list, so no click on the drop-down itself is
  // needed.
  engine::CreateObject("Dropdown List", &choice);
  RunFrames();
  menu.OnPointerClick({});
  // The list is looked for after another frame, which gives its removal time to take effect.
  RunFrames();
  EXPECT_FALSE(choice.Find("Dropdown List"));
}

TEST_F(MenuTest, OnAWideScreenTheMenuBackgroundSpansTheWidth) {
  // The screen is 2000 wide and the background starts at 1920, so the menu has to widen it by 80
  // to leave no gap.
  drivers::InstallHeadlessRendering(world, {2000, 1080});
  engine::SceneObject& wide = engine::CreateObject("WideMenu");
  engine::SceneObject& background = engine::CreateObject("Background", &wide);
  background.Add<engine::Frame>().SetWidth(1920);
  wide.Add<UIMainMenuComponent>().Background = &background;
  RunFrames();
  EXPECT_EQ(background.Get<engine::Frame>()->Width(), 2000);
}

/// A start menu's group, which is not the first menu of the run, so it watches the bundles.
class BundleWatchTest : public testing_support::VideoChainTest {
 protected:
  // Runs the first frames itself, and with them the first bundle check. A test must therefore set
  // the bundle flag before calling this.
  void StartGroup() {
    engine::SceneObject& object = engine::CreateObject("Mainmenu");
    UIMainMenuComponent& menu = object.Add<UIMainMenuComponent>();
    menu.isFirstGame = false;
    group = &object.Add<UIButtonGroupComponent>();
    button = &engine::CreateObject("NewGame", &object).Add<UIMainMenuButton>();
    group->LstButtonGroup.emplace_back(button.Get());
    RunFrames();
  }

  engine::Ref<UIButtonGroupComponent> group;
  engine::Ref<UIMainMenuButton> button;
};

TEST_F(BundleWatchTest, BundlesThatCameBeforeTheFirstCheckFreeTheButtonsAtOnce) {
  global->SetLoadAssetBundleSuccessly(true);
  // The flag was already on before the group existed, so no change to it will ever be seen. The
  // group has to read its present value when it starts.
  StartGroup();
  EXPECT_TRUE(button->IsEnabled());
}

TEST_F(BundleWatchTest, ButtonsWaitWhileBundlesLoad) {
  global->SetLoadAssetBundleSuccessly(false);
  StartGroup();
  EXPECT_FALSE(button->IsEnabled());
  global->SetLoadAssetBundleSuccessly(true);
  // Several frames are run because the buttons are freed by a later check and need not change in
  // the frame the flag does.
  RunFrames(6);
  EXPECT_TRUE(button->IsEnabled());
}

}  // namespace
}  // namespace game
