/*
 * Checks the hub's desk by spawning small scenes from JSON over a player record that was written
 * to disk beforehand. The fixtures share one order of work: write the encoded record under the
 * scratch directory, spawn the objects, run two frames, and only then act on the components. The
 * tests then play logs, click or close pages, and compare the outcome with two states: the live
 * record in the keeper and the file decoded afresh. These two may differ between writes, so which
 * one a check reads matters. The logs come first, then the camera selector, then the diary and its
 * book.
 */
#include "engine/core/files.h"
#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/register.h"
#include "game/hub/desk/desk_components.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/desk/mouse_select_zoom_in.h"
#include "game/hub/desk/scene_3d_sound_component.h"
#include "game/hub/desk/ui_3d_level_choose.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/register.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/hub_save_format.h"
#include "support/world_screen.h"
#include "support/world_sound.h"

namespace game {
namespace {

using namespace testing_support;

/// The desk's log player beside a keeper, on the test sounds: "Play_ProbeShort" lasts half a second and
/// "Play_ProbeHum" never ends.
class HubLogTest : public SoundTest {
 protected:
  // The JSON below names components by type, so each type has to be registered before a Spawn
  // mentions it. Text is added by hand for the line that shows the tips.
  HubLogTest() {
    RegisterHubTypes(world.types);
    world.types.Add<engine::Text>();
  }

  // The record is written here before the keeper exists and read back from here after a test, so
  // the path has to be the one the keeper itself uses.
  std::string HubSavePath() const { return scratch.path + "/data/Quietorium/playerInfo.data"; }

  // Stores the record, spawns the keeper and the log player, and returns the player. The closing
  // log is level 1's second audio: it fills {0}, while the doubled braces come out of the
  // formatting as single JSON braces. A test picks the short probe for a log that ends by itself,
  // or the humming one for a log that has to be stopped.
  Scene3DSoundComponent& Open(const PlayerSavingData& stored, const char* closing_log) {
    EXPECT_TRUE(engine::ReplaceFile(HubSavePath(), EncodePlayerSavingData(stored)));
    Spawn(fmt::format(R"([
      {{"name": "Keeper", "components": [{{"type": "GameSaveAndLoadComponent"}}]}},
      {{"name": "Logs", "components": [{{"type": "Scene3DSoundComponent", "DelayPlaySound": 0.5,
        "LstLevelAsideDataCHN": [
          {{"LevelID": 1, "Audio01": "Play_ProbeShort", "Audio02": "{0}"}},
          {{"LevelID": 2, "Audio01": "Play_ProbeHum", "Audio02": "Play_ProbeShort"}}]}}]}}])",
                      closing_log));
    // The frames come before the lookups so that the log player has already acted on the stored
    // record: a closing log is playing by the time this returns.
    RunFrames(2);
    keeper = engine::FindComponent<GameSaveAndLoadComponent>();
    return *engine::FindComponent<Scene3DSoundComponent>();
  }
  // Decodes the file and not the keeper's memory, so it shows only what was really written. Both
  // dereferences are unchecked and need a file that exists and decodes.
  PlayerSavingData Stored() const { return *DecodePlayerSavingData(*engine::ReadFile(HubSavePath())); }

  // A record straight after level 1 with its first log already heard, which leaves the second log
  // as the closing one. Current and unlocked level are both 1, so a move onward shows as 2 in
  // each.
  static PlayerSavingData JustFinishedLevel1() {
    PlayerSavingData record;
    record.CurrentLevelID = record.UnlockLevelID = 1;
    record.JustFinished = record.LevelFirstAudio = true;
    return record;
  }

  GameSaveAndLoadComponent* keeper = nullptr;
};

