/*
 * Spawns small UI scenes from JSON, feeds them mouse, finger, key and text input, and checks
 * layout, hit testing, selection, widgets and text. SpawnCanvas wraps the children in a canvas,
 * and CountClicks hooks their buttons to a map that the tests compare. Input reaches the widgets
 * when frames run, so the tests run frames between feeding and checking. Most expected positions
 * follow from a 1920 by 1080 screen with its centre at (960, 540) and y pointing up.
 */
#include "engine/core/text.h"
#include "engine/input/action_set.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/world_screen.h"

namespace engine {
namespace {

using namespace testing_support;

/// A button that counts its clicks in its label.
std::string ButtonJson(std::string_view name, Vec2 at, std::string_view extra = "") {
  // Doubled braces are literal ones for fmt. extra lands right behind the button's type, so it
  // must begin with a comma. The label takes no hits, which leaves the click to the image and its
  // button.
  return fmt::format(R"({{"name": "{}", "components": [
      {{"type": "Frame", "anchored_position": [{}, {}], "size_delta": [200, 80]}},
      {{"type": "Image", "color": "#336699"}}, {{"type": "Button"{}}}],
    "children": [{{"name": "Label", "components": [{{"type": "Frame", "size_delta": [180, 60]}},
      {{"type": "Text", "text": "{}", "takes_hits": false}}]}}]}})",
                     name, at.x, at.y, extra, name);
}

class UiTest : public ScreenTest {
 protected:
  SceneObject& SpawnCanvas(const std::string& children) {
    // children goes between the brackets as it is: one or more JSON objects separated by commas,
    // without brackets of their own.
    return Spawn(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [)" + children + "]}");
  }

  /// Counts the clicks of every button below the object.
  std::map<std::string, int>& CountClicks(SceneObject& root) {
    // Inactive buttons are hooked too, so a count of zero means that no click came and not that
    // nobody listened.
    for (Button* button : root.GetAllBelow<Button>(Inactive::Include)) {
      // The count is kept by object name, so buttons of the same name share one. An entry appears
      // with the first click, which is why an empty map means no clicks at all.
      button->clicked.Add({button, [this, button] { ++clicks[button->object().name]; }});
    }
    return clicks;
  }

  std::map<std::string, int> clicks;
};

TEST_F(UiTest, TheCanvasShowsTheWholeReferenceAreaOnEveryScreen) {
  SceneObject& screen = SpawnCanvas(ButtonJson("Corner", {860, 500}));
  // The scale is the smaller of width / 1920 and height / 1080. For 1024 by 768 these are 0.533
  // and 0.711, so the width decides; for 2340 by 1080 they are 1.219 and 1, so the height does.
  for (const auto& [size, scale] : {std::pair(glm::ivec2(1920, 1080), 1.0f),
                                    {glm::ivec2(1024, 768), 1024 / 1920.0f},
                                    {glm::ivec2(2340, 1080), 1.0f}}) {
    Resize(size);
    const Canvas& canvas = *screen.Get<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale) << size.x;
    EXPECT_EQ(Screen::Size(), Vec2(size));
    // The top right button stays inside the picture, in its corner of the reference area.
    const Vec2 corner = screen.Find("Corner")->Get<Frame>()->LocalToScreen({100, 40});
    // The button's centre (860, 500) plus half its size (100, 40) is (960, 540), the corner of the
    // reference area. At 1024 by 768 that is x = 512 + 512 = 1024. At 2340 wide it is 1170 + 960 =
    // 2130, short of the screen's edge.
    EXPECT_NEAR(corner.x, size.x / 2.0f + 960 * scale, 0.5f) << size.x;
    EXPECT_NEAR(corner.y, size.y / 2.0f + 540 * scale, 0.5f) << size.x;
  }
}

