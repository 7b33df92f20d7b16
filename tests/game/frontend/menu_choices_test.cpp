/*
 * Checks the menu's decisions apart from its screens: which buttons to show, where Continue leads,
 * which level an entry starts, and how the stack of open panels goes back. The first three are
 * plain functions from a situation to an answer, so they are tested with tables and need no world.
 * The stack switches real scene objects on and off, so its tests run in one.
 */
#include "game/frontend/menu/menu_choices.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using enum MenuEntry;

TEST(MenuChoicesTest, TheButtonSetFollowsTheProgressAndTheEdition) {
  // Fields left out of a situation keep their defaults, so a row names only what sets it apart.
  // The mainland rows differ from the others in lacking Option, and a finished game offers
  // SelectLevel even without open_level_choose.
  const struct {
    MenuSituation situation;
    std::vector<MenuEntry> set;
  } cases[] = {
      {{.start_menu = true}, {NewGame, DLC, Option}},
      {{.start_menu = true, .mainland = true}, {NewGame, DLC}},
      {{.start_menu = true, .played = true, .open_level_choose = true}, {Continue, NewGame, SelectLevel, DLC, Option}},
      {{.start_menu = true, .played = true}, {Continue, NewGame, DLC, Option}},
      {{.start_menu = true, .finished = true}, {Continue, NewGame, SelectLevel, DLC, Option}},
      {{.start_menu = false, .played = true}, {Resume, NewGame, Option, BackToStartMenu}},
      {{.start_menu = false, .finished = true, .mainland = true}, {Resume, NewGame, BackToStartMenu}},
  };
  for (const auto& [situation, set] : cases) EXPECT_EQ(MenuButtonSet(situation), set);
}

TEST(MenuChoicesTest, ContinueResumesWhereTheSavedLevelStands) {
  // Fixes the limits that all rows share. Level 4 is the last playable one, so 5 and 6 lie beyond
  // it, and 9 is set apart as the special ending.
  const ContinueSituation route{
      .special_time_end_level = 9, .ending_level_last_question = 5, .the_last_level = 4, .final_level = 4};
  // Copies the shared limits and fills in the progress, so no row can affect another.
  const auto at = [&](int level, bool front, bool finished, bool movie) {
    ContinueSituation s = route;
    s.level = level;
    s.front_finished = front;
    s.level_finished = finished;
    s.movie_finished = movie;
    return s;
  };
  const struct {
    ContinueSituation situation;
    ContinueKind kind;
    int level, select;
    bool movie_ahead;
  } cases[] = {
      {at(2, false, false, false), ContinueKind::TrialRoomBefore, 2, -1, false},
      {at(6, false, false, false), ContinueKind::GotoLevel, 4, -1, false},
      {at(2, true, false, false), ContinueKind::GotoLevel, 2, -1, false},
      {at(6, true, false, false), ContinueKind::GotoLevel, 4, -1, false},
      {at(2, true, true, true), ContinueKind::GotoLevel, 2, 3, false},
      {at(4, true, true, false), ContinueKind::GotoLevel, 4, 4, false},
      {at(5, true, true, false), ContinueKind::GotoLevel, 4, -1, true},
      {at(2, true, true, false), ContinueKind::MovieScene, 2, -1, true},
  };
  // Level 6 is brought back to 4. After a finished level whose movie was seen, Continue selects
  // the next one: 2 leads to 3, while 4 has none after it and stays 4. Level 5 has its movie ahead
  // and still goes to level 4, so the movie check and the route are separate answers.
  for (const auto& [situation, kind, level, select, movie_ahead] : cases) {
    const ContinueRoute decided = DecideContinue(situation);
    EXPECT_EQ(decided.kind, kind) << situation.level;
    EXPECT_EQ(decided.level, level) << situation.level;
    EXPECT_EQ(decided.select, select) << situation.level;
    EXPECT_EQ(NeedGotoMovieScene(situation), movie_ahead) << situation.level;
  }
  // The same progress would lead to TrialRoomBefore in the base game; the flag alone changes the
  // answer.
  ContinueSituation free_dlc = at(1, false, false, false);
  free_dlc.free_dlc = true;
  EXPECT_EQ(DecideContinue(free_dlc).kind, ContinueKind::TrialRoom);
  // Level 9 is the special ending. With the game set to finish there, no movie is due although its
  // movie is unseen.
  ContinueSituation special = at(9, true, true, false);
  special.finish_game_after_level5 = true;
  EXPECT_EQ(DecideContinue(special).kind, ContinueKind::GotoLevel);
  EXPECT_FALSE(NeedGotoMovieScene(special));
}

TEST(MenuChoicesTest, TheMainlandEditionListsFourLevelsAndItsFourthPlaysTheThird) {
  EXPECT_EQ(BaseLevelEntries(false), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(BaseLevelEntries(true), (std::vector<int>{1, 2, 4, 5}));
  // Entries count from 1 and levels from 0, so entry 4 is normally level 3. In the mainland list,
  // where entry 3 is left out, entry 4 starts level 2, while entry 5 still starts level 4.
  EXPECT_EQ(LevelStartedByEntry(4, true), 2);
  EXPECT_EQ(LevelStartedByEntry(4, false), 3);
  EXPECT_EQ(LevelStartedByEntry(5, true), 4);
}

class PanelBackStackTest : public testing_support::WorldTest {
 protected:
  engine::SceneObject& title = engine::CreateObject("Title");
  engine::SceneObject& options = engine::CreateObject("Options");
  engine::SceneObject& dialog = engine::CreateObject("Dialog");
  PanelBackStack stack;
};

TEST_F(PanelBackStackTest, BackHidesTheTopAndShowsTheOneBelow) {
  stack.Reset(&title);
  stack.Push(&options);
  // A second push of the panel already on top must not add it again, or the second Back would
  // return options instead of the title.
  stack.Push(&options);
  stack.Push(&dialog);
  // Hidden by hand, so that its being active at the end proves Back showed it.
  title.SetActive(false);
  EXPECT_EQ(stack.Back(), &options);
  EXPECT_FALSE(dialog.IsActiveSelf());
  EXPECT_EQ(stack.Back(), &title);
  // The bottom panel is never taken off: Back returns null and the size stays at 1.
  EXPECT_EQ(stack.Back(), nullptr) << "the title stays";
  EXPECT_TRUE(title.IsActiveSelf());
  EXPECT_EQ(stack.Size(), 1u);
}

TEST_F(PanelBackStackTest, APanelThatClosedItselfDoesNotComeBack) {
  stack.Reset(&title);
  stack.Push(&options);
  stack.Push(&dialog);
  options.SetActive(false);
  // Takes options out from the middle of the stack. Back from the dialog must then skip to the
  // title and leave options hidden.
  stack.Remove(&options);
  EXPECT_EQ(stack.Back(), &title);
  EXPECT_FALSE(options.IsActiveSelf());
  EXPECT_FALSE(stack.Contains(&options));
  PanelBackStack empty;
  EXPECT_EQ(empty.Back(), nullptr);
}

}  // namespace
}  // namespace game