TEST_F(HubLogTest, TheClosingLogMovesTheHubOnWhenItEnds) {
  // DelayPlaySound is 0.5, yet the log plays right after the two opening frames: the delay holds
  // for requested logs and not for the closing one.
  Scene3DSoundComponent& logs = Open(JustFinishedLevel1(), "Play_ProbeShort");
  EXPECT_TRUE(logs.IsStillPlaying()) << "at once, without the delay";
  EXPECT_EQ(logs.GetReplayAudioExtraInf().level, 1);
  // One second outlasts the half-second probe, so the end of the log has been handled and the
  // record written before the file is read.
  RunSeconds(1);
  EXPECT_FALSE(logs.IsStillPlaying());
  const PlayerSavingData stored = Stored();
  EXPECT_EQ(stored.CurrentLevelID, 2);
  EXPECT_EQ(stored.UnlockLevelID, 2);
  EXPECT_TRUE(stored.LevelChooseListened);
  EXPECT_FALSE(stored.JustFinished || stored.LevelFirstAudio || stored.LevelSecondAudio);
}

// The humming probe never ends, so only switching the object off can stop the log. The stop has to
// move the level from 1 to 2 without also counting as the end of a log of level 2, which would set
// that level's first flag.
TEST_F(HubLogTest, LeavingDuringTheClosingLogStillMovesOnAndMarksNothingOfTheNextLevel) {
  Scene3DSoundComponent& logs = Open(JustFinishedLevel1(), "Play_ProbeHum");
  RunSeconds(0.5);
  ASSERT_TRUE(logs.IsStillPlaying());
  logs.object().SetActive(false);
  RunSeconds(1);
  const PlayerSavingData stored = Stored();
  EXPECT_EQ(stored.CurrentLevelID, 2);
  EXPECT_FALSE(stored.LevelFirstAudio) << "the stopped log's end is not the next level's";
  EXPECT_FALSE(stored.LevelSecondAudio);
  // Memory and file must agree here, so the move onward was written and not just made in the live
  // record.
  EXPECT_EQ(*keeper->GetSavingData(), stored);
}

TEST_F(HubLogTest, RequestsWaitTheirDelayAndALaterOneReplacesAWaitingOne) {
  PlayerSavingData record;
  record.CurrentLevelID = 2;
  Scene3DSoundComponent& logs = Open(record, "Play_ProbeShort");
  logs.StartLevelSound(1, true, false, false);
  RunSeconds(0.2);
  logs.StartLevelSound(2, true, true, false);  // audio button 5: level 2's second log
  RunSeconds(0.2);
  EXPECT_FALSE(logs.m_bStillPlaying) << "still waiting";
  RunSeconds(0.2);
  EXPECT_TRUE(logs.m_bStillPlaying) << "the first delay plays the later request";
  // The request for level 1 must be gone entirely: level and flags all come from the later call.
  const Scene3DSoundComponent::ExtraInfo playing = logs.GetReplayAudioExtraInf();
  EXPECT_EQ(playing.level, 2);
  EXPECT_TRUE(playing.first && playing.second);
  RunSeconds(1);
  // Level 2's second log was the one played, yet its end sets the first flag and leaves the second
  // one clear.
  EXPECT_TRUE(keeper->GetSavingData()->LevelFirstAudio) << "a replay ends with the first flag set";
  EXPECT_FALSE(keeper->GetSavingData()->LevelSecondAudio);
}

// A level without tips must not start the turning, since there is nothing to spread over the
// sound. Level 4 has the empty list and level 3 has four tips.
TEST_F(HubLogTest, TipsTurnEvenlyOverTheLogAndAnEmptyListStartsNone) {
  auto& tips = *Spawn(R"({"name": "Tips", "components": [{"type": "UILevelChooseLoadingComponent",
      "TextOfLoadingTips": "/Tips/Line", "LstLevelTipsInfo": [
        {"LevelID": 3, "LstOfLevelTag": ["a", "b", "c", "d"]}, {"LevelID": 4, "LstOfLevelTag": []}]}],
      "children": [{"name": "Line", "components": [{"type": "Text"}]}]})")
                    .Get<UILevelChooseLoadingComponent>();
  tips.SetLevelID(4);
  tips.SetPlaySoundDuration(7000);
  EXPECT_FALSE(tips.m_bUpdate);

  tips.SetLevelID(3);
  // The duration is in milliseconds. For 7000 and four tips each tip stands for 2 seconds, not the
  // plain quotient of 1.75.
  tips.SetPlaySoundDuration(7000);
  EXPECT_FLOAT_EQ(tips.m_fAverageRefreshTipDuration, 2);
  // The index reads 1 as soon as the sound is set, not 0, and grows by one with each turn.
  EXPECT_EQ(tips.m_nCurrentLevelTipsIndex, 1);
  RunSeconds(2.1);
  EXPECT_EQ(tips.m_nCurrentLevelTipsIndex, 2);
  // This brings the time to 6.2 s, past the turns at 2, 4 and 6 seconds. Three turns are enough to
  // go through four tips, so the updating is over by then.
  RunSeconds(4.1);
  EXPECT_FALSE(tips.m_bUpdate);
  // Level 3 is still set and has tips, so it is the zero duration alone that keeps the turning
  // from starting.
  tips.SetPlaySoundDuration(0);
  EXPECT_FALSE(tips.m_bUpdate);
}