TEST_F(UiTest, AFrameFollowsItsAnchorsAndTakesOverADirectMove) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Panel", "components": [{"type": "Frame", "size_delta": [400, 300]}],
      "children": [{"name": "Bar", "components": [{"type": "Frame", "anchor_min": [0, 1], "anchor_max": [1, 1],
                    "pivot": [0.5, 1], "anchored_position": [0, -10], "size_delta": [-20, 40]}]}]})");
  Frame& panel = *screen.Find("Panel")->Get<Frame>();
  Frame& bar = *screen.Find("Panel/Bar")->Get<Frame>();
  // The anchors span the panel's full width, so size_delta is added to it: 400 - 20 = 380. Top and
  // bottom anchor coincide, so the height is just the 40.
  EXPECT_EQ(bar.Size(), Vec2(380, 40));
  // The pivot is the bar's top middle, and it hangs 10 below the panel's top edge: 150 - 10 = 140.
  EXPECT_EQ(Vec2(bar.object().LocalPosition()), Vec2(0, 140));

  panel.SetSize({600, 500});
  EXPECT_EQ(bar.Size(), Vec2(580, 40));
  EXPECT_EQ(Vec2(bar.object().LocalPosition()), Vec2(0, 240));

  // A direct move is turned back into an anchored position. The anchor is at the panel's top, now
  // 250 above its centre, so a local y of 200 becomes -50.
  bar.object().SetLocalPosition({30, 200, 0});
  EXPECT_EQ(bar.AnchoredPosition(), Vec2(30, -50));
  EXPECT_EQ(bar.OffsetMin(), Vec2(-260, -90));
}

/// Each case clicks the middle of the screen, where the scene puts something over or in a button.
TEST_F(UiTest, TheClickGoesToWhatIsDrawnOnTopAndReactsAsItShould) {
  struct Case {
    const char* name;
    std::string children;
    int front_clicks, back_clicks;
  };
  // Both buttons sit at the centre of the screen and cover each other fully, so the order of the
  // siblings alone decides which is on top.
  const std::string back = ButtonJson("Back", {0, 0});
  // The colour has an alpha of zero: what blocks a click is taking hits, not being visible.
  const std::string cover = R"({"name": "Cover", "components": [{"type": "Frame", "size_delta": [400, 400]},
                                {"type": "Image", "color": "#00000000"}]})";
  const std::string glass = R"({"name": "Glass", "components": [{"type": "Frame", "size_delta": [400, 400]},
                                {"type": "Image", "takes_hits": false}]})";
  // The last case inserts its text at index 1, just behind the opening brace, because "active"
  // belongs to the object and not to its button component, where extra would put it.
  const Case cases[] = {
      {"the later sibling is on top", back + "," + ButtonJson("Front", {0, 0}), 1, 0},
      {"a transparent image still covers", back + "," + cover, 0, 0},
      {"an image that takes no hits lets it through", back + "," + glass, 0, 1},
      {"a covered sibling below does not react", ButtonJson("Front", {0, 0}) + "," + back, 0, 1},
      {"a button that is not interactable takes the event and ignores it",
       back + "," + ButtonJson("Front", {0, 0}, R"(, "interactable": false)"), 0, 0},
      {"a switched off button still covers, as its image takes the hit",
       back + "," + ButtonJson("Front", {0, 0}, R"(, "enabled": false)"), 0, 0},
      {"an inactive button is not hit", back + "," + ButtonJson("Front", {0, 0}).insert(1, R"("active": false, )"), 0,
       1},
  };
  for (const Case& each : cases) {
    SceneObject& screen = SpawnCanvas(each.children);
    CountClicks(screen);
    Click(Vec2(960, 540));
    // Indexing adds a zero for a button that was never clicked, so the comparison also works
    // without an entry.
    EXPECT_EQ(clicks["Front"], each.front_clicks) << each.name;
    EXPECT_EQ(clicks["Back"], each.back_clicks) << each.name;
    // The screen must be gone before the next case, or its buttons would still lie under the same
    // point. The counts are cleared for the same reason.
    DestroyNow(&screen);
    clicks.clear();
  }
}

TEST_F(UiTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  SceneObject& screen = SpawnCanvas(ButtonJson("Left", {-300, 0}) + "," + ButtonJson("Right", {300, 0}));
  CountClicks(screen);
  Press(CenterOf(*screen.Find("Left")));
  MoveTo(CenterOf(*screen.Find("Right")));
  Release();
  EXPECT_TRUE(clicks.empty());
  // A full click on the same button shows that the broken one before it left no press behind.
  Click(*screen.Find("Right"));
  EXPECT_EQ(clicks["Right"], 1);
}

