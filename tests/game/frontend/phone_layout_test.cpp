/*
 * Builds each front-end screen at three screen sizes and checks that the phone gets enlarged,
 * moved or hidden parts while the desktop sizes keep what was authored. Each pass installs the
 * screen size first, then creates the scene, lets it run, compares, and destroys the scene before
 * the next size. The expected values are written as a choice on the phone flag, so one body covers
 * both outcomes. Panels that start hidden are included because their layout has to be applied
 * before they are first shown.
 */
#include "drivers/headless/headless_window.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/credits/ui_credit_view_component.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/frontend/menu/ui_main_menu_select_level.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/frontend/startup/start_menu_user_license.h"
#include "gmock/gmock.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;

/// The three shapes of screen: a phone takes the relayouts, the two desktop shapes keep their menus as drawn.
struct Shape {
  glm::ivec2 size;
  bool phone;
};
// The width is 2.17 times the height on the phone, 1.78 times on the wide desktop and 1.33 times
// on the old one. The phone and the wide desktop share a height of 1080, so height alone could not
// tell them apart.
constexpr Shape kShapes[] = {{{2340, 1080}, true}, {{1920, 1080}, false}, {{1024, 768}, false}};

class PhoneLayoutTest : public testing_support::VideoChainTest {
 protected:
  // Call this before creating the scene, so that its components meet the new size when they first
  // run.
  void UseScreen(glm::ivec2 size) { drivers::InstallHeadlessRendering(world, size); }

  /// A hidden one has never been shown, like a panel of a scene that waits to be opened: its frame has not woken.
  static engine::SceneObject& Framed(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                                     bool shown = true) {
    engine::SceneObject& object = engine::CreateObject(name, parent);
    // Set before the frame is added, so that the frame of a hidden object is added to an object
    // that is already inactive.
    object.SetActive(shown);
    auto& frame = object.Add<engine::Frame>();
    frame.SetSizeDelta(size);
    // As content gives it.
    frame.SetAnchoredPosition({0, 0});
    return object;
  }
  static engine::SceneObject& Labelled(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject& object = Framed(name, parent, {200, 40});
    object.Add<engine::Text>().SetFontSize(22);
    return object;
  }
  // Reads x alone, which is enough where a part is scaled evenly. Parts with different factors per
  // axis are compared as whole vectors instead.
  static float ScaleOf(const engine::SceneObject* object) { return object->LocalScale().x; }
};

TEST_F(PhoneLayoutTest, TheStartUpScreenEnlargesItsPanelAndLinksOnAPhoneOnly) {
  // Skips the first-start setup, so each pass goes down the path of a later start.
  save->GetSaveData()->IsPlayerFirstSetting = false;
  for (const auto& [size, phone] : kShapes) {
    UseScreen(size);
    engine::SceneObject& scene = engine::CreateObject("StartScreen");
    StartMenuSettingComponent& start = scene.Add<StartMenuSettingComponent>();
    engine::SceneObject& panel = Framed("SettingPanel", &scene, {900, 560});
    // Stays hidden through the first frames, so the layout of its close button has to work on a
    // frame that has not woken.
    engine::SceneObject& agreement = Framed("UserLicense", &scene, {1200, 820}, false);
    start.UserLicenseObject = &agreement.Add<StartMenuUserLicense>();
    engine::SceneObject& close = Framed("BtnClose", &agreement, {260, 76});
    engine::SceneObject& link = Framed("Agreement", &scene, {320, 50});
    engine::SceneObject& label = Labelled("Label", &link);
    engine::SceneObject& underline = Labelled("Underline", &link);
    start.BtnUserLicense = &link;
    RunFrames();

    EXPECT_EQ(ScaleOf(&panel), phone ? 2 : 1) << size.x;
    EXPECT_FLOAT_EQ(ScaleOf(&close), phone ? 1.2f : 1) << size.x;
    agreement.SetActive(true);
    // The move is half of the growth on each axis: 260 * 0.2 / 2 is 26 and 76 * 0.2 / 2 is 7.6. It
    // is checked after activation because waking the frame could otherwise put the authored
    // position back.
    EXPECT_EQ(close.LocalPosition(), phone ? engine::Vec3(26, 7.6f, 0) : engine::Vec3(0))
        << size.x << ": the move holds when the panel is first shown";
    EXPECT_EQ(link.Get<engine::Frame>()->Height(), phone ? 60 : 50) << size.x;
    EXPECT_EQ(label.Get<engine::Text>()->FontSize(), phone ? 30 : 22) << size.x;
    if (phone) {
      // The underline is a run of underscores whose length depends on the language, so either
      // length is accepted. The pattern has to match the whole text, so 17 or 18 would fail.
      EXPECT_THAT(underline.Get<engine::Text>()->GetText(), testing::MatchesRegex("_{16}|_{19}"));
    }
    // Removes the scene at once, so the next size does not find objects of the same names left
    // from this one.
    engine::DestroyNow(&scene);
  }
}

