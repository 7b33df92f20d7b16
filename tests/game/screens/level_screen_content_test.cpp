/*
 * Loads the chapters' screen template through the real scene loader and checks what comes out:
 * panels found by the root, rows built from the cast, lessons, texts and layout. Open brings up
 * the probe scene and returns its root, and InitPanels has to follow before the answer rows or the
 * chooser are used. The layout cases measure on the screen and divide by the panel's scale, so
 * their limits are in units of the reference screen and do not depend on the window.
 */
#include "engine/audio/register.h"
#include "engine/graph/register.h"
#include "engine/input/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/register.h"
#include "engine/ui/frame.h"
#include "engine/ui/register.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/localization/localization_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/chooser/answer_name_ui.h"
#include "game/naming/chooser/choose_answer_panel_controller.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/register.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/tutorial/ui_tutorial_object.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// The screen template of the chapters, over a probe scene of the test content.
class LevelScreenContentTest : public LevelScreenTest {
 protected:
  // The scene names its components by type, so every family of types is registered before a test
  // can load it. Input and interface are installed into the same world for the screen to run on.
  LevelScreenContentTest() : LevelScreenTest(BuildFolder() + "/test-content") {
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    engine::RegisterAudioTypes(world.types);
    engine::RegisterPhysicsTypes(world.types);
    engine::RegisterSequencerTypes(world.types);
    engine::RegisterGraphTypes(world.types);
    game::RegisterGameTypes(world.types);
    engine::InstallInput(world);
    engine::InstallUi(world);
  }

  // The scene must be in the build list before it is loaded by name. Some frames then pass so that
  // the objects wake and start before a test looks at them. EXPECT is used because ASSERT cannot
  // leave a function that returns a value.
  UIRoot& Open() {
    engine::Scenes().build_list.push_back("ScreenProbe");
    EXPECT_TRUE(engine::Scenes().Load("ScreenProbe"));
    RunFrames(3);
    UIRoot* root = UIRoot::GetInstance();
    EXPECT_NE(root, nullptr);
    return *root;
  }
};

TEST_F(LevelScreenContentTest, TheScreenFindsItsPanelsAndBuildsItsRows) {
  UIRoot& root = Open();
  for (const auto* panel :
       {&root.PlayPanel, &root.ConfirmPanel, &root.ResultPanel, &root.EndingPanel, &root.QuestionPanel,
        &root.NamePadPanel, &root.AnswerPanel, &root.AnswerChooseNamePanel, &root.GuidePanel}) {
    EXPECT_TRUE(*panel);
  }
  ASSERT_TRUE(root.playPanelController);
  // Compares the reference with a search by name, which proves that the root holds the panel of
  // this scene and not just some object.
  EXPECT_EQ(root.AnswerPanel.Get(), root.object().Find("AnswerPanel"));
  EXPECT_TRUE(root.IsPlayBtnEnable());
  EXPECT_FALSE(root.IsPauseBtnEnable());
  EXPECT_FALSE(engine::IsActive(root.playPanelController->BulletToggleGo.Get())) << "the chapter's graph shows it";
  EXPECT_EQ(root.PlayPanel->GetBelow<engine::Slider>(), root.TimeProgress.Get()) << "the first slider is the time bar";

  const GameMgr* level = GameMgr::GetInstance();
  ASSERT_NE(level, nullptr);
  // The name rows are there from the loading alone. The answer rows are only checked after
  // InitPanels.
  ASSERT_EQ(level->NameUIList.size(), 3u);
  EXPECT_EQ(level->NameUIList[2]->GetName(), "Tobin");
  EXPECT_TRUE(level->NameUIList[0]->SetFlagToActor);
  root.InitPanels();
  ASSERT_EQ(level->AnswerUIList.size(), 2u);
  EXPECT_EQ(level->AnswerUIList[1]->AType, AnswerType::AnswerType_Multiple);
  EXPECT_EQ(level->AnswerUIList[1]->CorrectKeyString, "101");
  EXPECT_EQ(level->AnswerUIList[0]->CorrectKey, 0);
}

TEST_F(LevelScreenContentTest, TheLessonsOfATeachingChapterAreKnownByType) {
  Open();
  UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  ASSERT_NE(tutorials, nullptr);
  // The tips window, the questions and ten hints; the probe's cast has no guide marks, nor has it a follow-up.
  EXPECT_EQ(tutorials->TutorialObjects.size(), 12u);
  // The component keeps its own count beside the list, and the two have to agree.
  EXPECT_EQ(static_cast<int>(tutorials->TutorialObjects.size()), tutorials->CountsOfObjects);
  EXPECT_NE(tutorials->GetQuestionPannelCtrl(), nullptr);
  // Starts the first lesson, which shows the tips window. The text is compared in full because it
  // comes from the content.
  tutorials->_tutorial1st();
  const UITutorialObject* window = tutorials->GetTutorialObjectByTyp(TutorialObjectType::TutorialObjectType_TipsWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->object().IsActive());
  EXPECT_EQ(window->object().Find<engine::Text>("Text")->GetText(),
            "You hear your own room and the rooms an open door joins to it; with the doors shut, only your own. Doors "
            "open as people pass.");
}

