/*
 * Tests the screen root with the panels, buttons, guides and clock text around it, built by hand
 * instead of loaded from a scene. The order of building matters: the root looks for its panels as
 * it wakes, so they are made under the canvas first and the root is added last. The game state in
 * GameMgr decides what the transport buttons show and whether a hold rewinds, which is why several
 * cases set it directly. Pure calculations are tested without the fixture.
 */
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/util.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/notes/note_panel_controller.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/panels/confirm_panel_controller.h"
#include "game/screens/story_clock.h"
#include "game/screens/transport/hold_buttons.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/button_ui.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;
using Rate = UIRoot::_EnumScreenRate;

// The parent is given at creation, so the object is already in its place when components are added
// and wake.
engine::SceneObject& Child(const char* name, engine::SceneObject& parent) {
  return engine::CreateObject(name, &parent);
}

engine::Frame& Framed(const char* name, engine::SceneObject& parent, engine::Vec2 size = {100, 20}) {
  auto& frame = Child(name, parent).Add<engine::Frame>();
  frame.SetSizeDelta(size);
  return frame;
}

class ScreenRootTest : public LevelScreenTest {
 protected:
  /// A screen root whose panels are built first, so that it finds them when it wakes.
  UIRoot& MakeRoot() { return canvas.Add<UIRoot>(); }

  // Made for each test before its body runs. It has no root component yet, which leaves room to
  // add panels first.
  engine::SceneObject& canvas = engine::CreateObject("UIRoot");
};

TEST(ScreenClassTest, ScreensAreClassedByTheirShape) {
  const std::tuple<int, int, Rate> cases[] = {
      {2436, 1125, Rate::_812_X_375}, {1920, 1080, Rate::_16_X_9}, {2160, 1200, Rate::_16_X_9},
      {1920, 1200, Rate::Default},    {2000, 1000, Rate::Default}, {1024, 768, Rate::_4_X_3},
      {2340, 1080, Rate::_812_X_375}, {0, 0, Rate::Default},
  };
  // The class goes by shape and not by size, within a tolerance: 2160x1200 is 1.8 and still counts
  // as 16:9 (1.78), while 1.6 and 2.0 fall to Default. 2340x1080 is 2.167, close to 812:375. A
  // screen of 0 by 0 has no shape and must give Default too.
  for (const auto& [width, height, rate] : cases) EXPECT_EQ(UIRoot::ScreenRateOf(width, height), rate) << width;
}

TEST(StoryClockTest, TheStartOfTheStoryIsReadFromItsTimeText) {
  const std::optional<StoryClock> evening = ParseClockText("08:15:00 PM");
  ASSERT_TRUE(evening);
  // 8 * 3600 + 15 * 60 = 29700. PM adds no twelve hours, as the meridiem is kept apart as text.
  EXPECT_EQ(evening->base_seconds, 29700);
  EXPECT_EQ(evening->meridiem, "PM");
  // 29700 + 2700 = 32400 seconds, which is nine hours.
  EXPECT_EQ(Corvane::Util::GetCurrentTimeString(evening->base_seconds + 2700), "09:00:00");
  // The hours are not wrapped at 12 and the meridiem stays.
  EXPECT_EQ(Corvane::Util::GetCurrentTimeString(ParseClockText("11:50:00 PM")->base_seconds + 1200), "12:10:00");

  // "xx" gives 0 hours, 15 gives 900 seconds, and "0a" is no number as a whole, so it gives 0.
  EXPECT_EQ(ParseClockText("xx:15:0a AM")->base_seconds, 900) << "a part that is no number counts as 0";
  // The text has eleven characters, as the expected form has, though more bytes. The hours,
  // minutes and seconds are read at fixed places, and the meridiem is the last two characters,
  // here the final 0 and the space.
  EXPECT_EQ(ParseClockText("下午08:15:00 ")->meridiem, "0 ") << "characters, not bytes, are counted";
  // These have 0, 10, 9 and 12 characters. Only a text of eleven is read at all.
  for (const char* wrong : {"", "8:15:00 PM", "Undefined", "08:15:00 PM "})
    EXPECT_FALSE(ParseClockText(wrong)) << wrong;
}

