/*
 * Tests the stack that decides which input handler is heard, and then the handlers that walk
 * panels and click for the pad. Each test builds bare scene objects, gives them to a handler and
 * usually pushes it, then drives it one frame at a time through Step. The fake device is plain
 * data: a test sets its fields, and the handler reads them in the next step. Results are read from
 * click counts, from the selected object or from the handler's own fields. Waiting matters
 * throughout, because a handler holds back its first action after a push.
 */
#include <memory>

#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/framework/game_mgr.h"
#include "game/input/handlers/answer_handlers.h"
#include "game/input/handlers/dialog_handlers.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/input_speical_answer.h"
#include "game/input/handlers/scene_handlers.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/chooser/answer_name_ui.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/scenes/trial_room/trial_room_clickers.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// Counts the clicks that reach its object.
struct ClickCounter final : engine::Component, engine::ClickHandler {
  void OnPointerClick(const engine::PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

// The device keeps whatever a test last set, so a submit or push stays held over later steps until
// the test clears it.
class HandlerStackTest : public LevelScreenTest {
 protected:
  // The manager must exist before a test pushes anything, because the static Push and Pop do
  // nothing without one.
  HandlerStackTest() { manager = &engine::CreateObject("EventSystem").Add<InputModuleManager>(); }

  // The returned counter stands for its object: handlers get the object, while the test keeps the
  // counter to see whether the click arrived.
  static ClickCounter& Button(const char* name) { return engine::CreateObject(name).Add<ClickCounter>(); }

  /// One frame of the handler, as the stack would run it if it were switched on.
  void Step(InputModule& handler) {
    // The frame runs first, so the handler's waiting is measured against time that has already
    // moved on.
    RunFrames(1);
    // A handler that was only pushed here has a null input, so the device has to be handed over
    // before Process reads it.
    handler.SetInputInterface(&device, manager);
    handler.Process();
  }

  /// Frames of the handler with the device at rest.
  void Idle(InputModule& handler, double seconds) {
    // Only the stick is put to rest and restored afterwards. Submit, menu and erase keep their
    // values, so a test that wants them quiet must clear them itself.
    const engine::Vec2 pad = device.pad;
    device.pad = engine::Vec2(0);
    // The cast drops any fraction of a frame, so a wait shorter than one frame runs no step at
    // all.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) Step(handler);
    device.pad = pad;
  }

  /// Frames until the handler clicks the counter, with submit held throughout.
  int FramesUntilClicked(InputModule& handler, const ClickCounter& target, int most = 120) {
    // Submit is still held when this returns. Frames are counted from 1, and the counter has to
    // start at zero or the first frame would already match.
    device.ok = true;
    for (int frame = 1; frame <= most; ++frame) {
      Step(handler);
      if (target.clicks > 0) return frame;
    }
    // A click that never comes gives -1, which turns into a small negative time and so fails the
    // callers' comparisons with 0.2 s and more.
    return -1;
  }

  InputModuleManager* manager = nullptr;
  FakeInput device;
};

TEST_F(HandlerStackTest, TheManagerSwitchesItselfOffAndGivesNoDevice) {
  EXPECT_FALSE(manager->IsEnabled());
  auto handler = std::make_shared<Input_EndingPanel>();
  // A value other than zero, so that the zero expected below can only come from the push.
  handler->delay = 5;
  InputModuleManager::Push(handler);
  EXPECT_EQ(handler->delay, 0) << "the push step runs";
  EXPECT_EQ(handler->input, nullptr);
  EXPECT_EQ(handler->pointer.Get(), manager);
}

TEST_F(HandlerStackTest, PushingAgainMovesToTheTopAndPopRemovesFromAnywhere) {
  auto first = std::make_shared<Input_EndingPanel>();
  auto second = std::make_shared<Input_ResultPanel>();
  auto third = std::make_shared<Input_YesNo>();
  for (const auto& handler :
       {std::static_pointer_cast<InputModule>(first), std::static_pointer_cast<InputModule>(second),
        std::static_pointer_cast<InputModule>(third)}) {
    InputModuleManager::Push(handler);
  }
  EXPECT_TRUE(InputModuleManager::IsTop(third.get()));

  // The delay is dirtied again to show that pushing a handler already on the stack repeats its
  // push step as well as moving it.
  first->delay = 3;
  InputModuleManager::Push(first);
  EXPECT_TRUE(InputModuleManager::IsTop(first.get()));
  EXPECT_EQ(first->delay, 0);
  // Still three entries: the handler was moved, not entered twice.
  EXPECT_EQ(manager->input_modules.size(), 3u);

  // The order from the bottom is now second, third, first, so this takes away the lowest entry and
  // the top stays as it was.
  InputModuleManager::Pop(second);
  EXPECT_TRUE(InputModuleManager::IsTop(first.get()));
  EXPECT_EQ(manager->input_modules.size(), 2u);

  second.reset();
  // Popping null is allowed and matches no entry, so both remaining handlers stay.
  InputModuleManager::Pop(nullptr);
  EXPECT_EQ(manager->input_modules.size(), 2u);
}

TEST_F(HandlerStackTest, WithoutAManagerPushAndPopDoNothing) {
  // Destroyed at once, so the calls below already find no manager. The fixture's raw pointer must
  // not be used after this.
  engine::DestroyNow(&manager->object());
  auto handler = std::make_shared<Input_EndingPanel>();
  handler->delay = 5;
  InputModuleManager::Push(handler);
  InputModuleManager::Pop(handler);
  // The untouched 5 shows that the push step did not run either.
  EXPECT_EQ(handler->delay, 5);
  EXPECT_FALSE(InputModuleManager::IsTop(handler.get()));
}

TEST_F(HandlerStackTest, TheFirstActionWaitsLongerForADialogAndTheNameChooser) {
  auto yes_no = std::make_shared<Input_YesNo>();
  ClickCounter& yes = Button("Ok");
  yes_no->yes = &yes.object();
  yes_no->no = &Button("Cancel").object();
  InputModuleManager::Push(yes_no);
  // Submit is held from the first frame, so the frame count measures the handler's own wait and
  // not the moment of the press.
  EXPECT_NEAR(FramesUntilClicked(*yes_no, yes) * kFrameSeconds, 0.35, 0.03);

  auto ending = std::make_shared<Input_EndingPanel>();
  ClickCounter& restart = Button("RestartBtn");
  ending->btn = &restart.object();
  InputModuleManager::Push(ending);
  // The accepted range of 0.17 to 0.23 s lies clear of the ranges for the dialog and the name
  // chooser.
  EXPECT_NEAR(FramesUntilClicked(*ending, restart) * kFrameSeconds, 0.2, 0.03);

  auto chooser = std::make_shared<Input_AnswerChooseName>();
  engine::SceneObject& row = engine::CreateObject("NameAnswer_Single");
  // The counter sits on the same object as the row's component, so a click the chooser sends to
  // the row is counted.
  ClickCounter& picked = row.Add<ClickCounter>();
  chooser->SetRows({&row.Add<AnswerNameUI>()});
  InputModuleManager::Push(chooser);
  EXPECT_NEAR(FramesUntilClicked(*chooser, picked) * kFrameSeconds, 0.4, 0.03);
}

TEST_F(HandlerStackTest, TheDialogSwapsItsButtonsSidewaysAndClicksTheCurrentOne) {
  auto dialog = std::make_shared<Input_YesNo>();
  ClickCounter& yes = Button("Ok");
  ClickCounter& no = Button("Cancel");
  dialog->yes = &yes.object();
  dialog->no = &no.object();
  InputModuleManager::Push(dialog);
  // Half a second outlasts the dialog's first wait of about 0.35 s, so the push that follows is
  // acted on in a single step.
  Idle(*dialog, 0.5);
  EXPECT_EQ(engine::Selected(), &yes.object());

  device.pad = {1, 0};
  Step(*dialog);
  EXPECT_EQ(dialog->current.Get(), &no.object());
  device.pad = engine::Vec2(0);
  Idle(*dialog, 0.3);
  device.ok = true;
  Step(*dialog);
  EXPECT_EQ(no.clicks, 1);
  EXPECT_EQ(yes.clicks, 0);
}

TEST_F(HandlerStackTest, TheResultPanelTakesOnePressEachTimeItShows) {
  auto result = std::make_shared<Input_ResultPanel>();
  ClickCounter& next = Button("NextSceneBtn");
  ClickCounter& restart = Button("RestartBtn");
  // Switched off before the push, which leaves restart as the only button the panel can make
  // current.
  next.object().SetActive(false);
  result->submit = &next.object();
  result->cancel = &restart.object();
  InputModuleManager::Push(result);
  device.ok = true;
  // Submit is held for all sixty frames, yet just one click may come out of it.
  for (int frame = 0; frame < 60; ++frame) Step(*result);
  EXPECT_EQ(restart.clicks, 1) << "with the way on switched off, restart is current";
  EXPECT_EQ(next.clicks, 0);

  // Pushing again arms the panel once more, although submit was never released in between.
  InputModuleManager::Push(result);
  for (int frame = 0; frame < 60; ++frame) Step(*result);
  EXPECT_EQ(restart.clicks, 2);
}

TEST_F(HandlerStackTest, PushingTheAnswerPanelsHandlerForgetsTheCurrentAnswer) {
  auto& level = engine::CreateObject("GameMgr").Add<GameMgr>();
  // Set before the push, and no step is run, so the null checked below must come from the push
  // itself.
  level.CurrentAnswer = &engine::CreateObject("Line").Add<AnswerUI>();
  InputModuleManager::Push(std::make_shared<Input_AnswerPanel>());
  EXPECT_EQ(level.CurrentAnswer.Get(), nullptr);
}

TEST_F(HandlerStackTest, TheAnswerPanelWalksItsLinesThenItsButtonsAndSkipsAbsentOnes) {
  auto& level = engine::CreateObject("GameMgr").Add<GameMgr>();
  AnswerUI& first = engine::CreateObject("Line0").Add<AnswerUI>();
  AnswerUI& hidden = engine::CreateObject("Line1").Add<AnswerUI>();
  hidden.object().SetActive(false);
  // Of the three entries only the first can be selected: the second is inactive and the third is
  // null.
  level.AnswerUIList = {&first, &hidden, nullptr};
  auto panel = std::make_shared<Input_AnswerPanel>();
  ClickCounter& cancel = Button("CloseBtn");
  ClickCounter& confirm = Button("ConfirmBtn");
  panel->cancel = &cancel.object();
  panel->confirm = &confirm.object();
  InputModuleManager::Push(panel);

  Step(*panel);
  EXPECT_EQ(engine::Selected(), &first.object());
  // Idle hides this push from the handler and restores it at the end, so the move happens in the
  // single Step after it. A positive y moves down.
  device.pad = {0, 1};
  Idle(*panel, 0.3);
  Step(*panel);
  EXPECT_EQ(engine::Selected(), &cancel.object()) << "the hidden and the missing line are passed over";
  device.pad = {1, 0};
  Idle(*panel, 0.3);
  Step(*panel);
  EXPECT_EQ(engine::Selected(), &confirm.object());
  device.pad = engine::Vec2(0);
  Idle(*panel, 0.3);
  device.ok = true;
  Step(*panel);
  EXPECT_EQ(confirm.clicks, 1);
}

TEST_F(HandlerStackTest, TheTrialRoomPassesSubmitToWhatCanBeClickedAndASidewaysPushChoosesOnce) {
  std::map<std::string, int> clicked;
  const auto clicker = [&clicked](const char* name) {
    auto& made = engine::CreateObject(name).Add<TrialRoomClicker>();
    // The callback is installed while clicking is still off. Later the test flips CanClick
    // directly, which leaves the callback in place.
    made.SetCanClick(false, engine::Callback<>::Outliving([&clicked, name] { ++clicked[name]; }));
    return engine::Ref<TrialRoomClicker>(&made);
  };
  const auto figure = [](const char* name) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.Add<engine::SpriteRenderer>();
    // The figure's skeleton and sprite share one object, which lets tint reach the sprite's colour
    // through the skeleton.
    return engine::Ref<engine::Skeleton>(&object.Add<engine::Skeleton>());
  };
  auto room = std::make_shared<Input_TrialRoom>();
  room->pad = clicker("Pad");
  room->drug = clicker("Drug");
  room->ashtray = clicker("Ashtray");
  room->door = clicker("Door");
  room->drug_figure = figure("DrugFigure");
  room->ashtray_figure = figure("AshtrayFigure");
  int options = 0;
  room->on_option = engine::Callback<>::Outliving([&options] { ++options; });
  const auto tint = [](const engine::Ref<engine::Skeleton>& of) { return of->Get<engine::SpriteRenderer>()->color.r; };
  // Both values are written on every call, so leaving out the stick means letting go of it.
  const auto press = [&](bool ok, engine::Vec2 pad = engine::Vec2(0)) {
    device.ok = ok;
    device.pad = pad;
    Step(*room);
  };

  // Nothing can be clicked yet: submit does nothing, the menu key still opens the menu.
  device.menu = true;
  press(true);
  device.menu = false;
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(options, 1);

  room->pad->CanClick = true;
  press(true);
  EXPECT_EQ(clicked["Pad"], 1);
  // Switched off again so that later submits cannot go to the pad.
  room->pad->CanClick = false;

  // The medicine comes first; a held push toggles to the ashtray once, a second push back again.
  room->drug->CanClick = room->ashtray->CanClick = true;
  // A step without submit lets the room choose and tint: the chosen figure has a red value of 1,
  // the other 0.3.
  press(false);
  EXPECT_FLOAT_EQ(tint(room->drug_figure), 1);
  EXPECT_FLOAT_EQ(tint(room->ashtray_figure), 0.3f);
  for (int frame = 0; frame < 5; ++frame) press(false, {1, 0});
  EXPECT_FLOAT_EQ(tint(room->ashtray_figure), 1);
  EXPECT_FLOAT_EQ(tint(room->drug_figure), 0.3f);
  // The stick is at rest in this step, which ends the held push and lets the next one count as
  // new.
  press(true);
  EXPECT_EQ(clicked["Ashtray"], 1);
  EXPECT_EQ(clicked["Drug"], 0);
  press(false, {-1, 0});
  press(true);
  EXPECT_EQ(clicked["Drug"], 1);
  room->drug->CanClick = room->ashtray->CanClick = false;

  room->door->CanClick = true;
  press(true);
  EXPECT_EQ(clicked["Door"], 1);
}

TEST_F(HandlerStackTest, TheFirstSpecialPanelWalksItsFramesInTwoColumnsAndItsButtonsSideways) {
  auto special = std::make_shared<Input_SpeicalAnswer>();
  Input_SpeicalAnswer::Panel& panel = special->AnswerPanelDLC1;
  panel.object = &engine::CreateObject("AnswerPanelDLC1");
  for (int i = 0; i < 4; ++i) {
    panel.nameframes.emplace_back(
        &engine::CreateObject(fmt::format("Frame{}", i), panel.object.Get()).Add<NameFrameUI>());
  }
  panel.cancel = &Button("Cancel").object();
  panel.next = &Button("Next").object();
  panel.submit = &Button("Submit").object();
  // The handler is never pushed here. It builds its list of entries from the frames and buttons
  // during these steps.
  Idle(*special, 0.5);
  // Four frames at 0 to 3 come first, then the three buttons at 4 to 6. The walk below depends on
  // these positions, so the test stops here if the count is off.
  ASSERT_EQ(panel.entries.size(), 7u);

  // From the first frame: right to its neighbour, down a row, left back a column, up to the first again.
  const std::pair<engine::Vec2, int> moves[] = {{{1, 0}, 1}, {{0, 1}, 3}, {{-1, 0}, 2}, {{0, -1}, 0}};
  // The frames lie as 0 1 over 2 3, so a sideways move changes the index by one and a row by two:
  // 0, 1, 3, 2, 0.
  panel.current = 0;
  for (const auto& [push, expected] : moves) {
    device.pad = push;
    Step(*special);
    // The rest separates the pushes, so each one moves by a single entry.
    Idle(*special, 0.3);
    EXPECT_EQ(panel.current, expected) << push.x << "," << push.y;
  }
  // On the buttons, sideways wraps round them and never back into the frames.
  panel.current = 6;
  // Index 6 is the last button, so a push to the right goes round to 4, the first button, and not
  // to frame 0.
  device.pad = {1, 0};
  Step(*special);
  EXPECT_EQ(panel.current, 4);
}

TEST_F(HandlerStackTest, DeleteClearsANameOnlyOnThePanelsThatHaveClearing) {
  auto special = std::make_shared<Input_SpeicalAnswer>();
  const auto panel_with_a_name = [&](Input_SpeicalAnswer::Panel& panel, const char* name) -> NameFrameUI& {
    panel.object = &engine::CreateObject(name);
    NameFrameUI& frame = engine::CreateObject("Frame", panel.object.Get()).Add<NameFrameUI>();
    // Frames on both panels get a clear button, so a different outcome comes from the kind of
    // panel and not from its contents.
    engine::CreateObject("ClearBtn", &frame.object());
    panel.nameframes.emplace_back(&frame);
    panel.submit = &Button("Submit").object();
    panel.current = 0;
    return frame;
  };
  NameFrameUI& chained = panel_with_a_name(special->AnswerPanelDLC2, "AnswerPanelDLC2");
  NameFrameUI& single = panel_with_a_name(special->AnswerPanelDLC4, "AnswerPanelDLC4");
  // Just one of the two panels is active at a time, so it is clear which one the delete key is
  // meant for.
  single.object().Parent()->SetActive(false);
  Idle(*special, 0.5);
  // Both frames hold key 3, and -1 stands for no key, so a clearing cannot be missed.
  chained.CurrentKeyIndex = single.CurrentKeyIndex = 3;
  device.erase = true;
  Step(*special);
  EXPECT_EQ(chained.CurrentKeyIndex, 3) << "the second kind of panel has no clearing by pad";

  // Erase is released before the panels change places, so the second press is a fresh one.
  device.erase = false;
  chained.object().Parent()->SetActive(false);
  single.object().Parent()->SetActive(true);
  Idle(*special, 0.5);
  device.erase = true;
  Step(*special);
  EXPECT_EQ(single.CurrentKeyIndex, -1);
}

}  // namespace
}  // namespace game