// The panel lists its buttons flat, two for each level: the first log's button, then the second's.
// A log's button is therefore at twice the level, plus one for a second log: level 1 gives 2 for
// First1 and 3 for Second1.
TEST_F(HubLogTest, APlayingLogMarksItsOwnAudioButtonAndAClosingLogWithoutTheFirstFlagNone) {
  world.types.Add<engine::Button>();
  Spawn(R"([{"name": "Panel", "components": [{"type": "UI3DLevelChooseWaveVersion",
      "LstAudioButtons": ["/First0", "/Second0", "/First1", "/Second1"]}]},
    {"name": "First0", "components": [{"type": "Button"}, {"type": "UILevelChooseAudioButton"}]},
    {"name": "Second0", "components": [{"type": "Button"}, {"type": "UILevelChooseAudioButton"}]},
    {"name": "First1", "components": [{"type": "Button"}, {"type": "UILevelChooseAudioButton"}]},
    {"name": "Second1", "components": [{"type": "Button"}, {"type": "UILevelChooseAudioButton"}]}])");
  auto& panel = *engine::FindComponent<UI3DLevelChooseWaveVersion>();
  PlayerSavingData record = JustFinishedLevel1();
  // With this flag cleared the closing log still plays, but as a second log without the first, a
  // combination that belongs to no button.
  record.LevelFirstAudio = false;
  Scene3DSoundComponent& logs = Open(record, "Play_ProbeShort");
  ASSERT_TRUE(logs.IsStillPlaying());
  EXPECT_EQ(panel.m_btnActivate.Get(), nullptr) << "a second log alone marks no button";
  RunSeconds(1);
  ASSERT_FALSE(logs.IsStillPlaying());

  logs.StartLevelSound(1, true, true, false);
  // The 0.6 s lie after the 0.5 s delay and before the probe's end at about 1 s, so the mark is
  // read while the log is playing.
  RunSeconds(0.6);
  EXPECT_EQ(panel.m_btnActivate.Get(), engine::FindObject("Second1")->Get<UILevelChooseAudioButton>());
  // Lets the second log run out, so that the next request starts from silence.
  RunSeconds(1);
  logs.StartLevelSound(1, true, false, false);
  RunSeconds(0.6);
  EXPECT_EQ(panel.m_btnActivate.Get(), engine::FindObject("First1")->Get<UILevelChooseAudioButton>());
}

// Fractions are cut, not rounded: 61.9 shows 01:01. Negative times show as zero, and full hours
// drop out, so 3661 seconds also show 01:01.
TEST(HubLogTime, ShowsWholeSecondsWithinAnHour) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{3.5f, "00:03"}, {0, "00:00"}, {-4, "00:00"}, {61.9f, "01:01"}, {3661, "01:01"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatLogTime(seconds), shown) << seconds;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The desk's camera selector over one target and the computer, on a real off-screen screen.
class DeskSelectorTest : public testing_support::ScreenTest {
 protected:
  // The desk scene mixes components of both sets, so both are registered before the first Spawn.
  DeskSelectorTest() {
    RegisterFrameworkTypes(world.types);
    RegisterHubTypes(world.types);
  }