/// A start menu with its background, button list, options, confirm dialog and level select.
struct MenuParts {
  // References to the parts that are checked after the first frame. A new set is made for each
  // screen size, because the objects die with their scene.
  engine::Ref<engine::SceneObject> background, list, options, confirm, back, dialog, levels, close, double_close,
      mobile;
};

TEST_F(PhoneLayoutTest, TheStartMenuLaysOutItsPanelsForAPhoneOnItsFirstFrame) {
  for (const auto& [size, phone] : kShapes) {
    UseScreen(size);
    MenuParts parts;
    engine::SceneObject& scene = engine::CreateObject("Mainmenu");
    UIMainMenuComponent& menu = scene.Add<UIMainMenuComponent>();
    scene.Add<UIButtonGroupComponent>();
    menu.IsStartMenu = true;
    menu.Background = parts.background = &Framed("Background", &scene, {1920, 1080});
    // One object serves as button list and as title, so a layout that scaled both separately would
    // show up as a wrong factor.
    menu.ButtonLstObject = menu.MainMenuTitle = parts.list = &Framed("MenuRoot", &scene, {500, 400});
    parts.options = &Framed("Options", &scene, {1100, 760}, false);
    menu.MainMenuOption = &parts.options->Add<UIMainMenuOption>();
    parts.confirm = &Framed("ConfirmBtn", parts.options, {260, 76});
    parts.back = &Framed("BtnBackToStartMenu", parts.options, {260, 76});
    parts.dialog = &Framed("DoubleCheck", &scene, {900, 380}, false);
    menu.DoubleCheckCom = &parts.dialog->Add<UIMainMenuDoubleCheck>();
    parts.levels = &Framed("LevelSelect", &scene, {1100, 760}, false);
    parts.levels->Add<UIButtonGroupComponent>();
    UIMainMenuSelectLevel& levels = parts.levels->Add<UIMainMenuSelectLevel>();
    levels.MainMenu = &menu;
    // Both screens share one dialog, so its expected 1.4 is the outcome after both have had their
    // turn at it.
    levels.DoubleCheckCom = menu.DoubleCheckCom;
    menu.LevelSelectObject = &levels;
    parts.close = &Framed("CloseBtn", parts.levels, {260, 76});
    engine::SceneObject& close_rim = Framed("Rim", parts.close, {260, 76});
    parts.double_close = &Framed("DoubleCheckClose", parts.levels, {340, 76});
    engine::SceneObject& double_rim = Framed("Rim", parts.double_close, {340, 76});
    Framed("Label", parts.double_close, {300, 60});
    parts.mobile = &Framed("Mobile_CloseDoubleCheck", parts.double_close, {60, 60}, false);
    // The object is inactive and its image is disabled too, so the phone layout has to switch on
    // both before the mark can be seen.
    parts.mobile->Add<engine::Image>().SetEnabled(false);
    levels.BtnDoubleCheckClose = parts.double_close;
    RunFrames();

    const float list = phone ? 1.5f : 1;
    EXPECT_EQ(parts.background->LocalScale(), phone ? engine::Vec3(1, 0.92f, 1) : engine::Vec3(1)) << size.x;
    EXPECT_EQ(ScaleOf(parts.list), list) << size.x;
    // A small tolerance absorbs the rounding of the layout arithmetic, which an exact comparison
    // would reject.
    EXPECT_NEAR(parts.list->LocalPosition().x, phone ? 400 : 0, 1e-3) << size.x;
    EXPECT_NEAR(parts.list->LocalPosition().y, phone ? 480 : 0, 1e-3) << size.x;
    EXPECT_EQ(ScaleOf(parts.options), list) << size.x;
    EXPECT_EQ(parts.confirm->Get<engine::Frame>()->AnchoredPosition(),
              phone ? engine::Vec2(100, 283.7f) : engine::Vec2(0))
        << size.x;
    // The level select's dialog is the menu's, and the level select comes last.
    EXPECT_FLOAT_EQ(ScaleOf(parts.dialog), phone ? 1.4f : 1) << size.x;
    // The factors differ by axis, 1.1 across and 0.93 down, so the whole vector is compared.
    EXPECT_EQ(parts.levels->LocalScale(), phone ? engine::Vec3(1.1f, 0.93f, 1.1f) : engine::Vec3(1)) << size.x;
    EXPECT_FLOAT_EQ(ScaleOf(parts.close), phone ? 1.71f : 1) << size.x;
    EXPECT_EQ(close_rim.IsActiveSelf(), !phone) << size.x;
    EXPECT_FLOAT_EQ(ScaleOf(parts.double_close), phone ? 1.9f : 1) << size.x;
    // The offset is measured in button widths: -1920 + 3 * 340 is -900.
    EXPECT_EQ(parts.double_close->Get<engine::Frame>()->AnchoredPosition().x, phone ? -1920 + 3 * 340 : 0) << size.x;
    EXPECT_EQ(double_rim.IsActiveSelf(), !phone) << size.x;
    EXPECT_EQ(parts.mobile->IsActiveSelf(), phone) << size.x;
    EXPECT_EQ(parts.mobile->Get<engine::Image>()->IsEnabled(), phone) << size.x;
    engine::DestroyNow(&scene);
  }
}