TEST_F(UiTest, ReturnPressesWhatTheKeysSelectedButNotWhatTheMouseClicked) {
  SceneObject& screen = SpawnCanvas(ButtonJson("Play", {-300, 0}, R"(, "navigable": true)") + "," +
                                    ButtonJson("Quit", {300, 0}, R"(, "navigable": true)"));
  CountClicks(screen);
  Click(*screen.Find("Play"));
  EXPECT_EQ(Selected(), screen.Find("Play"));
  InputFeed::Tap(Key::Return);
  RunFrames(2);
  // The one click is the mouse's own. Play is selected, yet Return adds nothing, because the
  // selection came from the mouse.
  EXPECT_EQ(clicks["Play"], 1);

  // Select() from code counts like a selection by keys, so the arrow key can move on from here to
  // Quit on the right.
  screen.Find<Button>("Play")->Select();
  InputFeed::Tap(Key::Right);
  RunFrames(2);
  EXPECT_EQ(Selected(), screen.Find("Quit"));
  InputFeed::Tap(Key::Return);
  RunFrames(2);
  EXPECT_EQ(clicks["Quit"], 1);
}

TEST_F(UiTest, TheMouseIsFingerZeroFromTheFrameOfThePress) {
  SpawnCanvas(ButtonJson("Button", {0, 0}));
  // The input is fed by hand here, because the test looks at the very frame in which the press
  // arrives.
  InputFeed::MoveMouseTo({960, 540});
  InputFeed::SetHeld(MouseButton::Left, true);
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].finger, 0);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(IsPointerOverUi(0));
  // The mouse answers both to its own pointer id and to finger 0, while a finger that is not down
  // is over nothing.
  EXPECT_TRUE(IsPointerOverUi(kMousePointer));
  EXPECT_FALSE(IsPointerOverUi(3));
  Release();
  // The ended touch is still listed in the frame of the release, so that code can see the phase;
  // the next frame drops it.
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());

  // And a touch of finger 0 is the mouse.
  InputFeed::SetFinger(0, {100, 200}, true);
  RunFrames();
  EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 200));
  // The button covers 860 to 1060 by 500 to 580, so (100, 200) is well outside it.
  EXPECT_FALSE(IsPointerOverUi(0));
}

TEST_F(UiTest, AnotherFingerPressesAButtonOfItsOwn) {
  SceneObject& screen = SpawnCanvas(ButtonJson("Button", {0, 0}));
  CountClicks(screen);
  InputFeed::SetFinger(2, {960, 540}, true);
  RunFrames();
  EXPECT_TRUE(IsPointerOverUi(2));
  InputFeed::SetFinger(2, {960, 540}, false);
  RunFrames(2);
  EXPECT_EQ(clicks["Button"], 1);
}

/// Counts the clicks that reach a thing in the world.
class Tappable final : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override {
    ++clicks;
    // Keeps the hit point of the latest click, for the test to compare with the crate's surface.
    point = event.hit_point;
  }
  int clicks = 0;
  Vec3 point{0};
};

TEST_F(UiTest, AThingInTheWorldIsClickedThroughTheMainCameraUnlessTheUiIsInTheWay) {
  // The type must be registered before Spawn, since the JSON names it.
  world.types.Add<Tappable>();
  Spawn(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Crate", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "Tappable"}]}])");
  // At 300 the button covers x from 200 to 400 off the centre, which leaves the middle of the
  // screen to the crate.
  SpawnCanvas(ButtonJson("Button", {300, 0}));
  Tappable& crate = *FindObject("Crate")->Get<Tappable>();
  Click(Vec2(960, 540));
  EXPECT_EQ(crate.clicks, 1);
  // The camera looks at the crate from z = -10, and the box of size 2 around the origin has its
  // near face at z = -1.
  EXPECT_NEAR(crate.point.z, -1, 1e-3f);
  EXPECT_FALSE(IsPointerOverUi(0));
  // The button covers the crate's right edge.
  FindObject("Screen/Button")->Get<Frame>()->SetAnchoredPosition({60, 0});
  // The button now covers 920 to 1120, so the click at 1000 hits it, and the crate's count must
  // stay at one.
  Click(Vec2(960 + 40, 540));
  EXPECT_EQ(crate.clicks, 1);
  EXPECT_TRUE(IsPointerOverUi(0));
}