TEST_F(ScreenRootTest, HidingTheRootTakesTheMaskOfAnOpenPanelWithIt) {
  engine::SceneObject& mask_template = engine::CreateObject("MaskBackground");
  mask_template.Add<engine::Frame>();
  engine::SceneObject& notes = Child("NotePanel", canvas);
  // Hidden before the root wakes, so that the panel shows for the first time under a root that
  // already has its mask template.
  notes.SetActive(false);
  UIRoot& root = MakeRoot();
  root.TemplateMaskBackground = &mask_template;

  notes.Add<NotePanelController>();
  notes.SetActive(true);
  ASSERT_EQ(canvas.ChildCount(), 2);
  // A reference that turns false when its object is destroyed, so the check below can tell a
  // destroyed mask from a hidden one.
  const engine::Ref<engine::SceneObject> mask = canvas.Child(0);
  EXPECT_NE(mask->name.find("MaskBackground"), std::string::npos);
  EXPECT_EQ(mask->Get<engine::Frame>()->Size(), engine::Vec2(1920, 1080));
  EXPECT_EQ(notes.SiblingIndex(), 1) << "the mask lies just below the panel";

  canvas.SetActive(false);
  EXPECT_FALSE(mask) << "a hidden mask would come back and block every click";
  // The panel itself stayed switched on, so it shows again with the canvas and makes a new mask.
  // Two children mean that the old one did not pile up beside it.
  canvas.SetActive(true);
  EXPECT_EQ(canvas.ChildCount(), 2) << "one mask for the panel that shows again";
}

TEST_F(ScreenRootTest, TheConfirmDialogFocusesOkOnEveryShowingAndThenFollowsTheSelection) {
  engine::SceneObject& dialog = engine::CreateObject("ConfirmPanel");
  ButtonUI& ok = Child("Ok", dialog).Add<ButtonUI>();
  ButtonUI& cancel = Child("Cancel", dialog).Add<ButtonUI>();
  // Switched off before the controller is added, so that each switching on below counts as a
  // showing.
  dialog.SetActive(false);
  auto& panel = dialog.Add<ConfirmPanelController>();

  dialog.SetActive(true);
  EXPECT_EQ(panel.FoucusedButtonUI.Get(), &ok);
  engine::Select(&cancel.object());
  // The panel follows the selection in its update, so one frame has to pass.
  RunFrames(1);
  EXPECT_EQ(panel.FoucusedButtonUI.Get(), &cancel) << "Submit must not hand in the answers now";

  dialog.SetActive(false);
  // Cancel was focused when the dialog closed. The focus has to return to OK and not be
  // remembered.
  dialog.SetActive(true);
  EXPECT_EQ(panel.FoucusedButtonUI.Get(), &ok);
}

TEST_F(ScreenRootTest, PauseAndResumeSwapTheButtonsAndShowPlayBeforeTheStoryBegins) {
  auto& level = engine::CreateObject("GameMgr").Add<GameMgr>();
  engine::SceneObject& panel_object = engine::CreateObject("PlayPanel");
  auto& panel = panel_object.Add<PlayPanelController>();
  panel.PlayBtnGO = &Child("PlayBtn", panel_object);
  panel.PauseBtnGo = &Child("PauseBtn", panel_object);
  panel.ResumeBtnGo = &Child("ResumeBtn", panel_object);
  // Leaves only the pause button showing, as while the story runs.
  for (const auto& button : {panel.PlayBtnGO, panel.ResumeBtnGo}) button->SetActive(false);

  panel.OnClickPause();
  EXPECT_FALSE(panel.IsPauseBtnEnable());
  EXPECT_TRUE(panel.IsPlayBtnEnable()) << "in Ready the play button takes the pause button's place";
  EXPECT_FALSE(panel.IsResumeBtnEnable());

  panel.ResumeBtnGo->SetActive(true);
  // The level has not been paused, so resuming hides its own button but does not bring the pause
  // button back. The same click in the Pause state, further down, does.
  panel.OnClickResume();
  EXPECT_FALSE(panel.IsResumeBtnEnable());
  EXPECT_FALSE(panel.IsPauseBtnEnable());

  level.SetCurrentGameState(GameMgr::GameState_Pause);
  panel.ResumeBtnGo->SetActive(true);
  panel.OnClickResume();
  EXPECT_TRUE(panel.IsPauseBtnEnable());
}