  // The ASSERT can stand here because the function returns void, but it leaves only this function
  // and not the calling test. The Eye is at the origin and the Computer's View at z = 6 - 2 = 4,
  // which is where a finished flight ends. The Part stands far to the side at x = 40, and its
  // attach time of 100 outlasts a test.
  void Open(const PlayerSavingData& stored, bool part_attaching) {
    ASSERT_TRUE(engine::ReplaceFile(scratch.path + "/data/Quietorium/playerInfo.data", EncodePlayerSavingData(stored)));
    Spawn(R"([
      {"name": "Keeper", "components": [{"type": "GameSaveAndLoadComponent"}]},
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "MouseSelectZoomIn", "MainCameraAssigned": "/Eye", "LerpForwardPos": 1, "turnForwardSpeed": 1,
         "LerpBackPos": 1, "turnBackSpeed": 1, "DistanceForCasting": 50}]},
      {"name": "Desk", "components": [{"type": "MainScene3DComponent", "ComputerTarget": "/Computer"}]},
      {"name": "Computer", "position": [0, 0, 6], "components": [{"type": "BoxCollider", "size": [2, 2, 1]},
        {"type": "CameraTargetPos", "TargetPosition": "/Computer/View"}], "children": [
        {"name": "View", "position": [0, 0, -2]}]},
      {"name": "Wall", "components": [{"type": "EvidenceGroupComponent", "LstEvidencePart": ["/Part"]}]},
      {"name": "Part", "position": [40, 0, 0], "components": [{"type": "EvidencePartComponent",
        "LstAttachTime": [{"AttachTime": 100}]}]}])");
    RunFrames(2);
    selector = engine::FindComponent<MouseSelectZoomIn>();
    // Attaching begins only after the opening frames, so a test that asks for it starts with the
    // part in the middle of its attachment.
    if (part_attaching) engine::FindComponent<EvidencePartComponent>()->StartAttaching();
  }
  // The selector sits on the camera's own object, so its position is the camera's.
  engine::Vec3 Eye() const { return selector->object().Position(); }
  // Runs two frames so that the tap is taken in and the camera has moved before the caller
  // measures.
  static void RightClick() {
    engine::InputFeed::Tap(engine::MouseButton::Right);
    testing_support::RunFrames(2);
  }

  MouseSelectZoomIn* selector = nullptr;
};

TEST_F(DeskSelectorTest, AClickFliesToTheTargetAndARightClickBringsItHomeUnvisited) {
  Open(PlayerSavingData(), false);
  // The click meets the Computer's box straight ahead of the camera. With the speeds and lerp
  // values all at 1, the flight is over within the frames run here.
  Click({960, 540});
  RunFrames();
  EXPECT_NEAR(glm::distance(Eye(), engine::Vec3(0, 0, 4)), 0, 0.01);
  // The target is kept in a local because it is checked again after the camera has gone home, when
  // the visit is over.
  CameraTargetPos* computer = selector->CurrentTarget();
  ASSERT_TRUE(computer);
  EXPECT_FALSE(computer->IsInitActionIndex());

  RightClick();
  EXPECT_NEAR(glm::length(Eye()), 0, 0.01);
  EXPECT_TRUE(computer->IsInitActionIndex());
}

