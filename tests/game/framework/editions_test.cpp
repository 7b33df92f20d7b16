/*
 * Tests two edition rules: when mainland art replaces the usual art, and how a version counts the
 * builds of one day.
 */
#include "game/framework/editions/version_script_object.h"
#include "game/framework/editions/version_ui.h"
#include "support/game_save_fixture.h"

namespace {

using testing_support::SaveTest;

TEST_F(SaveTest, MainlandArtIsUsedInThatEditionForChineseOrForEveryone) {
  game::GlobalManager& global = AddGlobalManager(0);
  game::LocalizationManager& texts = engine::CreateObject("Texts").Add<game::LocalizationManager>();
  struct Case {
    bool mainland;
    int language;
    bool only_chinese_version_change;
    bool swaps;
  };
  // In the mainland edition a true switch swaps the art for languages 0 and 1 alike, and a false
  // one only for 0: {true, 1, true} swaps, {true, 1, false} does not.
  for (const Case c : {Case{false, 0, true, false}, Case{false, 1, true, false}, Case{true, 1, true, true},
                       Case{true, 1, false, false}, Case{true, 0, false, true}, Case{true, 0, true, true}}) {
    global.MainlandVersion = c.mainland;
    texts.currentLanguageID = c.language;
    EXPECT_EQ(game::UsesMainlandArt(c.only_chinese_version_change), c.swaps)
        << c.mainland << " " << c.language << " " << c.only_chinese_version_change;
  }
}

TEST(VersionTest, BuildsAreCountedByDay) {
  game::VersionScriptObject version;
  version.GenerateVersionNumber(2026, 12, 28);
  version.GenerateVersionNumber(2026, 12, 29);
  version.GenerateVersionNumber(2026, 12, 29);
  // Two calls for the 29th leave 1, so the first build of a day counts as 0.
  EXPECT_EQ(version.GetVersionCounts(), 1);
  EXPECT_EQ(version.GetDay(), 29);
  EXPECT_EQ(version.GetMonth(), 12);
}

}  // namespace