/// Moves the k-th character of the text right by k times ten units.
class Spacing final : public Component, public TextEffect {
 public:
  void ModifyMesh(std::vector<Vec2>& corners) override {
    // A character has four corners in a row, and the integer division gives its index: corners 0
    // to 3 stay, 4 to 7 move by 10, 8 to 11 by 20.
    for (std::size_t corner = 0; corner < corners.size(); ++corner) corners[corner].x += 10.0f * (corner / 4);
  }
};

TEST_F(UiTest, ATextEffectMovesTheCharacters) {
  world.types.Add<Spacing>();
  SceneObject& screen = SpawnCanvas(R"({"name": "Label", "components": [{"type": "Frame", "size_delta": [600, 100]},
      {"type": "Text", "text": "IIII"}]})");
  // Paints the label into a list of its own and measures from the leftmost to the rightmost
  // vertex, so it sees what is drawn and not what the layout reports.
  const auto width = [&] {
    DrawList list;
    list.Begin(View::OfPixels({1920, 1080}));
    list.SetTransform(screen.Find("Label")->WorldMatrix());
    screen.Find<Text>("Label")->Paint(list, 1);
    // Both start beyond any real position, so the first vertex replaces them.
    float least = 1e9f, most = -1e9f;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (const Vertex& vertex : batch.vertices) {
        least = std::min(least, vertex.position.x);
        most = std::max(most, vertex.position.x);
      }
    }
    return most - least;
  };
  const float plain = width();
  screen.Find("Label")->Add<Spacing>();
  // The first of the four characters stays and the last moves by 3 * 10, so the whole grows by 30.
  EXPECT_NEAR(width() - plain, 30, 1);
}

TEST_F(UiTest, TheUiWorksWhileTheGameIsPaused) {
  SceneObject& screen = SpawnCanvas(ButtonJson("Button", {0, 0}));
  CountClicks(screen);
  // Input and clicks must not depend on scaled time, or a pause menu could not be used.
  Time().scale = 0;
  Click(*screen.Find("Button"));
  EXPECT_EQ(clicks["Button"], 1);
}

TEST_F(UiTest, ValuesSetFromCodeAnnounceOnlyChanges) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Group", "components": [{"type": "ToggleGroup"}], "children": [
      {"name": "A", "components": [{"type": "Frame"}, {"type": "Image"}, {"type": "Toggle", "is_on": true, "group": ".."}]},
      {"name": "B", "components": [{"type": "Frame"}, {"type": "Image"}, {"type": "Toggle", "group": ".."}]}]},
    {"name": "Volume", "components": [{"type": "Frame", "size_delta": [400, 40]}, {"type": "Image"},
                                      {"type": "Slider", "max": 10, "value": 5}]})");
  Toggle& a = *screen.Find<Toggle>("Group/A");
  Toggle& b = *screen.Find<Toggle>("Group/B");
  Slider& slider = *screen.Find<Slider>("Volume");
  std::vector<std::string> heard;
  a.value_changed.Add({&a, [&](bool on) { heard.push_back(fmt::format("A {}", on)); }});
  b.value_changed.Add({&b, [&](bool on) { heard.push_back(fmt::format("B {}", on)); }});
  slider.value_changed.Add({&slider, [&](float value) { heard.push_back(fmt::format("V {}", value)); }});

  // A is already on, so this call announces nothing.
  a.SetOn(true);
  // Turning B on makes the group turn A off, and A's notice comes before B's.
  b.SetOn(true);
  slider.SetValue(5);
  // 12 is clamped to the maximum of 10, and that is the value announced. The second call clamps to
  // 10 as well and so changes nothing.
  slider.SetValue(12);
  slider.SetValue(12);
  EXPECT_EQ(heard, (std::vector<std::string>{"A false", "B true", "V 10"}));
  EXPECT_EQ(screen.Find<ToggleGroup>("Group")->Current(), &b);

  // Also in a panel that has never been shown.
  SceneObject& hidden = SpawnCanvas(R"({"name": "Hidden", "active": false, "children": [
      {"name": "Check", "components": [{"type": "Frame"}, {"type": "Image"}, {"type": "Toggle", "is_on": true}]},
      {"name": "Field", "components": [{"type": "Frame"}, {"type": "Image"}, {"type": "TextField", "text": "Ada"}]}]})");
  Toggle& check = *hidden.Find<Toggle>("Hidden/Check");
  TextField& field = *hidden.Find<TextField>("Hidden/Field");
  check.value_changed.Add({&check, [&](bool on) { heard.push_back(fmt::format("C {}", on)); }});
  field.value_changed.Add({&field, [&](const std::string& text) { heard.push_back("F " + text); }});
  // These objects have never been active, yet their loaded values must already count as the
  // current ones: setting "Ada" again has to stay silent.
  check.SetOn(false);
  field.SetText("Ada");
  field.SetText("Bo");
  EXPECT_EQ(heard.back(), "F Bo");
  // "C false" directly before "F Bo" shows that no "F Ada" came between them.
  EXPECT_EQ(heard.at(heard.size() - 2), "C false");
}

