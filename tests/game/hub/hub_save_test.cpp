/*
 * Checks the save file from its bytes up to the components that read and write it. ExpectedFile
 * builds the layout by hand, without the encoder, so it can judge the encoder's output and also
 * supply damaged input for the decoder. The record's reset methods are then tested on plain
 * values. The keeper tests spawn a scene, run two frames so that the file is loaded, and compare
 * the record in memory with the one on disk. The last tests cover level exits and the writing of a
 * captured picture.
 */
#include <cstdint>
#include <string>

#include "engine/core/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/capture_canvas.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/hub_save_format.h"
#include "game/hub/save/player_saving_data.h"
#include "game/hub/save/ui_level_transition_component.h"
#include "support/hub_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// Gives the four bytes lowest first: 0x01020304 becomes 04 03 02 01, and -1 becomes four ff bytes.
// The cast to unsigned makes the shifts work on the plain bit pattern of negative values.
std::string Int(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}
// The count constructor keeps a zero as a real byte, whereas a "\0" literal turned into a string
// would be empty.
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }
/// Every name here is shorter than 128 bytes, so its length takes one byte.
std::string Name(const std::string& text) { return Byte(static_cast<int>(text.size())) + text; }

/// The file laid out by hand, record by record.
std::string ExpectedFile(const PlayerSavingData& r) {
  std::string bytes = Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0);
  bytes += Byte(12) + Int(2) + Name("GameLogic");
  // The 14 is the number of names that follow. The type codes and the values below must keep the
  // order of these names, because nothing but position links them.
  bytes += Byte(5) + Int(1) + Name("PlayerSavingData") + Int(14);
  for (const char* name : {"CurrentLevelID", "HallFirst", "DesktopListened", "LevelChooseListened", "DiaryListened",
                           "ClueListened", "HallSecond", "FromLevelScene", "ArrayNameTag", "JustFinished",
                           "LevelFirstAudio", "LevelSecondAudio", "UnlockLevelID", "TutorialFinishedCounts"}) {
    bytes += Name(name);
  }
  // One type byte for each member: 8 + 1 + 5 = 14. The 7 stands ninth, where ArrayNameTag stands
  // among the names.
  bytes += std::string(8, '\0') + Byte(7) + std::string(5, '\0');
  // A second byte for each member, 1 + 7 + 1 + 3 + 1 + 1 = 14 again. Flags have 1; the integers
  // and the tag array have 8.
  bytes += Byte(8) + std::string(7, '\1') + Byte(8) + std::string(3, '\1') + Byte(8) + Byte(8);
  bytes += Int(2);
  bytes += Int(r.CurrentLevelID);
  for (const bool flag : {r.HallFirst, r.DesktopListened, r.LevelChooseListened, r.DiaryListened, r.ClueListened,
                          r.HallSecond, r.FromLevelScene}) {
    bytes += Byte(flag);
  }
  // The tags are not written in place. A present array leaves a reference to number 3, and the
  // array itself follows the members under the same number; an absent one leaves a single byte and
  // no array later.
  bytes += r.ArrayNameTag ? Byte(9) + Int(3) : Byte(10);
  for (const bool flag : {r.JustFinished, r.LevelFirstAudio, r.LevelSecondAudio}) bytes += Byte(flag);
  bytes += Int(r.UnlockLevelID) + Int(r.TutorialFinishedCounts);
  if (r.ArrayNameTag) {
    bytes += Byte(15) + Int(3) + Int(static_cast<std::int32_t>(r.ArrayNameTag->size())) + Byte(8);
    for (const std::int32_t tag : *r.ArrayNameTag) bytes += Int(tag);
  }
  // The closing byte is part of the format: a file that lacks it is refused.
  return bytes + Byte(11);
}

PlayerSavingData Sample() {
  PlayerSavingData record;
  // Init fills the optional tag array with twenty entries, so it has to come before tags 0 and 19
  // are indexed.
  record.Init();
  record.CurrentLevelID = 3;
  record.DesktopListened = record.ClueListened = record.FromLevelScene = record.LevelSecondAudio = true;
  // A negative number tests the sign, and 0x01020304 has four different bytes, so a wrong byte
  // order cannot go unseen. The tag 300 needs more than one byte.
  record.UnlockLevelID = -2;
  record.TutorialFinishedCounts = 0x01020304;
  (*record.ArrayNameTag)[0] = 7;
  (*record.ArrayNameTag)[19] = 300;
  return record;
}

