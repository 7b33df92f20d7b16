/*
 * Covers the hub's keyword system and the lists that show what it unlocks. Keywords are unlocked
 * by a finished level, a found item or a direct call, and each unlock marks entries in the memory
 * pieces and items that wait for them. The list tests then follow a view that fills itself over
 * several frames from data it shares with an adapter. The last tests select rows, first through a
 * dispatched event and then through real pointer clicks.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/register.h"
#include "game/hub/brain/brain_panels.h"
#include "game/hub/brain/common_list_view.h"
#include "game/hub/brain/key_word.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/register.h"
#include "support/hub_fixture.h"
#include "support/world_screen.h"

namespace game {
namespace {

using namespace testing_support;

// Makes entries that all start locked, in the order given. Duplicates are kept, which the tests
// below rely on.
std::vector<KeyWordUnLockData> Entries(std::initializer_list<int> ids) {
  std::vector<KeyWordUnLockData> entries;
  for (const int id : ids) entries.push_back({id, false});
  return entries;
}

// The cases show that a mark goes to the first entry with a matching id, even if that entry is
// marked already. With {3, 3}, three unlocks of 3 all land on entry 0, so entry 1 stays locked and
// the list never completes. An empty list has nothing left to wait for and unlocks at the first
// call.
TEST(KeyWordUnlockList, MarksTheFirstEntryAndUnlocksWhenAllAreMarked) {
  const struct {
    const char* what;
    std::vector<KeyWordUnLockData> entries;
    std::vector<int> unlocks;
    bool unlocked;
  } cases[] = {
      {"an empty list, by any keyword", {}, {9}, true},
      {"every keyword", Entries({1, 2}), {2, 1}, true},
      {"one keyword of two", Entries({1, 2}), {1, 1}, false},
      {"a keyword listed twice", Entries({3, 3}), {3, 3, 3}, false},
  };
  for (const auto& [what, entries, unlocks, unlocked] : cases) {
    // Works on a copy, because the call marks entries in place and the table is const.
    std::vector<KeyWordUnLockData> list = entries;
    bool is_unlocked = false;
    for (const int id : unlocks) RefreshUnlockList(list, is_unlocked, id);
    EXPECT_EQ(is_unlocked, unlocked) << what;
  }
  std::vector<KeyWordUnLockData> twice = Entries({3, 3});
  bool is_unlocked = false;
  RefreshUnlockList(twice, is_unlocked, 3);
  EXPECT_TRUE(twice[0].unlocked);
  EXPECT_FALSE(twice[1].unlocked) << "only the first of the two";

  std::vector<KeyWordUnLockData> done = Entries({4});
  // Set by hand although entry 4 is still locked, to show that the flag alone makes the call
  // return without marking.
  is_unlocked = true;
  RefreshUnlockList(done, is_unlocked, 4);
  EXPECT_FALSE(done[0].unlocked) << "an unlocked piece is not touched";
}

class KeyWordsTest : public HubTest {
 protected:
  KeyWordsTest() {
    // Keywords 1 and 2 share the number 2 but differ in type, so a lookup that ignored the type
    // would unlock both. "Call" waits for 1 and 2, "Harbour" for 1 alone, and "Loft" for 3.
    WriteContent("Resources/Data/KeyWordData.asset", R"({"KeyWordDataList": [
        {"m_ID": 1, "m_Word": "ferry", "UnlockType": "KeyWordUnlockType_Level", "ConditionParam": 2},
        {"m_ID": 2, "m_Word": "ledger", "UnlockType": "KeyWordUnlockType_Item", "ConditionParam": 2,
         "CoditionStrParam": "drawer"},
        {"m_ID": 3, "m_Word": "tide", "UnlockType": "KeyWordUnlockType_Level", "ConditionParam": 3}]})");
    WriteContent("Resources/Data/LevelMemoryPieceData.asset", R"({"LevelMemoryPieceDataList": [
        {"m_Name": "Harbour", "m_UnlockData": [{"id": 1}]}, {"m_Name": "Loft", "m_UnlockData": [{"id": 3}]}]})");
    WriteContent("Resources/Data/AudioMemoryPieceData.asset", R"({"AudioMemoryPieceDataList": [
        {"m_Name": "Call", "m_UnlockData": [{"id": 1}, {"id": 2}]}]})");
    WriteContent("Resources/Data/InteractItemData.asset",
                 R"({"ItemList": [{"m_ID": 5, "m_Name": "Radio", "m_UnlockData": [{"id": 2}]}]})");
    // Spawned after the data files are written, so that the system finds them when it loads.
    Spawn(R"([{"name": "Bus", "components": [{"type": "EventManager"}]},
              {"name": "Brain", "components": [{"type": "KeyWordsSystem"}]}])");
    RunFrames();
    // Fetched after the frames have run, when the spawned component has had its chance to register
    // itself.
    system = KeyWordsSystem::Instance();
  }

  KeyWordsSystem* system = nullptr;
};

TEST_F(KeyWordsTest, AFullyCorrectLevelUnlocksItsLevelKeywordsAndAsksForItsVoice) {
  ASSERT_TRUE(system && system->IsInit());
  EXPECT_FALSE(system->IsNeedPlayAudio());
  // Level 2 matches keyword 1, which completes "Harbour". "Call" gets its first mark but still
  // lacks keyword 2, and keyword 3 waits for level 3.
  system->DispatchFinishLevelEvent(2);
  EXPECT_TRUE(system->IsKeyWordUnLocked(1));
  EXPECT_FALSE(system->IsKeyWordUnLocked("ledger")) << "an item keyword with the same number stays locked";
  EXPECT_FALSE(system->IsKeyWordUnLocked(3));
  EXPECT_TRUE(system->LevelMemoryPieceList()[0].m_IsUnlocked);
  EXPECT_FALSE(system->AudioMemoryPieceList()[0].m_IsUnlocked) << "it waits for both keywords";
  EXPECT_TRUE(system->IsNeedPlayAudio());

  // Item keywords match by their string, so "drawer" unlocks keyword 2. That completes both "Call"
  // and the radio, which needs nothing else.
  system->DispatchFindItemEvent("drawer");
  EXPECT_TRUE(system->IsKeyWordUnLocked("ledger"));
  EXPECT_TRUE(system->AudioMemoryPieceList()[0].m_IsUnlocked);
  EXPECT_TRUE(system->IsInteractItemUnLocked(5));
  EXPECT_TRUE(system->IsInteractItemUnLocked("Radio"));
  EXPECT_FALSE(system->IsInteractItemUnLocked(6));

  // Starts with a blank entry, so the size of 2 shows that the call clears the vector before it
  // fills it.
  std::vector<KeyWord> unlocked{KeyWord{}};
  system->GetUnLockedKeyWordData(unlocked);
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[1].m_Word, "ledger");
}

TEST_F(KeyWordsTest, AnotherInitKeepsTheListsAndTheirState) {
  system->UnLockKeyWord("tide");
  // Marks the keyword as already triggered, which is separate from its being unlocked.
  system->KeyWordTriggerOver(3);
  EXPECT_FALSE(system->IsKeyWordCanTriggered(3));
  // Loading again must neither append to the lists nor reset them: a plain reload would give six
  // or nine keywords and lock number 3 again.
  system->Init();
  system->Init();
  EXPECT_EQ(system->KeyWordList().size(), 3u);
  EXPECT_EQ(system->LevelMemoryPieceList().size(), 2u);
  EXPECT_TRUE(system->IsKeyWordUnLocked(3));
  EXPECT_TRUE(system->LevelMemoryPieceList()[1].m_IsUnlocked);

  system->UnLockKeyWord(3);
  EXPECT_TRUE(system->IsKeyWordCanTriggered(3)) << "a second unlock clears the trigger";
  // Unknown ids and names are ignored and create no keyword.
  system->UnLockKeyWord(42);
  system->UnLockKeyWord("nothing");
  EXPECT_EQ(system->GetKeyWordByID(42), nullptr);
}

class ListViewTest : public HubTest {
 protected:
  ListViewTest() {
    Spawn(R"([{"name": "List", "components": [{"type": "CommonListView"}],
               "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]},
              {"name": "Row", "active": false, "components": [{"type": "AMPListItem"}]}])");
    RunFrames();
    view = engine::FindComponent<CommonListView>();
    // Takes the last object of the world, inactive ones included, so "Row" has to remain the last
    // entry in the spawned text.
    adapter.itemTemplate = engine::AllObjects(engine::Inactive::Include).back();
    // The adapter shares this vector with the fixture, so Resize changes what the adapter reads.
    // The view learns of it when notifyDataChanged is called.
    adapter.SetDataList(pieces);
  }
  void Resize(int count) {
    pieces->clear();
    for (int i = 0; i < count; ++i) pieces->push_back({fmt::format("piece {}", i), true, {}});
  }
  int Rows() const { return view->contentRoot->ChildCount(); }
  /// Frames until the fill ends.
  int Fill() {
    int frames = 0;
    // The limit turns a fill that never ends into a failed count instead of a hanging test.
    while (view->updateFlag && frames < 1000) {
      RunFrames();
      ++frames;
    }
    return frames;
  }

  std::shared_ptr<std::vector<MemoryPiece>> pieces = std::make_shared<std::vector<MemoryPiece>>();
  ListAdapter adapter;
  CommonListView* view = nullptr;
};

TEST(ListViewBatch, FillsAFewRowsAFrame) {
  // The batch does not simply grow with the count: 60 rows go in by twos, 61 one at a time, and
  // 150 in smaller batches than 120.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {59, 1}, {60, 2}, {61, 1}, {119, 1}, {120, 3}, {150, 2}};
  for (const auto& [count, batch] : cases) EXPECT_EQ(CommonListView::BatchSize(count), batch) << count;
}

TEST_F(ListViewTest, RowsAreReusedAppendedAndTrimmed) {
  Resize(3);
  view->setAdapter(&adapter);
  // Three rows have a batch size of 1, so the fill takes three frames.
  EXPECT_EQ(Fill(), 3);
  ASSERT_EQ(Rows(), 3);
  // Kept to show later that growing the list refreshes this row instead of building a new one.
  engine::SceneObject* first = view->contentRoot->Child(0);

  Resize(5);
  adapter.notifyDataChanged();
  Fill();
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(view->contentRoot->Child(0), first) << "refreshed in place";
  for (int k = 0; k < 5; ++k) {
    const ListItem* row = view->contentRoot->Child(k)->Get<ListItem>();
    EXPECT_EQ(row->Index(), k);
    EXPECT_EQ(row->Name(), fmt::format("piece {}", k));
  }

  Resize(2);
  adapter.notifyDataChanged();
  Fill();
  // One more frame after the fill gives the surplus rows time to leave before they are counted.
  RunFrames();
  EXPECT_EQ(Rows(), 2);

  Resize(0);
  adapter.notifyDataChanged();
  RunFrames(2);
  EXPECT_EQ(Rows(), 0) << "every row goes";
}

TEST_F(ListViewTest, SixtyRowsFillInThirtyFramesAndAFillPastTheEndStops) {
  Resize(60);
  view->setAdapter(&adapter);
  // The batch size for 60 is 2, so 60 / 2 gives 30 frames. With 59 it is 1, so the shorter list
  // takes 59 frames.
  EXPECT_EQ(Fill(), 30);
  Resize(59);
  adapter.notifyDataChanged();
  EXPECT_EQ(Fill(), 59);

  // The list shrinks while the view stands past its end.
  Resize(10);
  // Puts the fill position at 40 while the data holds 10 pieces, so the fill has to stop without
  // asking for a piece past the end. The rows left from the 59 are trimmed as well.
  view->overIndex = 40;
  view->notifyUpdate();
  RunFrames(2);
  EXPECT_FALSE(view->updateFlag);
  EXPECT_EQ(Rows(), 10);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds nothing to the hub fixture but gives these tests a suite name of their own.
class MemoryRowTest : public testing_support::HubTest {};

TEST_F(MemoryRowTest, ALevelMemoryWithoutASceneStartsNoFade) {
  Spawn(R"([{"name": "Bus", "components": [{"type": "EventManager"}]},
            {"name": "Levels", "components": [{"type": "LevelMemoryPieceUIController"}],
             "children": [{"name": "Viewport", "children": [{"name": "Content", "children": [
               {"name": "Row0", "components": [{"type": "LMPListItem"}]},
               {"name": "Row1", "components": [{"type": "LMPListItem", "Index": 41}]}]}]}]}])");
  RunFrames();
  // The event carries 1 while Row1 was authored with index 41, so the row is found by its place in
  // the content and not by the authored number. No level data is provided, so there is no scene to
  // fade to.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CLICK_LMP_ITEM, 1));
  RunFrames();
  EXPECT_FALSE(Initiate::IsFading());
  EXPECT_TRUE(engine::FindObject("Row1")->Get<ListItem>()->Selected());
  EXPECT_FALSE(engine::FindObject("Row0")->Get<ListItem>()->Selected());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Rows on a canvas, clicked through the pointer as a player clicks them.
class MemoryRowClickTest : public testing_support::ScreenTest {
 protected:
  MemoryRowClickTest() {
    // The types have to be registered before Spawn, which looks components up by the names in the
    // text.
    RegisterFrameworkTypes(world.types);
    RegisterHubTypes(world.types);
    // The rows are 50 high and their positions lie 120 apart, so they do not overlap and a click
    // on one cannot land on the other.
    Spawn(R"([{"name": "Bus", "components": [{"type": "EventManager"}]},
              {"name": "Screen", "components": [{"type": "Canvas", "mode": "Screen"}], "children": [
                {"name": "Heard", "components": [{"type": "Frame", "size_delta": [400, 300]},
                                                 {"type": "AudioMemoryPieceUIController"}],
                 "children": [{"name": "Viewport", "components": [{"type": "Frame", "anchor_min": [0, 0], "anchor_max": [1, 1]}], "children": [
                   {"name": "Content", "components": [{"type": "Frame", "anchor_min": [0, 0], "anchor_max": [1, 1]}], "children": [
                   {"name": "Row0", "components": [{"type": "Frame", "anchored_position": [0, 60], "size_delta": [380, 50]},
                                                   {"type": "Image"}, {"type": "AMPListItem", "Index": 0}]},
                   {"name": "Row1", "components": [{"type": "Frame", "anchored_position": [0, -60], "size_delta": [380, 50]},
                                                   {"type": "Image"}, {"type": "AMPListItem", "Index": 1}]}]}]}]}]}])");
    RunFrames(2);
  }
  // Dereferences the result without a check, so the name must belong to a spawned row that has a
  // list item.
  static ListItem& Row(const char* name) { return *engine::FindObject(name)->Get<ListItem>(); }
};

TEST_F(MemoryRowClickTest, AClickOnARowSelectsIt) {
  Click(*engine::FindObject("Row1"));
  EXPECT_TRUE(Row("Row1").Selected());
  EXPECT_FALSE(Row("Row0").Selected());
  // The second click shows that selection moves: choosing Row0 also has to release Row1.
  Click(*engine::FindObject("Row0"));
  EXPECT_TRUE(Row("Row0").Selected());
  EXPECT_FALSE(Row("Row1").Selected());
}

}  // namespace
}  // namespace game
