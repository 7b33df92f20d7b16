/*
 * Exercises the store of player comments through its file on disk. Comments are grouped in a table
 * by story second, added and deleted through the store, and read back with ReloadData, which also
 * settles the file that later changes go to. Damaged content is copied aside before anything
 * overwrites it, and reading alone never changes the original. The tests compare the table in
 * memory with the raw text of the file, because both have to agree after a reload.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "game/framework/game_mgr.h"
#include "game/framework/localization/localization_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/world/avatar/player.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

class CommentStoreTest : public LevelScreenTest {
 protected:
  CommentStoreTest() {
    fs::create_directories(engine::PersistentDataPath());
    language = &engine::CreateObject("LocalizationManager").Add<LocalizationManager>();
    // The language is the last number of the file name, so these tests work on BD_1_1.data until
    // one of them changes it.
    language->currentLanguageID = 1;
    store = &engine::CreateObject("BulletDataManager").Add<BulletDataManager>();
    store->MinRow = 0;
    store->MaxRow = 5;
  }

  static std::string File(const std::string& name) { return engine::PersistentDataPath() + "/" + name; }
  static std::string Read(const std::string& name) { return engine::ReadFile(File(name)).value_or("<none>"); }

  LocalizationManager* language = nullptr;
  BulletDataManager* store = nullptr;
};

TEST_F(CommentStoreTest, CommentsOfOneSecondShareAnEntryOfTheFile) {
  store->ReloadData();
  EXPECT_EQ(Logged("Can not find bullet data file: " + File("BD_1_1.data")), 1);
  ASSERT_TRUE(store->GenerateNewBullet(7, "the kettle"));
  ASSERT_TRUE(store->GenerateNewBullet(7, " twice "));
  ASSERT_TRUE(store->GenerateNewBullet(0, "start"));

  ASSERT_EQ(store->BulletDic.at(7).size(), 2u);
  EXPECT_EQ(store->BulletDic.at(7)[1].Index, 1);
  EXPECT_EQ(store->BulletDic.at(7)[1].Content, " twice ") << "kept as typed";
  const std::string text = Read("BD_1_1.data");
  // Position 1 is right behind the opening brace. Second 0 was added last yet stands first, so the
  // entries are written in order of their seconds and not of their arrival.
  EXPECT_EQ(text.find(R"("0":[{"Index":0,"TimePos":0,"Content":"start","Row":)"), 1u) << text;
  EXPECT_NE(text.find(R"("7":[{"Index":0,"TimePos":7,"Content":"the kettle","Row":)"), std::string::npos) << text;

  store->ReloadData();
  EXPECT_EQ(store->BulletDic.size(), 2u) << "read back at the next start";
  EXPECT_EQ(store->BulletDic.at(7)[1].Content, " twice ");
}

TEST_F(CommentStoreTest, BlankTextsAndNegativeSecondsAreRefused) {
  store->ReloadData();
  for (const auto& [second, text] : {std::pair{3, std::string(" \t ")}, std::pair{-1, std::string("early")}}) {
    EXPECT_FALSE(store->GenerateNewBullet(second, text)) << text;
  }
  EXPECT_TRUE(store->BulletDic.empty());
  // A refused comment must not even create the file, as ReloadData found none.
  EXPECT_FALSE(engine::FileExists(File("BD_1_1.data")));
}

TEST_F(CommentStoreTest, DeletingFindsTheCommentByItsStoredRowAndText) {
  store->ReloadData();
  store->GenerateNewBullet(12, "first");
  store->GenerateNewBullet(12, "second");
  // A copy, since the deletions below change the vector that it came from.
  const BulletData second = store->BulletDic.at(12)[1];

  // Row and text must both match. This call has the right text on a row half a step off, and the
  // next has the right row with another text.
  store->DeleteBulletData(12, second.Row + 0.5f, second.Content);
  EXPECT_EQ(store->BulletDic.at(12).size(), 2u) << "another row is another comment";
  store->DeleteBulletData(12, second.Row, "something else");
  EXPECT_EQ(store->BulletDic.at(12).size(), 2u);

  store->DeleteBulletData(12, second.Row, second.Content);
  ASSERT_EQ(store->BulletDic.at(12).size(), 1u);
  EXPECT_EQ(store->BulletDic.at(12)[0].Content, "first");
  store->DeleteBulletData(12, store->BulletDic.at(12)[0].Row, "first");
  EXPECT_FALSE(store->BulletDic.contains(12)) << "an empty second leaves the table";
}

TEST_F(CommentStoreTest, AfterAChangeOfLanguageCommentsStayInTheFileTheyCameFrom) {
  store->ReloadData();
  store->GenerateNewBullet(4, "english");
  // The language changes without a reload, so the next comment still goes to BD_1_1.data along
  // with the table already in memory. Writing by the current language would put English comments
  // into BD_1_0.data.
  language->currentLanguageID = 0;
  store->GenerateNewBullet(5, "still english");

  EXPECT_FALSE(engine::FileExists(File("BD_1_0.data")));
  EXPECT_NE(Read("BD_1_1.data").find("still english"), std::string::npos);

  store->ReloadData();
  EXPECT_TRUE(store->BulletDic.empty()) << "the other language has none of them";
}

TEST_F(CommentStoreTest, ADamagedFileStartsEmptyIsKeptAndIsLeftUntilTheNextComment) {
  std::vector<std::string> copies;
  // An empty file, a cut-off one, two that are valid JSON but no object, and an object whose key
  // is no number. All of them give an empty table.
  for (const std::string damaged : {"", "{\"7\": [", "null", "[1, 2]", R"({"seven": []})"}) {
    ASSERT_TRUE(engine::ReplaceFile(File("BD_1_1.data"), damaged));
    store->ReloadData();
    EXPECT_TRUE(store->BulletDic.empty()) << damaged;
    EXPECT_EQ(Read("BD_1_1.data"), damaged) << "nothing is written on reading";
    // An empty file holds nothing worth keeping, so no copy is expected for it.
    if (damaged.empty()) continue;
    // Each damage under a name of its own, the first copy left whole by the second.
    copies.push_back(copies.empty() ? "BD_1_1.data.broken" : "BD_1_1.data.broken." + std::to_string(copies.size() + 1));
    EXPECT_EQ(Read(copies.back()), damaged);
    EXPECT_EQ(Logged("kept as " + File(copies.back())), 1);
  }
  // The copies are named .broken, .broken.2, .broken.3 and .broken.4. The first still holds the
  // first damage, so later ones did not overwrite it.
  EXPECT_EQ(Read("BD_1_1.data.broken"), "{\"7\": [");
  EXPECT_GE(Logged("damaged comment file"), 5);

  // The store stays usable after damage: the next comment replaces the bad file with a readable
  // one.
  ASSERT_TRUE(store->GenerateNewBullet(9, "fresh"));
  store->ReloadData();
  ASSERT_TRUE(store->BulletDic.contains(9));
  EXPECT_EQ(store->BulletDic.at(9)[0].Content, "fresh");
}

// Five entries are passed over: the bare 7 inside second 3, the keys -4 and x, the text under 5,
// and the comment with null content under 8. Their good neighbours survive, which leaves two
// comments in second 3 and one in second 8.
TEST_F(CommentStoreTest, TheGoodCommentsOfAFileWithStrayEntriesAreRead) {
  const std::string stored = R"({"3":[{"Index":0,"TimePos":3,"Content":"the bell","Row":1.0},7,)"
                             R"({"Index":1,"TimePos":3,"Content":"again","Row":2.0}],"-4":[],"x":[],"5":"text",)"
                             R"("8":[{"Index":0,"TimePos":8,"Content":null,"Row":1.0},)"
                             R"({"Index":1,"TimePos":8,"Content":"the door","Row":3.0}]})";
  ASSERT_TRUE(engine::ReplaceFile(File("BD_1_1.data"), stored));
  store->ReloadData();
  ASSERT_EQ(store->BulletDic.size(), 2u);
  ASSERT_EQ(store->BulletDic.at(3).size(), 2u);
  EXPECT_EQ(store->BulletDic.at(3)[1].Content, "again");
  ASSERT_EQ(store->BulletDic.at(8).size(), 1u);
  EXPECT_EQ(store->BulletDic.at(8)[0].Content, "the door");
  EXPECT_EQ(Logged("5 entries passed over"), 1);
  EXPECT_EQ(Read("BD_1_1.data.broken"), stored);

  ASSERT_TRUE(store->GenerateNewBullet(4, "new"));
  store->ReloadData();
  // Counted in seconds, not comments: 3, 4 and 8.
  EXPECT_EQ(store->BulletDic.size(), 3u) << "the three good ones and the new one are written";
  EXPECT_EQ(Read("BD_1_1.data.broken"), stored) << "the damaged file stays kept";
}

TEST_F(CommentStoreTest, RowsAreTenthsAwayFromTheLastSixUnlessTheAvatarIsHeld) {
  // A wide range, so that eleven near draws in a row do not happen by chance.
  store->MaxRow = 100;
  for (int i = 0; i < 200; ++i) {
    // Copied before the draw, because GetRandomRow changes the stack and the new row would
    // otherwise be compared with itself.
    const std::deque<float> recent = store->BulletStack;
    const float row = store->GetRandomRow();
    EXPECT_GE(row, 0.f);
    EXPECT_LE(row, 100.f);
    EXPECT_NEAR(row * 10, std::round(row * 10), 1e-3);
    EXPECT_LE(store->BulletStack.size(), 6u);
    // Rows are tenths held as floats, so a distance of 0.3 can come out slightly smaller. The
    // margin allows for that.
    for (const float earlier : recent) EXPECT_GE(std::abs(earlier - row), 0.3f - 1e-4f) << "draw " << i;
  }

  auto& level = engine::CreateObject("GameMgr").Add<GameMgr>();
  engine::SceneObject& avatar = engine::CreateObject("Player");
  avatar.Add<Player>().CanMove = false;
  level.Player = &avatar;
  const std::deque<float> recent = store->BulletStack;
  EXPECT_EQ(store->GetRandomRow(), 10000.f) << "far outside the container";
  // The row for a held avatar is not remembered, so it cannot push real rows out of the last six.
  EXPECT_EQ(store->BulletStack, recent);
}

// Levels 1 and 5 go in language 1. Level 6, the file of language 0 and the file with the DLC9
// prefix stay, so the names must be matched in full and not by their beginning or ending.
TEST_F(CommentStoreTest, ANewGameDeletesTheBaseLevelsOfTheCurrentLanguageOnly) {
  for (const char* name : {"BD_1_1.data", "BD_5_1.data", "BD_6_1.data", "BD_2_0.data", "BD__DLC9_1_1.data"}) {
    ASSERT_TRUE(engine::ReplaceFile(File(name), "{}"));
  }
  store->DeleteALLBulletData();
  EXPECT_FALSE(engine::FileExists(File("BD_1_1.data")));
  EXPECT_FALSE(engine::FileExists(File("BD_5_1.data")));
  for (const char* kept : {"BD_6_1.data", "BD_2_0.data", "BD__DLC9_1_1.data"}) {
    EXPECT_TRUE(engine::FileExists(File(kept))) << kept;
  }
}

}  // namespace
}  // namespace game
