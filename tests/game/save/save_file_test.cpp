/*
 * Checks how the save is written, read back and protected, mostly by putting a text at the save's
 * path, starting the manager and comparing its record and the file afterwards. Each StartSave acts
 * as a new launch, so a second call reads what the earlier one left. A text that does not decode
 * is set aside and replaced by a new game, while something that cannot be read is left in place
 * and the run stays unsaved. The expected file is put together here member by member, so the order
 * of the members is checked too.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/core/files.h"
#include "support/game_save_fixture.h"

namespace {

using game::KestrumGameSaveData;
using testing_support::Logged;
using testing_support::SaveTest;

// A record as it stands before play, with ten empty answers and twenty names at -1. The doubled
// braces are how fmt writes a single one.
std::string Level(int id) {
  return fmt::format(
      R"({{"LevelID":{},"IsLevelFrontFinished":false,"IsLevelFinished":false,"IsLevelEstimationFinished":false,)"
      R"("AnswerInfo":["","","","","","","","","",""],)"
      R"("ActorInfo":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"WrongResultCnt":0,)"
      R"("TestSerial":false}})",
      id);
}

// A chapter set's entry has two level records, 0 and 1, so any other DLC level has no record.
std::string DlcEntry(std::uint32_t id) {
  return fmt::format(R"({{"IsDlcFinished":false,"DLCID":{},"LstDlcLevelData":[{},{}],"CurrentFlowStatusLogicIndex":0,)"
                     R"("NeedShowDlcMovieSkip":false,"DlcSpecificLevelID":0}})",
                     id, Level(0), Level(1));
}

/// The file of a new game, member by member as it is laid out.
std::string NewGameFile(bool with_dlc_entries) {
  std::string levels;
  // The base game has six records, 0 to 5, which makes 6 the first level number out of range.
  for (int id = 0; id < 6; ++id) levels += (id ? "," : "") + Level(id);
  // The entries for sets 7 and 9 belong to a start with the default GlobalManager. The tests that
  // pass 0 to AddGlobalManager expect an empty list.
  const std::string entries = with_dlc_entries ? DlcEntry(7) + "," + DlcEntry(9) : "";
  return R"({"IsPlayerFirstSetting":true,"Language":0,"Controller":0,"SoundVolumn":0.5,"SoundDTS":true,)"
         R"("testSerialize":0.0,"CurrentLevelID":0,"IsGameFinished":false,"OpenLevelChoose":false,)"
         R"("IsGuideFinished":false,"ArrayLevelSave":[)" +
         levels +
         R"(],"ArrayAllLevelAllRooms":["none","none","none","none","none"],"TutorialFinishedCounts":0,)"
         R"("NeedShowMovieSkip":false,"NeedShowDlcMovieSkip":false,"testLst":[],"DLCTotalInfoIns":{)"
         R"("FreeDlc_PlayForceTimeLine":false,"FreeDlc_IsForceTimeLineFinish":false,"FreeDlc_Level2nd":false,)"
         R"("FreeDlc_Lv2ndVideoOver":false,"LstDlcData":[)" +
         entries +
         R"(],"FreeDlc_Answer1":"","FreeDlc_Answer2":"","FreeDlc_Answer3":"","SecondDlc_Answer1":"",)"
         R"("SecondDlc_Answer2":"","SecondDlc_Answer3":"","DlcLevelID":0}})";
}

TEST_F(SaveTest, FirstRunWritesTheNewGameAndASecondRunReadsItBack) {
  // Has to exist before the save starts, because the start adds the chapter sets' entries.
  AddGlobalManager();
  StartSave();
  EXPECT_EQ(ReadSave(), NewGameFile(true));
  EXPECT_TRUE(save->IsGameSaveDataInitSuccess());

  // These changes reach the file without a separate save call, so the text read below already
  // holds all five.
  save->ChangeLanguage(game::LanguageTag::LocalizationLanguageTag_EN);
  save->SelectLevel(2);
  save->SetAnswerInfo(1, "0110");
  save->GameSaveManagerSaveActorInfo(3, 5);
  save->UpdateSecondDlcAnswer1("05-1");
  const std::string written = ReadSave();

  StartSave();
  const KestrumGameSaveData& read = *save->GetSaveData();
  EXPECT_EQ(read.Language, 1);
  EXPECT_EQ(save->GetCurrentLevelID(), 2);
  EXPECT_EQ(save->CurrentLevel()->AnswerInfo[1], "0110");
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[3], 5);
  EXPECT_EQ(save->GetSecondDlcAnswer1(), "05-1");
  EXPECT_EQ(ReadSave(), written) << "reading a whole save writes nothing";
}

TEST_F(SaveTest, AnEmptyFileGivesTheDefaultsAndIsNotWritten) {
  WriteSave("");
  StartSave();
  // An empty file is not treated as a first run: no level is current here, while a new game's file
  // has level 0.
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, -1);
  EXPECT_TRUE(save->GetSaveData()->IsPlayerFirstSetting);
  EXPECT_EQ(ReadSave(), "");
}

// Each damaged save is kept under a name of its own, so that a second damage never writes over the first one's copy.
TEST_F(SaveTest, AnInvalidSaveIsKeptAsBrokenAndANewGameWrittenOverIt) {
  // A hundred thousand nested arrays are well-formed JSON, but a parser that calls itself for each
  // bracket could run out of stack on them.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Some of these are cut short or malformed. Others, such as [1,2] and the bare string, are valid
  // JSON but not the object that a save has to be.
  const std::vector<std::string> damaged = {"{\"Language\":1", "[1,2]", "\"text\"", "nul", "\xEF\xBB\xBF{]", deep};
  const auto copy = [&](std::size_t index) {
    // The first copy has no number and the second ends in .broken.2, so the number is the index
    // plus one.
    return SavePath() + (index == 0 ? ".broken" : ".broken." + std::to_string(index + 1));
  };
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    SCOPED_TRACE(damaged[index].substr(0, 20));
    // A new manager for each round, removed at its end, so the flag checked below comes from this
    // round's damage and not from an earlier one.
    game::GlobalManager& global = AddGlobalManager(0);
    WriteSave(damaged[index]);
    StartSave();
    EXPECT_EQ(engine::ReadFile(copy(index)), damaged[index]);
    EXPECT_EQ(Logged("the damaged save is kept as " + copy(index)), 1);
    EXPECT_EQ(ReadSave(), NewGameFile(false));
    EXPECT_TRUE(global.SaveDataBroken);
    engine::DestroyNow(&global.object());
  }
  // Checked again after the last round, since a later copy could have replaced an earlier one.
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_EQ(engine::ReadFile(copy(index)), damaged[index]) << "the copy of damage " << index << " is still whole";
  }
}

// A save too large to read is as damaged as one that does not decode: it is kept whole, and the run's progress saved.
TEST_F(SaveTest, ASaveOverTheBoundIsKeptWholeAndTheRunsProgressSaved) {
  game::GlobalManager& global = AddGlobalManager(0);
  // Spaces are allowed between JSON members, so the text itself is valid and only its size counts
  // against it. The padding alone fills the whole limit and the members go beyond it.
  const std::string big = std::string("{\"CurrentLevelID\":2,") + std::string(engine::kMostPlayerFileBytes, ' ') + "}";
  WriteSave(big);
  StartSave();
  EXPECT_TRUE(global.SaveDataBroken);
  // The two flags differ in what follows: after broken the run may write its save, after
  // unreadable it may not.
  EXPECT_FALSE(global.SaveDataUnreadable);
  // The copy is as large as the refused save, so reading it back needs the wider bound.
  EXPECT_EQ(engine::ReadFile(SavePath() + ".broken", engine::kMostFileBytes), big);
  save->SelectLevel(1);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("CurrentLevelID":1,)")) << "what is played is saved";
}

TEST_F(SaveTest, ASaveCutAnywhereStartsCleanly) {
  StartSave();
  save->SelectLevel(3);
  save->SetAnswerInfo(0, "7");
  save->UpdateFreeDlcAnswer2("03");
  const std::string whole = ReadSave();
  // Runs from the empty file up to one byte short of the whole, so every text is a true prefix of
  // a valid save.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    WriteSave(whole.substr(0, length));
    StartSave();
    ASSERT_NE(save->GetSaveData(), nullptr);
    // A level can be selected after any cut, which shows that the record is usable and not merely
    // present.
    save->SelectLevel(1);
    ASSERT_EQ(save->GetCurrentLevelID(), 1) << "cut at " << length;
  }
}

TEST_F(SaveTest, MissingMistypedAndOutOfRangeMembersKeepTheGameWhole) {
  struct Case {
    std::string text;
    std::function<void(game::GameSaveManager&, KestrumGameSaveData&)> check;
  };
  // Each case spoils some members and checks that only those fall back to their defaults. Short
  // arrays are filled up to their size.
  const std::vector<Case> cases = {
      {R"({})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.SoundVolumn, 0.5f);
         EXPECT_EQ(r.CurrentLevelID, -1);
       }},
      {R"({"SoundVolumn":"loud","Language":1.5,"IsGameFinished":1,"ArrayLevelSave":7,"DLCTotalInfoIns":[]})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.SoundVolumn, 0.5f);
         // 1.5 is not cut down to 1; a number that is not whole gives the default.
         EXPECT_EQ(r.Language, 0);
         // The number 1 is not taken for true.
         EXPECT_FALSE(r.IsGameFinished);
         // A value that is no array leaves six default records, each numbered by its place.
         EXPECT_EQ(r.ArrayLevelSave[5].LevelID, 5);
       }},
      {R"({"ArrayLevelSave":[{"LevelID":0,"ActorInfo":[3],"AnswerInfo":[7,null,"2"]}],"ArrayAllLevelAllRooms":["01"]})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.ArrayLevelSave[0].ActorInfo[0], 3);
         // The text holds a single name, so the other nineteen places get -1.
         EXPECT_EQ(r.ArrayLevelSave[0].ActorInfo[19], -1);
         EXPECT_EQ(r.ArrayLevelSave[0].AnswerInfo[0], "");
         // The 7 and the null before it become empty strings but keep their places, so the answer
         // stays at index 2.
         EXPECT_EQ(r.ArrayLevelSave[0].AnswerInfo[2], "2");
         EXPECT_EQ(r.ArrayLevelSave[4].LevelID, 4);
         EXPECT_EQ(r.ArrayAllLevelAllRooms[4], "none");
       }},
      {R"({"CurrentLevelID":-7,"DLCTotalInfoIns":{"LstDlcData":[{"DLCID":-1,"LstDlcLevelData":"x"},5]}})",
       [](game::GameSaveManager& s, KestrumGameSaveData& r) {
         s.CheckFirstLaunch();
         s.SelectLevel(2);
         EXPECT_EQ(r.CurrentLevelID, 2);
         // The bare 5 is no entry, yet it keeps its place in the list beside the first one.
         EXPECT_EQ(r.DLCTotalInfoIns.LstDlcData.size(), 2u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteSave(c.text);
    StartSave();
    c.check(*save, *save->GetSaveData());
  }
}

// The first chapter solved with a name and an answer, the second one started; then one bad current level.
TEST_F(SaveTest, ABadCurrentLevelOverwritesNoStoredRecord) {
  StartSave();
  save->SetAnswerInfo(0, "3");
  save->GameSaveManagerSaveActorInfo(2, 5);
  save->LevelFinished();
  save->SelectLevel(1);
  save->LevelFrontFinished();
  const std::string played = ReadSave();
  const std::string member = R"("CurrentLevelID":1,)";
  // The cases replace exactly this piece of text, so it has to be there before any of them runs.
  ASSERT_THAT(played, testing::HasSubstr(member));

  struct Case {
    std::string member;
    // Whether the start should report the number as out of range.
    bool logged;
  };
  // A whole number that fits 32 bits is read and then checked against the records, so 6 and
  // -2147483648 are reported. One step outside 32 bits, 1e30 or a string counts as a missing
  // member and silently gives -1, which itself means that no level is current.
  const Case cases[] = {
      {R"("CurrentLevelID":6,)", true},
      {R"("CurrentLevelID":7,)", true},
      {R"("CurrentLevelID":99,)", true},
      {R"("CurrentLevelID":-1,)", false},
      {R"("CurrentLevelID":2147483648,)", false},
      {R"("CurrentLevelID":-2147483648,)", true},
      {R"("CurrentLevelID":-2147483649,)", false},
      {R"("CurrentLevelID":1e30,)", false},
      {R"("CurrentLevelID":"4",)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member.empty() ? "missing" : c.member);
    std::string text = played;
    text.replace(text.find(member), member.size(), c.member);
    WriteSave(text);
    // The log keeps the messages of earlier cases, so only the increase is compared.
    const int warned = testing_support::Logged("is out of range; no level is current");
    // The chapter sets that the start adds are its first writes.
    game::GlobalManager& global = AddGlobalManager();
    StartSave();
    EXPECT_EQ(testing_support::Logged("is out of range; no level is current") - warned, c.logged ? 1 : 0);
    EXPECT_EQ(save->GetSaveData()->CurrentLevelID, -1);
    // With no current level both calls must change no record. A fallback to level 0 would show up
    // as 0110 in the second answer of the first record.
    save->LevelFrontFinished();
    save->SetAnswerInfo(1, "0110");

    std::string error;
    // Decodes the file itself, because the manager's record in memory would not show what was
    // stored.
    const std::optional<KestrumGameSaveData> stored = KestrumGameSaveData::FromJson(ReadSave(), error);
    ASSERT_TRUE(stored) << error;
    // The text put in place had no sets, so two entries prove that the checks below see a file the
    // game wrote.
    EXPECT_EQ(stored->DLCTotalInfoIns.LstDlcData.size(), 2u) << "the start wrote the file";
    const game::KestrumLevelSaveData& first = stored->ArrayLevelSave[0];
    EXPECT_EQ(first.AnswerInfo[0], "3");
    EXPECT_EQ(first.AnswerInfo[1], "");
    EXPECT_EQ(first.ActorInfo[2], 5);
    EXPECT_TRUE(first.IsLevelFinished);
    EXPECT_TRUE(stored->ArrayLevelSave[1].IsLevelFrontFinished);
    for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE(stored->ArrayLevelSave[i].IsLevelFrontFinished) << i;

    // Once a level is chosen, its own record is the one played and stored.
    save->CheckFirstLaunch();
    // The first launch check chooses level 0, whose answer from the earlier play is still there.
    EXPECT_EQ(save->CurrentLevel()->AnswerInfo[0], "3");
    engine::DestroyNow(&global.object());
  }
}

TEST_F(SaveTest, AStoredRecordThatCallsItselfAnotherLevelGoesBackToItsOwnPlace) {
  StartSave();
  save->SetAnswerInfo(0, "3");
  save->SelectLevel(2);
  save->SetAnswerInfo(0, "8");
  std::string text = ReadSave();
  // The third record claims to be the first.
  const std::size_t third = text.find(R"({"LevelID":2,)");
  ASSERT_NE(third, std::string::npos);
  // The searched text is 13 characters long, so only the number changes and the rest of the record
  // stays.
  text.replace(third, 13, R"({"LevelID":0,)");
  WriteSave(text);
  StartSave();
  // Level 2 is still current. The answer has to land in the third record, beside its 8, and not in
  // the first, whose number the third one claimed.
  save->SetAnswerInfo(1, "1");
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave[0].AnswerInfo[0], "3");
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave[2].AnswerInfo[1], "1");
  // The place in the array decides the number, and the false 0 is corrected.
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave[2].LevelID, 2);
}

TEST_F(SaveTest, ArraysLongerThanTheirSizeKeepTheirTailAtTheNextWrite) {
  StartSave();
  std::string text = ReadSave();
  // Inserts at the first match, which for the names and answers lies in the first record. A failed
  // assertion leaves only this lambda, not the test.
  const auto insert_after = [&](const std::string& before, const std::string& added) {
    const std::size_t at = text.find(before);
    ASSERT_NE(at, std::string::npos) << before;
    text.insert(at + before.size(), added);
  };
  // A seventh level record, an eleventh answer and a twenty-first name in the first record, a sixth room string.
  insert_after(R"("ActorInfo":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1)", ",4");
  insert_after(R"("AnswerInfo":["","","","","","","","","","")", R"(,"late")");
  const std::size_t rooms = text.find(R"(],"ArrayAllLevelAllRooms")");
  ASSERT_NE(rooms, std::string::npos);
  // The found position is the bracket that closes the level array, so the new record becomes its
  // last element.
  text.insert(rooms, "," + Level(6));
  const std::string five_rooms = R"("none","none","none","none","none")";
  text.replace(text.find(five_rooms), five_rooms.size(), R"("11","11","11","11","11","0101")");
  WriteSave(text);

  StartSave();
  // A single small change makes the manager write the whole record, and the extra elements have to
  // be in that text.
  save->SetAnswerInfo(0, "2");
  const std::string written = ReadSave();
  EXPECT_THAT(written, testing::HasSubstr(R"(,-1,4],"WrongResultCnt")"));
  EXPECT_THAT(written, testing::HasSubstr(R"(["2","","","","","","","","","","late"])"));
  EXPECT_THAT(written, testing::HasSubstr("," + Level(6) + R"(],"ArrayAllLevelAllRooms")"));
  EXPECT_THAT(written, testing::HasSubstr(R"("11","0101"],)"));
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave.size(), 7u);
  // The sixth string holds zeros, so it would spoil the result if it were counted.
  EXPECT_TRUE(save->IsAllRoomPast()) << "the five levels' rooms decide, not what follows them";

  std::string many = R"({"ArrayLevelSave":[{})";
  // An empty record takes three bytes in the file and far more in memory, so the number of records
  // kept is bounded at 256.
  for (int i = 1; i < 100000; ++i) many += ",{}";
  std::string error;
  EXPECT_EQ(KestrumGameSaveData::FromJson(many + "]}", error)->ArrayLevelSave.size(), 256u)
      << "a file of empty records does not grow a record many times its size";
}

TEST_F(SaveTest, WithoutACurrentLevelRecordTheEndOfItsFilmSelectsNoLevel) {
  AddGlobalManager();
  // A chapter set's level that its entry does not have.
  StartSave();
  PlayDlc(kFreeDlc);
  // The set's entry has only levels 0 and 1, so level 5 has no record and CurrentLevel gives null.
  save->SetDlcLevelID(5);
  ASSERT_EQ(save->CurrentLevel(), nullptr);
  save->LevelEstimationFinished();
  EXPECT_EQ(save->GetDlcLevelID(), 5) << "not the set's first level";
  EXPECT_EQ(save->GetCurrentLevelID(), -1);

  // The base game before any level was chosen.
  WriteSave("");
  StartSave();
  save->LevelEstimationFinished();
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, -1);
  EXPECT_FALSE(save->GetSaveData()->ArrayLevelSave[1].IsLevelFrontFinished);
  // The call still writes the file, which was empty until now, and the level in it is -1.
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("CurrentLevelID":-1,)"));
}

// What stands at the save's name and cannot be read (a folder, a FIFO, a link to a save on a drive that is not mounted)
// is left as it stands: the run plays a new game, says so, and writes nothing over it.
TEST_F(SaveTest, AFileThatCannotBeReadIsNeitherReplacedNorWrittenThisRun) {
  // The folder does not exist, so the link leads nowhere. A write that followed the link would
  // have to create this file, which is ruled out at the end.
  const std::string absent = scratch.path + "/unmounted/GameSaveData.data";
  // Opening a FIFO for reading normally waits for a writer, so that case also shows that the start
  // does not hang.
  const std::vector<std::pair<std::string, std::function<void()>>> standing = {
      {"a folder", [&] { std::filesystem::create_directories(SavePath()); }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0); }},
      {"a link to nothing", [&] { std::filesystem::create_symlink(absent, SavePath()); }},
  };
  for (const auto& [what, plant] : standing) {
    SCOPED_TRACE(what);
    game::GlobalManager& global = AddGlobalManager(0);
    // Clears what the round before left at the path; for a link this removes the link and not its
    // target.
    std::filesystem::remove_all(SavePath());
    plant();
    // Looks at the link itself, where a plain status would follow it and find nothing.
    const auto status = std::filesystem::symlink_status(SavePath());
    StartSave();
    // Both calls would normally write, so they are the attempts that must leave the path alone.
    save->NewGame();
    save->SelectLevel(1);
    EXPECT_TRUE(global.SaveDataUnreadable);
    EXPECT_FALSE(global.SaveDataBroken);
    EXPECT_EQ(std::filesystem::symlink_status(SavePath()).type(), status.type());
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".broken"));
    // The run goes on in memory, although nothing of it reaches the disk.
    EXPECT_EQ(save->GetCurrentLevelID(), 1);
    engine::DestroyNow(&global.object());
  }
  EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTellsNoSuccess) {
  StartSave();
  int after_save = 0;
  save->RegisteCallBackEvent({save.Get(), [&](KestrumGameSaveData*) { ++after_save; }}, {}, {});
  const std::string before = ReadSave();
  const int successes = testing_support::Logged("[MobileGameSave] SaveGameData");

  // The disk fills up halfway through the new save.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered, so it can be raised again afterwards. The six level records
  // alone take more than 1024 bytes, so the write stops partway.
  const rlimit full{1024, limit.rlim_max};
  // Passing the limit raises SIGXFSZ, which by default ends the process. It is ignored before the
  // limit is set, so that the write merely fails.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  save->ChangeAudioDts(false);
  // The limit goes back before any check runs, since it holds for every file the process writes,
  // and the signal's handler is restored after it.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(ReadSave(), before);
  EXPECT_EQ(after_save, 0);
  EXPECT_EQ(testing_support::Logged("[MobileGameSave] SaveGameData"), successes);

  // The same value is set again and still causes a write; a setter that skipped unchanged values
  // would leave the old file in place.
  save->ChangeAudioDts(false);
  EXPECT_EQ(after_save, 1);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("SoundDTS":false)"));
}

TEST_F(SaveTest, EachWriteRunsTheAfterSaveListOnceAndSixChangesWaitForTheNext) {
  AddGlobalManager();
  // Created by hand instead of through StartSave, because the callbacks have to be registered
  // before the manager is initialized.
  save = &engine::CreateObject("GameSaveManager").Add<game::GameSaveManager>();
  int after_save = 0;
  // A number the callback would not leave behind, so the 0 checked below proves that it ran.
  std::size_t entries_when_initialized = 99;
  save->RegisteCallBackEvent({save.Get(), [&](KestrumGameSaveData*) { ++after_save; }}, {},
                             {save.Get(), [&](KestrumGameSaveData* record, bool success) {
                                EXPECT_TRUE(success);
                                entries_when_initialized = record->DLCTotalInfoIns.LstDlcData.size();
                              }});
  save->InitGameSaveManager();
  // The initialized callback comes before the chapter sets are added, and the two writes that add
  // them come after it.
  EXPECT_EQ(entries_when_initialized, 0u);
  EXPECT_EQ(after_save, 2) << "one write for each chapter set added";

  const std::string before = ReadSave();
  // None of the next six calls writes. Their changes stay in the record until some other call
  // saves it.
  save->SetTutorialFinishedCounts(3);
  save->SetNextLevelData();
  save->SaveAnswerInfo();
  save->RemoveLevelNameAndAnswerData(0);
  save->CreateLastQuestion();
  save->CheckFirstLaunch();
  EXPECT_EQ(ReadSave(), before);
  EXPECT_EQ(after_save, 2);

  // This write also carries the waiting changes: the tutorial count of 3 and the level, moved on
  // from 0 to 1.
  save->GameFirstSettingFinished();
  EXPECT_EQ(after_save, 3);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("CurrentLevelID":1)"));
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("TutorialFinishedCounts":3)"));
}

}  // namespace
