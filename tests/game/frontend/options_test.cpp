/*
 * Drives the options screen through opening, dragging, confirming and closing, and reads the
 * result from the audio parameter, the save data and the canvases. The fixture builds the screen
 * inactive and links it to its volume bar, so a test can add further parts before it calls
 * SetActive(true). Closing the screen is part of what is tested: it puts back a volume that
 * ApplyModify has not stored.
 */
#include "engine/audio/audio.h"
#include "engine/sequencer/director.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_bar.h"
#include "game/frontend/menu/ui_main_menu_audio.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;

class OptionsTest : public testing_support::VideoChainTest {
 protected:
  OptionsTest() {
    // The reference members are initialised before this body runs, so both components already
    // exist and just need linking to each other.
    options.AudioScroll = &scroll;
    scroll.MainMenuOption = &options;
    for (const auto& [row, name] : {std::pair{&options.BtnStereo, "Stereo"}, {&options.BtnSurround, "Surround"}}) {
      UIMainMenuOptionButton& button = engine::CreateObject(name, &options.object()).Add<UIMainMenuOptionButton>();
      button.CheckObject = &engine::CreateObject("Check", &button.object());
      *row = &button;
    }
    RunFrames();
  }

  /// What the slider does while it is dragged.
  void Drag(float rate) {
    options.SetSoundVolumnRate(rate);
    scroll.ApplyVolumnValue(rate);
  }

  // A missing parameter reads as -1, which no expected volume equals, so it fails the comparison
  // instead of passing as silence.
  static float Volume() { return engine::Audio::Get().Parameter("Volume").value_or(-1); }

  /// Made inactive, as a screen that waits to be opened.
  UIMainMenuOption& options = []() -> UIMainMenuOption& {
    engine::SceneObject& screen = engine::CreateObject("Options");
    screen.SetActive(false);
    return screen.Add<UIMainMenuOption>();
  }();
  // Must stay declared after options, because members are initialised in declaration order and
  // this one is created under the options object.
  UIMainMenuAudioScroll& scroll =
      engine::CreateObject("ScrollbarAudio", &options.object()).Add<UIMainMenuAudioScroll>();
};

TEST(OptionsVolumeTest, TheVolumeParameterIsCutToWholeSteps) {
  // The fraction is dropped, not rounded: 61 * 0.5 is 30.5 and gives 30, and 60 * 0.999 is 59.94
  // and gives 59.
  EXPECT_EQ(UIMainMenuAudioScroll::VolumeFor(61, 0.5f), 30);
  EXPECT_EQ(UIMainMenuAudioScroll::VolumeFor(60, 1), 60);
  EXPECT_EQ(UIMainMenuAudioScroll::VolumeFor(60, 0.999f), 59);
}

TEST_F(OptionsTest, ClosingWithoutConfirmingPutsTheVolumeBack) {
  options.object().SetActive(true);
  EXPECT_EQ(Volume(), 30);
  Drag(0.9f);
  EXPECT_EQ(Volume(), 54) << "the volume changes while dragging";
  options.object().SetActive(false);
  EXPECT_EQ(Volume(), 30);
  EXPECT_EQ(save->GetSaveData()->SoundVolumn, 0.5f);
}

TEST_F(OptionsTest, ConfirmingStoresTheVolumeAndTheOutputMode) {
  options.object().SetActive(true);
  Drag(0.25f);
  options.OnClickStereoAndSurround();
  EXPECT_TRUE(options.BtnStereo->IsCheck());
  // Has to come before the screen closes, since closing without it would restore the old volume
  // instead of leaving 15.
  options.ApplyModify();
  options.object().SetActive(false);
  EXPECT_EQ(Volume(), 15);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("SoundVolumn":0.25,"SoundDTS":false)"));
}

TEST_F(OptionsTest, TheOpenResolutionListIsDrawnOverTheMenuAndItsBlockerBelow) {
  engine::SceneObject& menus = engine::CreateObject("Menus");
  engine::SceneObject& choice = engine::CreateObject("Resolution", &menus);
  auto& sorting = choice.Add<KestrumDropDownComponent>();
  sorting.m_dropDown = &choice.Add<engine::DropDown>();
  auto& list = engine::CreateObject("Dropdown List", &choice).Add<engine::Canvas>();

  // There is no menu component yet, so the lookup fails and is logged once, but the list is still
  // raised.
  sorting.RefreshCanvas();
  EXPECT_EQ(testing_support::Logged("DropDown did not find MainMenu"), 1);
  EXPECT_EQ(list.sorting_layer, "UI");
  EXPECT_EQ(list.sorting_order, 6);

  engine::CreateObject("Menu", &menus).Add<UIMainMenuComponent>();
  auto& blocker = engine::CreateObject("Blocker", &menus).Add<engine::Canvas>();
  // Starts on the layer of the list, so that the later "Default" shows that the refresh moved it.
  blocker.sorting_layer = "UI";
  sorting.RefreshCanvas();
  EXPECT_EQ(blocker.sorting_layer, "Default");
  EXPECT_EQ(blocker.sorting_order, 1);
}

TEST_F(OptionsTest, TheVolumeRowIsWorkedByItsBarAlone) {
  options.object().Add<engine::EventTrigger>();
  engine::ScrollBar& bar = scroll.object().Add<engine::ScrollBar>();
  options.object().SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(options.object().Get<engine::EventTrigger>()) << "the row's own pointer events are gone";
  EXPECT_EQ(bar.transition, engine::Transition::None);
}

TEST_F(OptionsTest, TheMainlandLayoutStopsTheIntroAndHidesTheLanguages) {
  global->MainlandVersion = true;
  auto& intro = options.object().Add<engine::Director>();
  engine::SceneObject& languages = engine::CreateObject("Languages", &options.object());
  options.RTLanguage = &languages;
  options.object().SetActive(true);
  RunFrames();
  EXPECT_FALSE(intro.IsEnabled());
  // The test never assigns this reference, so the screen must have found the director on its own
  // object.
  EXPECT_EQ(options.m_PlayableDirect.Get(), &intro);
  EXPECT_FALSE(languages.IsActiveSelf());
}

}  // namespace
}  // namespace game