// DiaryListened stays set through both clicks, so the attaching part is the only thing that
// differs between the refused click and the accepted one.
TEST_F(DeskSelectorTest, TheComputerIsRefusedWhileTheNewestPartAttaches) {
  PlayerSavingData stored;
  stored.DiaryListened = true;
  Open(stored, true);
  Click({960, 540});
  RunFrames();
  EXPECT_NEAR(glm::length(Eye()), 0, 0.01) << "refused";

  // Clearing the flag by hand spares the test the 100 seconds of attaching.
  engine::FindComponent<EvidencePartComponent>()->m_bAttach = false;
  Click({960, 540});
  RunFrames();
  EXPECT_NEAR(glm::distance(Eye(), engine::Vec3(0, 0, 4)), 0, 0.01);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// One visit to the desk: the stored record, what opens, and what holds after closing. The rows
// below fill it by position, so a new or moved field means changing every row.
struct DeskDiaryCase {
  // Becomes the end of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  const char* name;
  // Stored as both the current and the unlocked level. Counted from 0: 0 is the harbour, 1 the
  // printshop.
  int level;
  bool just_finished, listened;
  /// The closing log ends, and the desk moves on to the next level, while the diary is open.
  bool moves_on_while_open;
  /// What the desk's diary step opens: the diary, or else the book's page.
  bool diary;
  // Compared only when the book opens; rows that open the diary leave it empty.
  const char* date;
  // After it is closed:
  int unlocked;
  // Whether the live record counts the diary as heard, and whether Part0, the harbour's part, is
  // waiting to be attached.
  bool heard, pinned;
};

/// The desk's canvas beside a hidden diary, the book's page and a wall of two parts, over a stored record.
class DeskDiaryTest : public testing_support::ScreenTest, public testing::WithParamInterface<DeskDiaryCase> {
 protected:
  DeskDiaryTest() {
    RegisterFrameworkTypes(world.types);
    RegisterHubTypes(world.types);
    world.types.Add<engine::Text>();
  }

  // Diary and Book start inactive, so one found active later was opened by the desk. Part1 starts
  // inactive as well, which lets a test see an unlock switch it on.
  void Open(const PlayerSavingData& stored) {
    ASSERT_TRUE(engine::ReplaceFile(SavePath(), EncodePlayerSavingData(stored)));
    Spawn(R"([
      {"name": "Keeper", "components": [{"type": "GameSaveAndLoadComponent"}]},
      {"name": "Canvas", "components": [{"type": "Canvas3DSceneComponent"}]},
      {"name": "Diary", "active": false, "components": [{"type": "UIDiaryComponent",
        "LstDiaryInfo": [{"KeyDiaryTitle": "Harbour", "KeyDiaryLeftContent": ""}]}]},
      {"name": "Book", "active": false, "components": [{"type": "DiaryBookPage", "TxtDate": "/Date",
        "KeyEmptyDate": "Empty", "LstPages": [{"KeyDiaryTitle": "Harbour", "KeyDiaryLeftContent": ""},
                                              {"KeyDiaryTitle": "Printshop", "KeyDiaryLeftContent": ""}]}]},
      {"name": "Date", "components": [{"type": "Text"}]},
      {"name": "Wall", "components": [{"type": "EvidenceGroupComponent", "LstEvidencePart": ["/Part0", "/Part1"]}]},
      {"name": "Part0", "components": [{"type": "EvidencePartComponent", "LstAttachTime": [{"AttachTime": 100}]}]},
      {"name": "Part1", "active": false, "components": [{"type": "EvidencePartComponent",
        "GroupIndexOfEvidence": 1, "LstAttachTime": [{"AttachTime": 100}]}]}])");
    RunFrames(2);
  }
  std::string SavePath() const { return scratch.path + "/data/Quietorium/playerInfo.data"; }
  static EvidencePartComponent* Part(int i) {
    return engine::FindObject(fmt::format("/Part{}", i))->Get<EvidencePartComponent>();
  }
};

TEST_F(DeskDiaryTest, EveryClosingMarksTheDiaryHeardAndTheFirstUnlocksTheNextLevelWhateverWasPlayed) {
  // On the printshop's level, not just played: the first closing still unlocks the ferry and pins the printshop's part.
  PlayerSavingData stored;
  stored.CurrentLevelID = stored.UnlockLevelID = 1;
  Open(stored);
  // The diary's object is inactive until it is opened, so a lookup that skips inactive objects
  // would not find it.
  auto* diary = engine::FindComponent<UIDiaryComponent>(engine::Inactive::Include);
  diary->OpenDiary();
  RunFrames();
  diary->CloseDiary(false);
  RunFrames();
  PlayerSavingData* record = HubRecord(FindHubKeeper());
  EXPECT_TRUE(record->DiaryListened);
  EXPECT_EQ(record->UnlockLevelID, 2);
  EXPECT_TRUE(Part(1)->object().IsActiveSelf());
  EXPECT_TRUE(Part(1)->NeedAttach());
  EXPECT_FALSE(Part(0)->NeedAttach());
  // The closing writes the heard flag before it raises the unlocked level, so the file still has 1
  // while the live record already has 2.
  const PlayerSavingData written = *DecodePlayerSavingData(*engine::ReadFile(SavePath()));
  EXPECT_TRUE(written.DiaryListened);
  EXPECT_EQ(written.UnlockLevelID, 1) << "the unlock waits for the next write";

  // A second closing on the same level writes again and unlocks nothing more.
  record->CurrentLevelID = 3;
  // Emptying the file makes the last check prove a fresh write, since the content of the earlier
  // one is gone.
  ASSERT_TRUE(engine::ReplaceFile(SavePath(), ""));
  diary->OpenDiary();
  RunFrames();
  diary->CloseDiary(false);
  EXPECT_EQ(record->UnlockLevelID, 2);
  EXPECT_EQ(DecodePlayerSavingData(*engine::ReadFile(SavePath()))->UnlockLevelID, 2);
}