TEST_F(ScreenRootTest, AStoryWithoutLengthPutsTheMarkerAndTheFlagsAtTheStart) {
  engine::SceneObject& panel_object = Child("PlayPanel", canvas);
  auto& panel = panel_object.Add<PlayPanelController>();
  panel.BookmarkGo = &Framed("Bookmark", panel_object).object();
  panel.TimeProgressGo = &Framed("TimeProgress", panel_object, {1200, 20}).object();
  panel.BulletFlagsContainerRtf = &Framed("Flags", panel_object);
  engine::SceneObject& flag = engine::CreateObject("BulletFlag");
  // The template lies away from 0, so a flag whose position was never set would be caught at 77.
  flag.Add<engine::Frame>().SetAnchoredPosition({77, 0});
  panel.TemplateBulletFlag = &flag;
  UIRoot& root = MakeRoot();
  engine::CreateObject("GameMgr").Add<GameMgr>();
  auto& store = engine::CreateObject("BulletDataManager").Add<BulletDataManager>();

  // With a length of 0 no share of the bar can be worked out. The bookmark and the flags must then
  // lie at 0 and not at an undefined position.
  root.SetTotalTime(0);
  root.SetBookMark();
  EXPECT_EQ(panel.BookmarkGo->Get<engine::Frame>()->AnchoredPosition(), engine::Vec2(0, 0));

  store.BulletDic[3] = {BulletData{0, 3, "a", 1}, BulletData{1, 3, "b", 2}};
  store.BulletDic[9] = {BulletData{0, 9, "c", 1}};
  root.RedrawBulletFlags();
  // Drawn twice on purpose: flags of the first drawing that were not removed would make four.
  root.RedrawBulletFlags();
  engine::SceneObject& flags = panel.BulletFlagsContainerRtf->object();
  // Second 3 holds two comments and still gets a single flag.
  ASSERT_EQ(flags.ChildCount(), 2) << "one flag a second, drawn afresh";
  for (const engine::SceneObject* drawn : flags.Children()) {
    EXPECT_EQ(drawn->Get<engine::Frame>()->AnchoredPosition().x, 0);
  }
}

TEST_F(ScreenRootTest, AHoldEndsWithItsLeftButtonReleaseEvenWhenTheButtonWasSwitchedOff) {
  auto& level = engine::CreateObject("GameMgr").Add<GameMgr>();
  auto& input = engine::CreateObject("InputManager").Add<KestrumInputManager>();
  input.SetCurrentControlMode(ControlMode_Mouse);
  engine::SceneObject& rewind = engine::CreateObject("FastBackwardBtn");
  auto& button = rewind.Add<engine::Button>();
  auto& hold = rewind.Add<LongPressButtonUI>();
  hold.BtnType = LongPressBtnType::LongPressBtnType_Rewind;
  // Only the right event is changed, as a new event stands for the left button.
  engine::PointerEvent left, right;
  right.button = engine::MouseButton::Right;

  hold.OnPointerDown(right);
  EXPECT_FALSE(level.IsRewind);
  hold.OnPointerDown(left);
  EXPECT_TRUE(level.IsRewind);
  // Switched off in the middle of a hold. If the release were ignored because of that, the story
  // would go on rewinding with no button held.
  button.SetInteractable(false);
  hold.OnPointerUp(right);
  EXPECT_TRUE(level.IsRewind) << "only the left button ends it";
  hold.OnPointerUp(left);
  EXPECT_FALSE(level.IsRewind);

  // Set by hand, as if something else had begun the rewind. The hold has already ended, so this
  // release must not touch it.
  level.IsRewind = true;
  hold.OnPointerUp(left);
  EXPECT_TRUE(level.IsRewind) << "a disabled button leaves alone a hold that it did not begin";
}

TEST_F(ScreenRootTest, GuidesShowOnceARunAndSkipPicturesThatDoNotExist) {
  engine::SceneObject& guide_panel = Child("GuidePanel", canvas);
  guide_panel.Add<GuidePanelController>();
  engine::Text& guide_text = Child("GuideText", guide_panel).Add<engine::Text>();
  engine::SceneObject& pictures = Child("GuideView", canvas);
  Child("Guide1", pictures);
  engine::SceneObject& second = Child("Guide2", pictures);
  // Added after the guide panel and the pictures, which it has to find as it wakes.
  MakeRoot();
  auto& guides = engine::CreateObject("GuideManager").Add<GuideManager>();
  EXPECT_FALSE(second.IsActiveSelf()) << "the root hides them as it wakes";

  // Guide 0 has no picture of its own here, and the panel still opens.
  guides.Trigger(0);
  EXPECT_TRUE(guide_panel.IsActiveSelf());
  EXPECT_TRUE(guides.IsInGuide);
  guides.HideGuide();
  EXPECT_FALSE(guide_panel.IsActiveSelf());

  guides.Trigger(2);
  EXPECT_TRUE(second.IsActiveSelf());
  guides.HideGuide();
  // A marker: had the repeated guide been shown, its text would have replaced this one.
  guide_text.SetText("untouched");
  guides.Trigger(2);
  EXPECT_FALSE(guides.IsInGuide) << "guide 2 has been shown this run";
  EXPECT_EQ(guide_text.GetText(), "untouched");

  guides.Trigger(7);
  EXPECT_TRUE(guides.IsInGuide) << "a guide without a picture still shows its text";
  // The panel, text and pictures are gone at once, while the manager lives outside the canvas.
  // Hiding and triggering must both cope with that, and guide 8 is used because 7 has already been
  // shown.
  engine::DestroyNow(&canvas);
  guides.HideGuide();
  guides.Trigger(8);
  EXPECT_TRUE(guides.IsInGuide) << "the guide outlives the screen";
}

}  // namespace
}  // namespace game