TEST(HubSaveFormat, WritesTheLayoutByteForByteAndReadsItBack) {
  const PlayerSavingData fresh;
  const PlayerSavingData sample = Sample();
  for (const PlayerSavingData& record : {fresh, sample}) {
    const std::string bytes = EncodePlayerSavingData(record);
    EXPECT_EQ(bytes, ExpectedFile(record));
    // The decoder returns an optional, and an empty one differs from a record, so a refusal fails
    // here as well.
    EXPECT_EQ(DecodePlayerSavingData(bytes), record);
  }
  EXPECT_EQ(EncodePlayerSavingData(sample).size(), EncodePlayerSavingData(PlayerSavingData{Sample()}).size());
}

TEST(HubSaveFormat, ReadsAnyLibraryNameAndMembersInAnyOrder) {
  const PlayerSavingData sample = Sample();
  std::string bytes = ExpectedFile(sample);
  const std::string library = Name("GameLogic");
  const std::string other = Name(std::string(200, 'x'));  // a two-byte length
  // The length 200 needs two bytes of seven bits each: 200 = 1 * 128 + 72, so the low part is 72 +
  // 0x80 = 0xc8 and the high part is 1. The old length byte is replaced together with the name.
  bytes.replace(bytes.find(library), library.size(), Byte(0xc8) + Byte(1) + std::string(200, 'x'));
  // Name writes one length byte, giving 1 + 200 = 201; one more makes 202, the size of the
  // two-byte form used above.
  ASSERT_EQ(other.size() + 1, 202u);
  EXPECT_EQ(DecodePlayerSavingData(bytes), sample);

  // Two members swapped, with their types and values; an unknown member is read past.
  PlayerSavingData expected;
  expected.CurrentLevelID = 5;
  expected.HallFirst = true;
  // Three members in the order HallFirst, Extra, CurrentLevelID, with their values 1, 99 and 5 in
  // that order. The decoder has to match by name, and it must step over the four bytes of Extra's
  // 99 or the 5 would be read from the wrong place.
  const std::string swapped = Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(2) + Name("Other") +
                              Byte(5) + Int(1) + Name("PlayerSavingData") + Int(3) + Name("HallFirst") + Name("Extra") +
                              Name("CurrentLevelID") + Byte(0) + Byte(0) + Byte(0) + Byte(1) + Byte(8) + Byte(8) +
                              Int(2) + Byte(1) + Int(99) + Int(5) + Byte(11);
  EXPECT_EQ(DecodePlayerSavingData(swapped), expected);
}

TEST(HubSaveFormat, RefusesOtherClassesAndLengthsThatDoNotFit) {
  const std::string good = ExpectedFile(Sample());
  // Replaces the first occurrence of a pattern in a good file, so a case differs from valid input
  // in one spot. A pattern that is not found makes replace throw, so a stale case cannot pass
  // unnoticed.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // The sizes are chosen to break careless arithmetic. An array of 0x40000000 tags of four bytes
  // is 2^32 bytes, which wraps to 0 in 32 bits. The length ff ff 7f means 2^21 - 1 = 2097151, far
  // more than the file holds. The other class name has the same length as the right one, so the
  // text alone must be compared.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another class", with(Name("PlayerSavingData"), Name("PlayerSavingDatb"))},
      {"a huge member count", with(Int(14), Int(0x7fffffff))},
      {"a negative member count", with(Int(14), Int(-1))},
      {"a huge array", with(Int(20) + Byte(8), Int(0x40000000) + Byte(8))},
      {"a negative array", with(Int(20) + Byte(8), Int(-20) + Byte(8))},
      {"a string longer than the file", with(Name("GameLogic"), Byte(0xff) + Byte(0xff) + Byte(0x7f) + "GameLogic")},
      {"a length of six groups", with(Name("GameLogic"), std::string(5, '\xff') + Byte(1))},
      {"a member of a string type", with(Byte(7) + std::string(5, '\0'), Byte(1) + std::string(5, '\0'))},
      {"a reference to no array", with(Byte(9) + Int(3), Byte(9) + Int(4))},
      {"bytes after the tags but no end", good.substr(0, good.size() - 1) + Byte(0x42)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(DecodePlayerSavingData(bytes)) << what;
}

TEST(HubSaveFormat, EveryCutOrMutatedFileIsReadCleanly) {
  const std::string good = EncodePlayerSavingData(Sample());
  // Stops one short of the full size, so the longest cut lacks nothing but the closing byte and
  // must still be refused.
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(DecodePlayerSavingData(good.substr(0, length))) << length;
  }
  int read = 0;
  for (std::size_t at = 0; at < good.size(); ++at) {
    // Results are counted, not judged one by one: a changed value byte can still give a valid
    // record, while a changed count or type may not. The loop mainly demands that the decoder
    // returns for each input.
    for (const int value : {0x00, 0x01, 0x7f, 0x80, 0xff, good[at] ^ 0x40}) {
      std::string bytes = good;
      bytes[at] = static_cast<char>(value);
      read += DecodePlayerSavingData(bytes).has_value();
    }
  }
  EXPECT_GT(read, 0) << "changed values still read";
}