TEST_F(PhoneLayoutTest, CreditsTakeTheirPhoneSizesAsTheyAreBuiltAndShown) {
  for (const auto& [size, phone] : kShapes) {
    UseScreen(size);
    engine::SceneObject& panel = engine::CreateObject("Credits");
    engine::SceneObject& view = Framed("View", &panel, {1200, 800});
    engine::SceneObject& group_object = Framed("Cast", &view, {1200, 200});
    Labelled("Title", &group_object);
    UICreditGroupComponent& group = group_object.Add<UICreditGroupComponent>();
    group.LayoutTrans = &Framed("Layout", &group_object, {1200, 100});
    // Has no parent, so destroying the panel does not remove it and the end of the loop destroys
    // it separately.
    engine::SceneObject& entry = Framed("Entry", nullptr, {1200, 48});
    entry.Add<UICreditElementComponent>();
    Labelled("TitleOfPerson", &entry);
    Labelled("NameOfPerson", &entry);
    // The template is switched off once its parts are in place, so it does not count as a visible
    // entry itself.
    entry.SetActive(false);
    group.ElementTemplate = &entry;
    engine::SceneObject& close = Framed("CloseBtn", &panel, {200, 70});
    panel.Add<UICreditComponent>();
    CreditsPersonInfo cast;
    cast.LstPersonName = {"Ada", "Bo", "Cy"};
    // The entries are made before the first frame runs, so the phone sizes have to reach the
    // copies as well as the authored parts.
    group.SetCreditGroupData({cast});
    RunFrames();

    std::vector<float> heights;
    for (const engine::Ref<engine::SceneObject>& made : group.Entries()) {
      // Collected in the order of the entries, so the comparison below checks the spacing and the
      // order together.
      heights.push_back(made->LocalPosition().y);
      EXPECT_EQ(made->Find<engine::Text>("NameOfPerson")->FontSize(), phone ? 40 : 22) << size.x;
      EXPECT_EQ(made->Find<engine::Frame>("TitleOfPerson")->Height(), phone ? 65 : 40) << size.x;
    }
    // On a phone each entry lies 10 further than the one before it, giving 0, 10 and 20 for three
    // names. The desktop sizes add no offset of their own.
    const std::vector<float> moved = {0, 10, 20}, kept = {0, 0, 0};
    EXPECT_EQ(heights, phone ? moved : kept) << size.x;
    EXPECT_EQ(group_object.Find<engine::Text>("Title")->FontSize(), phone ? 68 : 22) << size.x;
    EXPECT_FLOAT_EQ(ScaleOf(&close), phone ? 1.9f : 1) << size.x;
    // Three widths of the 200 wide button give the 600, so x is -1320 on a phone.
    EXPECT_EQ(close.Get<engine::Frame>()->AnchoredPosition(), phone ? engine::Vec2(-1920 + 600, -70) : engine::Vec2(0))
        << size.x;
    engine::DestroyNow(&panel);
    engine::DestroyNow(&entry);
  }
}

}  // namespace
}  // namespace game
