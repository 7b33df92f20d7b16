#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "support/game_save_fixture.h"

namespace {

using game::KestrumGameSaveData;
using testing_support::SaveTest;

std::string Level(int id) {
  return fmt::format(
      R"({{"LevelID":{},"IsLevelFrontFinished":false,"IsLevelFinished":false,"IsLevelEstimationFinished":false,)"
      R"("AnswerInfo":["","","","","","","","","",""],)"
      R"("ActorInfo":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"WrongResultCnt":0,)"
      R"("TestSerial":false}})",
      id);
}

std::string DlcEntry(std::uint32_t id) {
  return fmt::format(R"({{"IsDlcFinished":false,"DLCID":{},"LstDlcLevelData":[{},{}],"CurrentFlowStatusLogicIndex":0,)"
                     R"("NeedShowDlcMovieSkip":false,"DlcSpecificLevelID":0}})",
                     id, Level(0), Level(1));
}

/// The file of a new game, member by member as it is laid out.
std::string NewGameFile(bool with_dlc_entries) {
  std::string levels;
  for (int id = 0; id < 6; ++id) levels += (id ? "," : "") + Level(id);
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
  AddGlobalManager();
  StartSave();
  EXPECT_EQ(ReadSave(), NewGameFile(true));
  EXPECT_TRUE(save->IsGameSaveDataInitSuccess());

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
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, -1);
  EXPECT_TRUE(save->GetSaveData()->IsPlayerFirstSetting);
  EXPECT_EQ(ReadSave(), "");
}

TEST_F(SaveTest, AnInvalidSaveIsKeptAsBrokenAndANewGameWrittenOverIt) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string("{\"Language\":1"), std::string("[1,2]"), std::string("\"text\""),
                                  std::string("nul"), std::string("\xEF\xBB\xBF{]"), deep}) {
    SCOPED_TRACE(text.substr(0, 20));
    game::GlobalManager& global = AddGlobalManager(0);
    WriteSave(text);
    StartSave();
    EXPECT_EQ(engine::ReadFile(SavePath() + ".broken"), text);
    EXPECT_EQ(ReadSave(), NewGameFile(false));
    EXPECT_TRUE(global.SaveDataBroken);
    engine::DestroyNow(&global.object());
  }
}

TEST_F(SaveTest, ASaveCutAnywhereStartsCleanly) {
  StartSave();
  save->SelectLevel(3);
  save->SetAnswerInfo(0, "7");
  save->UpdateFreeDlcAnswer2("03");
  const std::string whole = ReadSave();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    WriteSave(whole.substr(0, length));
    StartSave();
    ASSERT_NE(save->GetSaveData(), nullptr);
    save->SelectLevel(1);
    ASSERT_EQ(save->GetCurrentLevelID(), 1) << "cut at " << length;
  }
}

TEST_F(SaveTest, MissingMistypedAndOutOfRangeMembersKeepTheGameWhole) {
  struct Case {
    std::string text;
    std::function<void(game::GameSaveManager&, KestrumGameSaveData&)> check;
  };
  const std::vector<Case> cases = {
      {R"({})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.SoundVolumn, 0.5f);
         EXPECT_EQ(r.CurrentLevelID, -1);
       }},
      {R"({"SoundVolumn":"loud","Language":1.5,"IsGameFinished":1,"ArrayLevelSave":7,"DLCTotalInfoIns":[]})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.SoundVolumn, 0.5f);
         EXPECT_EQ(r.Language, 0);
         EXPECT_FALSE(r.IsGameFinished);
         EXPECT_EQ(r.ArrayLevelSave[5].LevelID, 5);
       }},
      {R"({"ArrayLevelSave":[{"LevelID":0,"ActorInfo":[3],"AnswerInfo":[7,null,"2"]}],"ArrayAllLevelAllRooms":["01"]})",
       [](auto&, KestrumGameSaveData& r) {
         EXPECT_EQ(r.ArrayLevelSave[0].ActorInfo[0], 3);
         EXPECT_EQ(r.ArrayLevelSave[0].ActorInfo[19], -1);
         EXPECT_EQ(r.ArrayLevelSave[0].AnswerInfo[0], "");
         EXPECT_EQ(r.ArrayLevelSave[0].AnswerInfo[2], "2");
         EXPECT_EQ(r.ArrayLevelSave[4].LevelID, 4);
         EXPECT_EQ(r.ArrayAllLevelAllRooms[4], "none");
       }},
      {R"({"CurrentLevelID":99})",
       [](game::GameSaveManager& s, KestrumGameSaveData& r) {
         s.GetCurrentLevelID();
         EXPECT_EQ(r.CurrentLevelID, 4);
       }},
      {R"({"CurrentLevelID":-7,"DLCTotalInfoIns":{"LstDlcData":[{"DLCID":-1,"LstDlcLevelData":"x"},5]}})",
       [](game::GameSaveManager& s, KestrumGameSaveData& r) {
         s.CheckFirstLaunch();
         s.SelectLevel(2);
         EXPECT_EQ(r.CurrentLevelID, 2);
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

TEST_F(SaveTest, AFileThatCannotBeReadIsNeitherReplacedNorWrittenThisRun) {
  game::GlobalManager& global = AddGlobalManager(0);
  std::filesystem::create_directories(SavePath());
  StartSave();
  save->NewGame();
  save->SelectLevel(1);
  EXPECT_TRUE(global.SaveDataBroken);
  EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
  EXPECT_EQ(save->GetCurrentLevelID(), 1);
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
  const rlimit full{1024, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  save->ChangeAudioDts(false);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(ReadSave(), before);
  EXPECT_EQ(after_save, 0);
  EXPECT_EQ(testing_support::Logged("[MobileGameSave] SaveGameData"), successes);

  save->ChangeAudioDts(false);
  EXPECT_EQ(after_save, 1);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("SoundDTS":false)"));
}

TEST_F(SaveTest, EachWriteRunsTheAfterSaveListOnceAndSixChangesWaitForTheNext) {
  AddGlobalManager();
  save = &engine::CreateObject("GameSaveManager").Add<game::GameSaveManager>();
  int after_save = 0;
  std::size_t entries_when_initialized = 99;
  save->RegisteCallBackEvent({save.Get(), [&](KestrumGameSaveData*) { ++after_save; }}, {},
                             {save.Get(), [&](KestrumGameSaveData* record, bool success) {
                                EXPECT_TRUE(success);
                                entries_when_initialized = record->DLCTotalInfoIns.LstDlcData.size();
                              }});
  save->InitGameSaveManager();
  EXPECT_EQ(entries_when_initialized, 0u);
  EXPECT_EQ(after_save, 2) << "one write for each chapter set added";

  const std::string before = ReadSave();
  save->SetTutorialFinishedCounts(3);
  save->SetNextLevelData();
  save->SaveAnswerInfo();
  save->RemoveLevelNameAndAnswerData(0);
  save->CreateLastQuestion();
  save->CheckFirstLaunch();
  EXPECT_EQ(ReadSave(), before);
  EXPECT_EQ(after_save, 2);

  save->GameFirstSettingFinished();
  EXPECT_EQ(after_save, 3);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("CurrentLevelID":1)"));
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("TutorialFinishedCounts":3)"));
}

}  // namespace