TEST_P(DeskDiaryTest, TheDeskOpensTheDiaryOnlyForTheFirstReadingOfTheLevelJustPlayedAndElseTheBooksPage) {
  const DeskDiaryCase& c = GetParam();
  PlayerSavingData stored;
  // With both levels equal, any rise of the unlocked level comes from closing the diary.
  stored.CurrentLevelID = stored.UnlockLevelID = c.level;
  stored.JustFinished = c.just_finished;
  stored.DiaryListened = c.listened;
  Open(stored);
  engine::FindComponent<Canvas3DSceneComponent>()->OpenDiaryBookUI();
  RunFrames();
  auto* diary = engine::FindComponent<UIDiaryComponent>(engine::Inactive::Include);
  auto* book = engine::FindComponent<DiaryBookPage>(engine::Inactive::Include);
  ASSERT_TRUE(diary && book);
  EXPECT_EQ(diary->object().IsActiveSelf(), c.diary);
  EXPECT_EQ(book->object().IsActiveSelf(), !c.diary);
  PlayerSavingData* record = HubRecord(FindHubKeeper());
  ASSERT_TRUE(record);
  // Moves the live record on between opening and closing, as the end of a closing log would do.
  if (c.moves_on_while_open) record->NextLevel();
  if (c.diary) {
    // The two pages close by different ways: the diary by a call, the book by a right click that
    // it has to take from the input.
    diary->CloseDiary(false);
  } else {
    EXPECT_EQ(engine::FindObject("/Date")->Get<engine::Text>()->GetText(), c.date);
    engine::InputFeed::Tap(engine::MouseButton::Right);
    RunFrames();
  }
  RunFrames();
  EXPECT_FALSE(diary->object().IsActiveSelf());
  EXPECT_FALSE(book->object().IsActiveSelf());
  EXPECT_EQ(record->UnlockLevelID, c.unlocked);
  EXPECT_EQ(record->DiaryListened, c.heard);
  EXPECT_EQ(Part(0)->NeedAttach(), c.pinned);
}

// The book's page follows from the level: its own page if it was just played, otherwise the one
// before. Level 0 just played gives Harbour, level 1 not just played gives Harbour too, and level
// 0 not just played has no page before it and shows Empty. In BackFromALevel the first closing
// raises the unlocked level from 0 to 1 and pins Part0; in MovedOnWhileOpen the level is already 1
// at closing, so the unlock goes to 2 and Part0 stays unpinned.
INSTANTIATE_TEST_SUITE_P(
    Visits, DeskDiaryTest,
    testing::Values(
        // Before the first level the book shows its empty page, and nothing unlocks.
        DeskDiaryCase{"FirstVisit", 0, false, false, false, false, "Empty", 0, false, false},
        DeskDiaryCase{"BackFromALevel", 0, true, false, false, true, "", 1, true, true},
        DeskDiaryCase{"AlreadyHeard", 0, true, true, false, false, "Harbour", 0, true, false},
        // The harbour's page, read again on the printshop's level, leaves the printshop's diary unheard.
        DeskDiaryCase{"AnEarlierLevel", 1, false, false, false, false, "Harbour", 1, false, false},
        // The diary's rule: a first closing after the hub moved on unlocks beyond the new level. The desk's closing
        // log waits for the diary, so that a player never meets this.
        DeskDiaryCase{"MovedOnWhileOpen", 0, true, false, true, true, "", 2, true, false}),
    [](const testing::TestParamInfo<DeskDiaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
