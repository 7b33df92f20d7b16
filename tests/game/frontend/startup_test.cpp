/*
 * Checks the start-up scene: how it judges locales and web addresses, how it gets past its logos,
 * and how it lays itself out on a phone. The sequence tests set the global flag or screen size
 * first, call Start to build the scene, and then run frames until a result shows. The scene counts
 * as finished when the menu or the loading notice becomes active, so both begin hidden.
 */
#include "drivers/headless/headless_window.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/scenes/video/ui_video_player_component.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunUntil;

TEST(StartupTest, ChineseSystemLanguagesAndOpenableAddresses) {
  // Letter case, the separator and an encoding suffix make no difference to the match.
  for (const char* locale : {"zh_CN", "zh_TW.UTF-8", "zh-Hans", "ZH_HK"})
    EXPECT_TRUE(StartMenuSettingComponent::IsChineseLocale(locale));
  for (const char* locale : {"en_US", "de_DE", "C", ""})
    EXPECT_FALSE(StartMenuSettingComponent::IsChineseLocale(locale));
  // The scheme has to be http or https in either letter case. A missing scheme, another scheme, or
  // a space or semicolon in the address makes it unopenable.
  EXPECT_TRUE(StartMenuSettingComponent::IsOpenableWebAddress("https://example.org/quietorium/agreement"));
  EXPECT_TRUE(StartMenuSettingComponent::IsOpenableWebAddress("HTTP://example.org/privacy"));
  for (const char* address : {"file:///etc/passwd", "example.org", "https://example.org/a b", "https://x.org/;rm -rf",
                              "javascript:alert(1)", "Undefined"})
    EXPECT_FALSE(StartMenuSettingComponent::IsOpenableWebAddress(address)) << address;
}

/// A later start of the start-up scene: no first-start setup, straight to the logos.
class StartupSequenceTest : public testing_support::VideoChainTest {
 protected:
  UIVideoPlayerComponent& Player(const std::string& name) {
    engine::SceneObject& object = engine::CreateObject(name);
    // The movie player is added first, so it is already on the object when the video component
    // arrives.
    object.Add<MoviePlayer>();
    return object.Add<UIVideoPlayerComponent>();
  }

  // Builds the scene without running a frame, so a test can still attach parts before the
  // component first runs.
  void Start(const std::string& first_logo, const std::string& game_logo, int language) {
    save->GetSaveData()->IsPlayerFirstSetting = false;
    save->GetSaveData()->Language = language;
    engine::SceneObject& object = engine::CreateObject("StartMenuSetting");
    start = &object.Add<StartMenuSettingComponent>();
    start->StartMainMenu = &engine::CreateObject("StartMenu");
    start->StartMainMenu->SetActive(false);
    start->TxtAbLoaded = &engine::CreateObject("Loading");
    start->TxtAbLoaded->SetActive(false);
    start->NextVideoComponent = &Player("Logo");
    start->GameVideoComponent = &Player("GameLogo");
    start->NextVideoName = first_logo;
    start->GameVideoCNName = game_logo;
    start->FadeDisclaimerTextTime = 0.5f;
  }

  engine::Ref<StartMenuSettingComponent> start;
};

// Each logo may be missing or playable independently, and a failure of either must lead on to the
// next step instead of waiting for a video that never ends.
TEST_F(StartupSequenceTest, LogosThatCannotBeShownStillEndTheSequence) {
  const struct {
    std::string first_logo, game_logo;
    int language;
  } cases[] = {
      {"missing.webm", "missing.webm", 0},
      {"probe.webm", "missing.webm", 0},
      {"probe.webm", "probe.webm", 7},
      {"missing.webm", "probe.webm", 1},
  };
  for (const auto& [first_logo, game_logo, language] : cases) {
    // Set again for each pass, so that every case really goes through its logos.
    global->NotPlayLogoVideo = false;
    Start(first_logo, game_logo, language);
    // Past the logos comes the menu, or the loading notice while the bundles are still on their way.
    EXPECT_TRUE(
        RunUntil([&] { return start->StartMainMenu->IsActiveSelf() || start->TxtAbLoaded->IsActiveSelf(); }, 20))
        << first_logo << " " << game_logo << " " << language;
    engine::DestroyNow(&start->object());
  }
}

TEST_F(StartupSequenceTest, AReturnToTheSceneShowsTheMenuAtOnce) {
  global->NotPlayLogoVideo = true;
  Start("probe.webm", "probe.webm", 0);
  testing_support::RunFrames();
  EXPECT_TRUE(start->StartMainMenu->IsActiveSelf());
  // The menu is shown without the first logo having taken up a movie player, although its file
  // name was given.
  EXPECT_FALSE(start->NextVideoComponent->moviePlayer());
}

TEST_F(StartupSequenceTest, TheSettingPanelAndTheAgreementLinkTakeTheirPhoneLayout) {
  drivers::InstallHeadlessRendering(world, {2340, 1080});
  Start("probe.webm", "probe.webm", 0);
  engine::SceneObject& panel = engine::CreateObject("SettingPanel", &start->object());
  // Created outside the scene object, so the component can reach it just through BtnUserLicense.
  engine::SceneObject& link = engine::CreateObject("Agreement");
  link.Add<engine::Frame>().SetHeight(40);
  engine::Text& label = engine::CreateObject("Label", &link).Add<engine::Text>();
  engine::Text& underline = engine::CreateObject("Underline", &link).Add<engine::Text>();
  start->BtnUserLicense = &link;
  testing_support::RunFrames();
  EXPECT_EQ(panel.LocalScale(), engine::Vec3(2));
  EXPECT_EQ(link.Get<engine::Frame>()->Height(), 60);
  EXPECT_EQ(label.FontSize(), 30);
  EXPECT_EQ(underline.GetText(), std::string(16, '_')) << "without a language, as in Chinese";
}

}  // namespace
}  // namespace game