TEST_F(UiTest, DraggingTheSliderSetsItsValueAndTheKeysStepIt) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Volume", "components": [{"type": "Frame", "size_delta": [400, 40]},
      {"type": "Image"}, {"type": "Slider", "max": 10, "whole_numbers": true, "navigable": true}]})");
  Slider& slider = *screen.Find<Slider>("Volume");
  // The slider spans 760 to 1160. A click at 1060 is three quarters along, 7.5 of 10, which rounds
  // to 8 with whole numbers.
  Click(Vec2(960 + 100, 540));
  EXPECT_EQ(slider.GetValue(), 8);
  Press(Vec2(960 - 100, 540));
  // The drag ends on the left edge of the slider, which is the value 0.
  MoveTo(Vec2(960 - 200, 540));
  Release();
  EXPECT_EQ(slider.GetValue(), 0);
  InputFeed::Tap(Key::Right);
  RunFrames(2);
  // With whole numbers one key press is a step of 1.
  EXPECT_EQ(slider.GetValue(), 1);
}

TEST_F(UiTest, TypedKeysGoToTheFocusedFieldAndNotToTheActions) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Name", "components": [{"type": "Frame", "size_delta": [400, 60]},
      {"type": "Image"}, {"type": "TextField", "label": "./Text", "character_limit": 6}],
      "children": [{"name": "Text", "components": [{"type": "Frame", "size_delta": [380, 50]}, {"type": "Text"}]}]})");
  TextField& field = *screen.Find<TextField>("Name");
  struct Actions : ActionSet {
    Action& jump = Add("Jump");
  } actions;
  actions.jump.AddBinding(Key::A);
  std::string submitted;
  field.submitted.Add({&field, [&](const std::string& text) { submitted = text; }});

  Click(screen.Find("Name")->Get<Frame>()->ScreenCenter());
  ASSERT_TRUE(field.IsFocused());
  // A real key press gives both a held key and a typed character, so both are fed. The field must
  // take the text and keep the key from the action.
  InputFeed::SetHeld(Key::A, true);
  InputFeed::TypeText("a");
  RunFrames();
  EXPECT_FALSE(actions.jump.IsHeld());
  // Released here, so that holding it again after the field has closed counts as a new press.
  InputFeed::SetHeld(Key::A, false);
  InputFeed::Compose("ni");
  RunFrames(2);
  // Text still being composed is shown in the label behind the typed "a".
  EXPECT_EQ(screen.Find<Text>("Name/Text")->GetText(), "ani");
  InputFeed::Compose("");
  // The line break is dropped, and the limit of 6 counts characters, not bytes: "a", four Chinese
  // characters and one "!" fit, the second "!" does not. Backspace then removes the "!" that got
  // in.
  InputFeed::TypeText("你好\n世界!!");
  InputFeed::Tap(Key::Backspace);
  RunFrames(3);
  EXPECT_EQ(field.GetText(), "a你好世界");
  InputFeed::Tap(Key::Return);
  RunFrames(2);
  EXPECT_EQ(submitted, "a你好世界");
  EXPECT_FALSE(field.IsFocused());

  InputFeed::SetHeld(Key::A, true);
  RunFrames();
  EXPECT_TRUE(actions.jump.WasPressed());

  // A long text that does not wrap moves left, so that the caret stays in view.
  Text& label = *screen.Find<Text>("Name/Text");
  label.wrap = false;
  // Zero means no limit, so all 60 letters go in.
  field.character_limit = 0;
  Click(screen.Find("Name")->Get<Frame>()->ScreenCenter());
  InputFeed::TypeText(std::string(60, 'w'));
  RunFrames();
  const Rect caret = label.CaretRect(CharacterCount(field.GetText()));
  const Vec2 caret_on_screen = label.frame().LocalToScreen(caret.Center());
  // The field's right edge is at 960 + 200. The caret has to be inside it but within 50 units of
  // it, so the text may not move further left than needed.
  EXPECT_LT(caret_on_screen.x, 960 + 200);
  EXPECT_GT(caret_on_screen.x, 960 + 150);
  InputFeed::Tap(Key::Home);
  RunFrames(2);
  // With the caret back at the start the label returns to where it was, or the first letters would
  // stay out of view.
  EXPECT_EQ(label.frame().AnchoredPosition().x, 0);
}