TEST(PlayerSavingDataTest, ResetsAndLevelStepsKeepWhatTheyShould) {
  PlayerSavingData record = Sample();
  // Sample leaves these two flags false, so they are raised first to make the reset visible.
  record.HallFirst = record.JustFinished = true;
  record.NextLevel();
  EXPECT_EQ(record.CurrentLevelID, 4);
  // The unlock follows the new level, 3 + 1 = 4, whatever it was before; here it was -2.
  EXPECT_EQ(record.UnlockLevelID, 4);
  EXPECT_TRUE(record.LevelChooseListened);
  EXPECT_TRUE(record.FromLevelScene) << "kept";
  EXPECT_EQ(record.TutorialFinishedCounts, 0x01020304) << "kept";
  for (const bool flag : {record.HallFirst, record.DesktopListened, record.DiaryListened, record.ClueListened,
                          record.HallSecond, record.JustFinished, record.LevelFirstAudio, record.LevelSecondAudio}) {
    EXPECT_FALSE(flag);
  }
  EXPECT_EQ(record.ArrayNameTag, std::vector<std::int32_t>(20, -1));

  // The same record is carried through the remaining steps, so their order matters. FinishLevel(0)
  // puts CurrentLevelID one below its argument, at -1, and UnlockLevelID at the argument itself.
  record.FinishLevel(0);
  EXPECT_EQ(record.CurrentLevelID, -1);
  EXPECT_EQ(record.UnlockLevelID, 0);
  EXPECT_TRUE(record.JustFinished && record.LevelFirstAudio && !record.LevelSecondAudio);

  // Here the argument becomes the current level unchanged. JustFinished was raised by the step
  // before, so finding it false proves that this call clears it.
  record.SpecificLevelFinish(2);
  EXPECT_EQ(record.CurrentLevelID, 2);
  EXPECT_TRUE(record.LevelChooseListened && !record.DiaryListened && !record.JustFinished);

  record.LevelChooseFinish();
  EXPECT_TRUE(record.LevelChooseListened && record.FromLevelScene && record.JustFinished);
}

TEST(PlayerSavingDataTest, InitAndCloneBearAShortNameTagArray) {
  PlayerSavingData source = Sample();
  source.ArrayNameTag = std::vector<std::int32_t>{4, 5};
  PlayerSavingData copy;
  // Clone brings the tags to twenty entries and pads with 0, so {4, 5} becomes 4, 5 and eighteen
  // zeros. Init fills with -1 instead. A source with no array gives twenty zeros.
  copy.Clone(&source);
  std::vector<std::int32_t> tags(20, 0);
  tags[0] = 4;
  tags[1] = 5;
  EXPECT_EQ(copy.ArrayNameTag, tags);
  EXPECT_EQ(copy.TutorialFinishedCounts, source.TutorialFinishedCounts);

  source.ArrayNameTag.reset();
  copy.Clone(&source);
  EXPECT_EQ(copy.ArrayNameTag, std::vector<std::int32_t>(20, 0));
  copy.Clone(nullptr);
  EXPECT_EQ(copy.CurrentLevelID, 3) << "no source changes nothing";

  // Init must replace a short array, not just overwrite the entries it has, or one tag would
  // remain instead of twenty.
  source.ArrayNameTag = std::vector<std::int32_t>{4};
  source.Init();
  EXPECT_EQ(source.ArrayNameTag, std::vector<std::int32_t>(20, -1));
}

class HubKeeperTest : public HubTest {
 protected:
  HubKeeperTest() { world.types.Add<engine::Button, engine::Text>(); }