TEST_F(LevelScreenContentTest, TheClockLineShowsTheDateAndTheTimeOfDayInTheLanguageOfTheScreen) {
  UIRoot& root = Open();
  // 200 s are 3 minutes and 20 seconds, hence 03:20. The second line is the story's own date and
  // time of day, which depends on the language.
  root.SetTotalTime(200);
  EXPECT_EQ(root.TotalTimeText->GetText(), "03:20");
  EXPECT_EQ(root.CompleteTimeText->GetText(), "3 May 06:40:00 AM");

  // It follows a change of language at once.
  LocalizationManager* language = LocalizationManager::Instance();
  ASSERT_NE(language, nullptr);
  // Nothing sets the time again and no frame runs after this, so the change of language itself has
  // to rewrite the line.
  language->SetCurrentLanuage(LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_CHN);
  EXPECT_EQ(root.CompleteTimeText->GetText(), "5月3日 06:40:00 上午")
      << "no English half of the day on a Chinese screen";
}

/// The span of an object's rectangle on the screen, from its lowest to its highest point.
std::pair<float, float> ScreenSpan(const engine::SceneObject& object) {
  // Two opposite corners are enough for the height. Taking the lower and the higher of them keeps
  // the result right whichever way the y axis of the frame runs.
  const engine::Frame& frame = *object.Get<engine::Frame>();
  const engine::Rect local = frame.LocalRect();
  const float a = frame.LocalToScreen(local.Min()).y, b = frame.LocalToScreen(local.Max()).y;
  return {std::min(a, b), std::max(a, b)};
}

TEST_F(LevelScreenContentTest, TheNameChooserKeepsItsCloseButtonClearOfItsLastName) {
  UIRoot& root = Open();
  root.InitPanels();
  // Both kinds of question use the same panel, so each is opened, measured and closed in turn.
  for (const AnswerType type : {AnswerType::AnswerType_Single, AnswerType::AnswerType_Multiple}) {
    root.OnShowAnswerChooseNamePanel(type);
    // Lets the layout place the rows before they are measured.
    RunFrames(2);
    const auto* chooser = root.AnswerChooseNamePanel->Get<ChooseAnswerPanelController>();
    ASSERT_EQ(chooser->AnswerNameList.size(), 3u);
    const auto [panel_low, panel_high] = ScreenSpan(*root.AnswerChooseNamePanel);
    const auto [close_low, close_high] = ScreenSpan(*root.AnswerChooseNamePanel->Find("CloseBtn"));
    // Screen pixels for one unit of layout. A panel 600 units high that covers 400 pixels gives
    // 2/3, and a gap of 8 pixels then counts as 12 units.
    const float scale = (panel_high - panel_low) / root.AnswerChooseNamePanel->Get<engine::Frame>()->Height();
    // Starts at the top of the panel, so that any row below it takes over and the lowest one
    // remains.
    float rows_low = panel_high;
    for (const auto& row : chooser->AnswerNameList) rows_low = std::min(rows_low, ScreenSpan(row->object()).first);
    // On the 1920x1080 reference screen: the button lies 12 or more clear of the last name and of the panel's edge.
    EXPECT_GE((rows_low - close_high) / scale, 12) << static_cast<int>(type);
    EXPECT_GE((close_low - panel_low) / scale, 12) << static_cast<int>(type);
    // Closed again so that the next kind opens the panel afresh.
    root.OnCloseAnswerChooseNamePanel();
  }
}

TEST_F(LevelScreenContentTest, TheResultStartsRightUnderItsTitle) {
  UIRoot& root = Open();
  root.InitPanels();
  // The panel is shown first, as its title and text are measured where they lie on the screen.
  root.ResultPanel->SetActive(true);
  RunFrames(2);
  const auto [title_low, title_high] = ScreenSpan(*root.ResultPanel->Find("Title"));
  const auto [panel_low, panel_high] = ScreenSpan(*root.ResultPanel);
  const float scale = (panel_high - panel_low) / root.ResultPanel->Get<engine::Frame>()->Height();
  auto* text = root.ResultPanel->Find("ResultText")->Get<engine::Text>();
  // One line and two lines. Text centred in its box would start lower when it is shorter, so a
  // single length would not prove that it starts at the top.
  for (const char* result : {"Every name is right.", "Names right: 2 of 3.\nFewer people than you think were there."}) {
    text->SetText(result);
    // The caret before the first character marks the height of the first line, however many lines
    // follow.
    const engine::Rect caret = text->CaretRect(0);
    const engine::Frame& frame = text->frame();
    const float a = frame.LocalToScreen(caret.Min()).y, b = frame.LocalToScreen(caret.Max()).y;
    // On the 1920x1080 reference screen: no more than a line's room between the title and the first line.
    const float gap = std::max(title_low, std::min(a, b)) - std::min(title_high, std::max(a, b));
    // The gap is the higher of the two lower edges minus the lower of the two upper edges. A title
    // from 900 to 950 over a line from 840 to 880 gives 900 - 880 = 20, and an overlap gives a
    // negative number, which passes.
    EXPECT_LE(gap / scale, 60) << result;
  }
}

}  // namespace
}  // namespace game