TEST_F(UiTest, AStackPlacesItsRowsAndTheScrollViewMovesThem) {
  std::string rows;
  for (int row = 0; row < 10; ++row) {
    rows += fmt::format(R"({}{{"name": "Row{}", "components": [{{"type": "Frame", "size_delta": [0, 50]}},
                             {{"type": "Image"}}, {{"type": "Button"}}]}})",
                        row ? "," : "", row);
  }
  SceneObject& screen = SpawnCanvas(R"({"name": "List", "components": [{"type": "Frame", "size_delta": [400, 200]},
      {"type": "Image"}, {"type": "ScrollView", "content": "./Content"}, {"type": "ClipArea"}],
      "children": [{"name": "Content", "components": [
        {"type": "Frame", "anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1], "size_delta": [0, 0]},
        {"type": "StackLayout", "spacing": 10, "stretch_children": true}, {"type": "SizeFitter", "fit_height": true}],
        "children": [)" + rows + "]}]}");
  RunFrames();
  const Frame& content = *screen.Find("List/Content")->Get<Frame>();
  // Ten rows of 50 and nine gaps of 10 make 590. The width comes from the anchors, which span the
  // list's 400.
  EXPECT_EQ(content.Size(), Vec2(400, 590));
  // The list's top is at 540 + 100 = 640. Row1 starts 50 + 10 below it and is 50 high, so its
  // middle is 85 down.
  EXPECT_EQ(screen.Find("List/Content/Row1")->Get<Frame>()->ScreenCenter(), Vec2(960, 640 - 85));

  CountClicks(screen);
  Click(Vec2(960, 540 - 150));  // outside the list: Row 5 is clipped away there
  EXPECT_TRUE(clicks.empty());

  ScrollView& view = *screen.Find<ScrollView>("List");
  // 1 is the top of the content and 0 the bottom.
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);
  InputFeed::MoveMouseTo({960, 540});
  InputFeed::TurnWheel(-2);
  RunFrames();
  // Two notches moved the content by 160, so one is 80 units.
  EXPECT_EQ(content.AnchoredPosition().y, 160);
  view.SetVerticalPosition(0);
  // The furthest the content can go is its height less the list's: 590 - 200 = 390.
  EXPECT_EQ(content.AnchoredPosition().y, 390);

  // A flick goes on after the finger has left, slows down and stops at the edge.
  view.SetVerticalPosition(1);
  Press({960, 500});
  // Several small moves, one after another, give the finger a speed to let go with. Upward drags
  // move the content up and so raise its y.
  for (int step = 1; step <= 4; ++step) MoveTo({960, 500.0f + step * 15});
  Release();
  const float released = content.AnchoredPosition().y;
  RunFrames(5);
  EXPECT_GT(content.AnchoredPosition().y, released + 10);
  RunSeconds(3);
  const float resting = content.AnchoredPosition().y;
  RunFrames(5);
  EXPECT_EQ(content.AnchoredPosition().y, resting);
  // The flick may end before the bottom but must not rest beyond it.
  EXPECT_LE(resting, 390);
}