  // Returns before a frame has run, so the record is not loaded yet. The callback is registered
  // this early to catch the ready event, and it copies the file at that moment so tests can tell
  // what was written before it.
  GameSaveAndLoadComponent& SpawnKeeper() {
    engine::SceneObject& object = Spawn(R"([
        {"name": "Keeper", "components": [{"type": "GameSaveAndLoadComponent",
          "ExpRoom": "/Room", "BtnNewGame": "/New", "BtnLoadGame": "/Load"}]},
        {"name": "Room", "active": false, "components": [{"type": "UIExpRoom"}]},
        {"name": "New", "components": [{"type": "Button"}]},
        {"name": "Load", "components": [{"type": "Button"}]},
        {"name": "Exit", "components": [{"type": "UILevelTransitionComponent", "SaveLoadCom": "/Keeper"}]}])");
    auto& keeper = *object.Get<GameSaveAndLoadComponent>();
    keeper.RegisterEvent(engine::Callback<>::Outliving([this] {
      ++ready;
      file_when_ready = engine::ReadFile(HubSavePath());
    }));
    return keeper;
  }
  static engine::Button& ButtonOf(const char* name) {
    // Picks by position, not by name: a name starting with N gives the first button, others the
    // second. This relies on New standing before Load in the scene text.
    return *engine::FindComponents<engine::Button>(engine::Inactive::Include).at(name[0] == 'N' ? 0 : 1);
  }
  // Gives an empty result both when there is no file and when it cannot be decoded.
  std::optional<PlayerSavingData> Stored() const {
    const std::optional<std::string> bytes = engine::ReadFile(HubSavePath());
    return bytes ? DecodePlayerSavingData(*bytes) : std::nullopt;
  }

  int ready = 0;
  std::optional<std::string> file_when_ready;
};

TEST_F(HubKeeperTest, FirstRunHoldsADefaultRecordAndWritesNothing) {
  GameSaveAndLoadComponent& keeper = SpawnKeeper();
  EXPECT_FALSE(keeper.IsSaveDataInit());
  EXPECT_EQ(keeper.GetSavingData(), nullptr);
  // Loading happens in these frames. With no file the keeper still gets a record and fires the
  // ready event once, but the load button stays disabled.
  RunFrames(2);
  ASSERT_TRUE(keeper.IsSaveDataInit());
  EXPECT_EQ(*keeper.GetSavingData(), PlayerSavingData());
  EXPECT_FALSE(ButtonOf("Load").IsInteractable());
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(engine::FileExists(HubSavePath()));

  // The first write comes from NewGame, which also fills the tags, opens the room and hides the
  // keeper's object.
  keeper.NewGame();
  EXPECT_EQ(Stored(), *keeper.GetSavingData());
  EXPECT_EQ(keeper.GetSavingData()->ArrayNameTag, std::vector<std::int32_t>(20, -1));
  EXPECT_TRUE(engine::FindObject("Room")) << "the room opens";
  EXPECT_FALSE(keeper.object().IsActive());
}

TEST_F(HubKeeperTest, ComingBackFromALevelClearsTheMarkAndOpensTheRoomBeforeTheReadyEvent) {
  PlayerSavingData stored;
  // Sets FromLevelScene, the mark that sends the keeper straight to the room at startup.
  stored.LevelChooseFinish();
  stored.CurrentLevelID = 2;
  ASSERT_TRUE(engine::ReplaceFile(HubSavePath(), EncodePlayerSavingData(stored)));

  GameSaveAndLoadComponent& keeper = SpawnKeeper();
  RunFrames(2);
  PlayerSavingData expected = stored;
  expected.FromLevelScene = false;
  // Besides losing the mark, the record comes back with twenty tags of -1, in memory and in the
  // file.
  expected.ArrayNameTag.emplace(20, -1);
  EXPECT_EQ(*keeper.GetSavingData(), expected);
  EXPECT_EQ(Stored(), expected);
  ASSERT_TRUE(file_when_ready);
  EXPECT_FALSE(DecodePlayerSavingData(*file_when_ready)->FromLevelScene) << "written before the ready event";
  EXPECT_TRUE(engine::FindObject("Room"));
  EXPECT_FALSE(engine::FindObject("New"));
  EXPECT_FALSE(engine::FindObject("Load"));
  // The button is hidden but still enabled, since the file could be read; ButtonOf finds it
  // because it includes inactive objects.
  EXPECT_TRUE(ButtonOf("Load").IsInteractable());
}