TEST_F(UiTest, AGridFillsRowsFromTheTopLeftAndSkipsWhatIsIgnoredOrInactive) {
  std::string cells;
  for (int cell = 0; cell < 6; ++cell) {
    cells += fmt::format(R"({}{{"name": "C{}", {} "components": [{{"type": "Frame"}}{}]}})", cell ? "," : "", cell,
                         cell == 4 ? R"("active": false,)" : "",
                         cell == 1 ? R"(, {"type": "LayoutItem", "ignored": true})" : "");
  }
  SceneObject& screen = SpawnCanvas(R"({"name": "Grid", "components": [{"type": "Frame", "size_delta": [340, 400]},
      {"type": "GridLayout", "cell_size": [100, 50], "spacing": [10, 20], "padding": [5, 10, 0, 0]}],
      "children": [)" + cells + "]}");
  RunFrames();
  // Three columns fit in 335 units; the grid's top left is at (790, 740).
  const auto center = [&](const char* name) {
    return screen.Find(std::string("Grid/") + name)->Get<Frame>()->ScreenCenter();
  };
  EXPECT_EQ(center("C0"), Vec2(790 + 5 + 50, 740 - 10 - 25));
  // C1 is ignored by the layout, so C2 takes the second column, one cell and one gap (110) further
  // right.
  EXPECT_EQ(center("C2"), Vec2(790 + 5 + 110 + 50, 740 - 10 - 25));
  EXPECT_EQ(center("C3"), Vec2(790 + 5 + 220 + 50, 740 - 10 - 25));
  // C4 is inactive, so C5 is the fourth cell placed and opens the second row, 50 + 20 = 70 lower.
  EXPECT_EQ(center("C5"), Vec2(790 + 5 + 50, 740 - 10 - 70 - 25));
  // Axis 1 is the height: the top padding and two rows with the gap between them.
  EXPECT_EQ(PreferredSize(*screen.Find("Grid"), 1), 10 + 50 + 20 + 50);
}

TEST_F(UiTest, TextMeasuresItselfAndBearsBrokenInput) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Label", "components": [{"type": "Frame", "size_delta": [300, 100]},
      {"type": "Text", "text": "Listen"}]})");
  Text& text = *screen.Find<Text>("Label");
  // Drawing it again does not lay it out again.
  const TextLayout* laid_out = &text.Layout();
  EXPECT_FALSE(Screen::Capture().bytes.empty());
  RunFrames(2);
  EXPECT_EQ(&text.Layout(), laid_out);
  const float one_word = text.PreferredWidth();
  EXPECT_GT(one_word, 40);
  text.SetText("Listen Listen Listen Listen Listen Listen");
  // The preferred width is that of one unwrapped line, even though it is wider than the frame's
  // 300.
  EXPECT_GT(text.PreferredWidth(), one_word * 5);
  // The preferred height does follow the frame's width: the six words wrap into more than two
  // lines.
  EXPECT_GT(text.PreferredHeight(), text.FontSize() * 2);
  // These are bytes that are not UTF-8, a bad colour with closing tags that do not match, tags
  // left open, and a three-byte character cut after two bytes.
  for (const char* broken : {"\xff\xfe<b>bad", "<color=#zz>x</b></i>", "<b><i>open", "中\xe4\xb8文"}) {
    text.SetText(broken);
    EXPECT_GT(text.PreferredWidth(), 0) << broken;
    EXPECT_FALSE(Screen::Capture().bytes.empty());
  }
}

TEST_F(UiTest, LetterSpacingWidensALineByItsGapsAndMovesTheGlyphs) {
  SceneObject& screen = SpawnCanvas(R"({"name": "Label", "components": [{"type": "Frame", "size_delta": [600, 100]},
      {"type": "Text", "text": "Listen", "font_size": 40}]})");
  Text& text = *screen.Find<Text>("Label");
  const float plain = text.PreferredWidth();
  // A copy, because the layout is made anew once the spacing changes.
  const std::vector<Glyph> before = text.Layout().glyphs;
  ASSERT_EQ(before.size(), 6u);
  for (const float spacing : {8.0f, -2.0f}) {
    text.letter_spacing = spacing;
    // Six letters have five gaps between them; the last letter may carry one more.
    EXPECT_NEAR(text.PreferredWidth() - plain, spacing * 5.5f, std::abs(spacing) * 0.6f) << spacing;
    const std::vector<Glyph>& after = text.Layout().glyphs;
    ASSERT_EQ(after.size(), before.size());
    // Five gaps lie between the first glyph and the sixth, so their distance changes by 40 for a
    // spacing of 8 and by -10 for -2.
    EXPECT_NEAR(after[5].position.x - after[0].position.x, before[5].position.x - before[0].position.x + 5 * spacing,
                0.5f)
        << spacing;
  }
  text.letter_spacing = 0;
  EXPECT_FLOAT_EQ(text.PreferredWidth(), plain);
}

}  // namespace
}  // namespace engine