TEST_F(HubKeeperTest, AnUnreadableFileIsReportedTreatedAsNoneAndKeptBeforeItIsReplaced) {
  const std::string whole = EncodePlayerSavingData(Sample());
  // One cut is in the middle, the other drops just the closing byte.
  for (const std::size_t length : {whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(length);
    const std::string cut = whole.substr(0, length);
    ASSERT_TRUE(engine::ReplaceFile(HubSavePath(), cut));
    // The backup and the ready count would carry over from the round before, so both are cleared
    // to make the checks below speak for this round.
    engine::RemoveFile(HubSavePath() + ".broken");
    ready = 0;

    GameSaveAndLoadComponent& keeper = SpawnKeeper();
    RunFrames(2);
    EXPECT_GT(Logged("cannot be read"), 0);
    EXPECT_EQ(*keeper.GetSavingData(), PlayerSavingData());
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(ButtonOf("Load").IsInteractable());
    EXPECT_EQ(engine::ReadFile(HubSavePath()), cut) << "left alone until a write";

    keeper.LoadGameFunction();
    EXPECT_EQ(*keeper.GetSavingData(), PlayerSavingData()) << "still the held record";
    // This is the first write after the failed load, and the damaged bytes must be moved aside
    // before it replaces them.
    keeper.NewGame();
    EXPECT_EQ(Stored()->ArrayNameTag, std::vector<std::int32_t>(20, -1));
    EXPECT_EQ(engine::ReadFile(HubSavePath() + ".broken"), cut) << "the player's bytes are kept";
    // Objects are gathered first and destroyed after the walk. The name test keeps the cleanup to
    // the roots that SpawnKeeper made.
    std::vector<engine::SceneObject*> spawned;
    for (engine::SceneObject* object : engine::AllObjects(engine::Inactive::Include)) {
      for (const char* name : {"Keeper", "Room", "New", "Load", "Exit"}) {
        if (!object->Parent() && object->name == name) spawned.push_back(object);
      }
    }
    for (engine::SceneObject* object : spawned) engine::DestroyNow(object);
  }
}

TEST_F(HubKeeperTest, LevelExitsMarkTheRecordAndWriteIt) {
  GameSaveAndLoadComponent& keeper = SpawnKeeper();
  UILevelTransitionComponent& transition = *engine::FindObject("Exit")->Get<UILevelTransitionComponent>();
  RunFrames(2);
  // The expected record starts from a fresh one, so the comparison below also requires the exit to
  // drop this flag.
  keeper.GetSavingData()->DiaryListened = true;

  transition.SaveSceneForLevelID(3);
  PlayerSavingData expected;
  expected.LevelChooseFinish();
  expected.CurrentLevelID = 3;
  EXPECT_EQ(Stored(), expected);
  const std::string first = *engine::ReadFile(HubSavePath());
  transition.SaveScene();
  EXPECT_EQ(engine::ReadFile(HubSavePath()), first) << "the same content a second time";

  transition.Audio01Finish();
  transition.Audio02Finish();
  EXPECT_TRUE(Stored()->LevelFirstAudio && Stored()->LevelSecondAudio);

  // With no keeper these calls have nothing to mark or write. There is no expectation: reaching
  // the end of the test is the check.
  transition.SaveLoadCom = nullptr;
  transition.Audio01Finish();
  transition.finishScene();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using testing_support::HubTest;

class CaptureTest : public HubTest {
 protected:
  CaptureTest() { world.types.Add<engine::Canvas>(); }
};

TEST_F(CaptureTest, ThePictureIsLoggedOnlyOnceWrittenAndStaysSubscribedThroughADisable) {
  engine::SceneObject& shot = Spawn(R"([{"name": "Shot", "components": [{"type": "CanvasScreenShot"},
      {"type": "CaptureCanvas", "canvasToSreenShot": "/Panel", "StrScreenShotFileName": "capture"}]},
      {"name": "Panel", "components": [{"type": "Canvas"}]}])");
  RunFrames();
  // The subscription has to outlast the switch off and must not be made twice when switched on; a
  // single log line for the next picture shows both.
  shot.SetActive(false);
  shot.SetActive(true);
  CanvasScreenShot::OnPictureTaken()("picture bytes");
  EXPECT_EQ(engine::ReadFile(DataFile("capture.png")), "picture bytes");
  EXPECT_EQ(Logged("has been saved"), 1);

  // A folder in the picture's place cannot be replaced.
  engine::RemoveFile(DataFile("capture.png"));
  // The file has to be removed first, since a folder cannot be created where a file stands. The
  // write then fails, and the failure is logged in place of the success line.
  ASSERT_TRUE(engine::CreateFolders(DataFile("capture.png")));
  CanvasScreenShot::OnPictureTaken()("more bytes");
  EXPECT_EQ(Logged("has been saved"), 1);
  EXPECT_EQ(Logged("could not be saved"), 1);

  // The event is static and outlives the object, so the component has to leave it on destruction.
  // The folder still blocks the path, and a leftover subscriber would raise the failure count to
  // 2.
  engine::DestroyNow(&shot);
  CanvasScreenShot::OnPictureTaken()("after");
  EXPECT_EQ(Logged("could not be saved"), 1) << "unsubscribed with its object";
}

}  // namespace
}  // namespace game
