/*
 * Each test starts the fixture's save, chooses a level of the base game or of a chapter set,
 * changes it through the save object and compares the record with what was written. CurrentLevel
 * gives the working copy of the chosen level and ArrayLevelSave the base game's entries, so a name
 * is followed by ExecuteSaveData before it is looked for in the array. For a set, PlayDlc comes
 * first and SetDlcLevelID then picks the level inside it.
 */
#include "engine/core/files.h"
#include "game/framework/localization/localization_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "support/game_save_fixture.h"

namespace {

using game::KestrumGameSaveData;
using game::KestrumLevelSaveData;
using testing_support::SaveTest;

// Puts one key into slot 0 both as a number and as text, so 6 gives 6 and "6"; a different key per
// level shows whose data a later check has found.
void Name(KestrumLevelSaveData& level, int key) {
  level.ActorInfo[0] = key;
  level.AnswerInfo[0] = std::to_string(key);
}

TEST_F(SaveTest, ClearingOneLevelLeavesTheWorkingCopyOfAnother) {
  StartSave();
  save->SelectLevel(2);
  Name(*save->CurrentLevel(), 6);
  // Level 2 is current and not yet written out, so clearing level 0 must neither drop nor reload
  // its working copy.
  save->RemoveLevelNameAndAnswerData(0);
  save->ExecuteSaveData();
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave[2].ActorInfo[0], 6);
  EXPECT_EQ(save->GetSaveData()->ArrayLevelSave[2].AnswerInfo[0], "6");

  save->RemoveLevelNameAndAnswerData(2);
  // A cleared actor slot reads -1, not 0, and the change must show in the working copy without
  // selecting the level again.
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], -1);
  EXPECT_EQ(save->CurrentLevel()->AnswerInfo[0], "");
}

TEST_F(SaveTest, ClearingASecondSetLevelKeepsTheFreeSetsAnswers) {
  AddGlobalManager();
  StartSave();
  game::DlcTotalInfo& dlc = save->GetSaveData()->DLCTotalInfoIns;
  dlc.FreeDlc_Answer1 = dlc.FreeDlc_Answer2 = dlc.FreeDlc_Answer3 = "0102";

  PlayDlc(kSecondDlc);
  save->SetDlcLevelID(0);
  Name(*save->CurrentLevel(), 4);
  // Index 0 means the second set's own level here; the free set also has a level 0, and its
  // answers must not be cleared through the shared index.
  save->RemoveLevelNameAndAnswerData(0);
  EXPECT_EQ(dlc.FreeDlc_Answer1, "0102");
  EXPECT_EQ(dlc.FreeDlc_Answer2, "0102");
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], -1);

  PlayDlc(kFreeDlc);
  save->SetDlcLevelID(0);
  // With the free set in play the same call empties answers 1 and 2, which go with its level 0,
  // and leaves answer 3.
  save->RemoveLevelNameAndAnswerData(0);
  EXPECT_EQ(dlc.FreeDlc_Answer1, "");
  EXPECT_EQ(dlc.FreeDlc_Answer2, "");
  EXPECT_EQ(dlc.FreeDlc_Answer3, "0102");
}

TEST_F(SaveTest, RoomMarksAreSetOnlyOnACountedLevel) {
  StartSave();
  const KestrumGameSaveData& record = *save->GetSaveData();
  // Until InitLevelRoomInfo has counted the rooms the entry is the word "none", and a mark must
  // not overwrite one of its letters.
  save->UpdateRoomInfo(0, 0);
  EXPECT_EQ(record.ArrayAllLevelAllRooms[0], "none");

  // Three rooms give "000" and room 1 turns it into "010". Rooms 3 and -1 lie outside 0 to 2 and
  // are ignored, and the second count of 5 neither lengthens nor resets the marks.
  save->InitLevelRoomInfo(0, 3);
  save->UpdateRoomInfo(0, 1);
  save->UpdateRoomInfo(0, 3);
  save->UpdateRoomInfo(0, -1);
  save->InitLevelRoomInfo(0, 5);
  EXPECT_EQ(record.ArrayAllLevelAllRooms[0], "010");

  // Level 0 keeps its three marks and goes from "010" to "110", while levels 1 to 4 become "1";
  // the one unmarked room is enough to hold IsAllRoomPast back.
  for (int level = 0; level < 5; ++level) {
    save->InitLevelRoomInfo(level, 1);
    save->UpdateRoomInfo(level, 0);
  }
  EXPECT_FALSE(save->IsAllRoomPast());
  // Marking room 0 again leaves it set; room 2 then completes "111".
  save->UpdateRoomInfo(0, 0);
  save->UpdateRoomInfo(0, 2);
  EXPECT_TRUE(save->IsAllRoomPast());
}

TEST_F(SaveTest, SwitchingToALevelOutsideTheBaseGameChangesNothing) {
  StartSave();
  save->SelectLevel(1);
  Name(*save->CurrentLevel(), 2);
  for (const int level : {-1, 6}) {
    save->SelectLevel(level);
    EXPECT_EQ(save->GetSaveData()->CurrentLevelID, 1);
    EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], 2);
  }
}

TEST_F(SaveTest, MainlandEditionKeepsTheFerryInTheFourthSlotWithoutLosingIt) {
  game::GlobalManager& global = AddGlobalManager(0);
  global.MainlandVersion = true;
  StartSave();
  save->SelectLevel(3);
  // In this edition a request for level 3 is recorded as level 4.
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, 4);
  Name(*save->CurrentLevel(), 8);
  save->ExecuteSaveData();

  KestrumGameSaveData& record = *save->GetSaveData();
  // Index 3 goes straight to the record here and must yield the 8 that was written while
  // CurrentLevelID was 4.
  record.SwitchCurrentLevelSave(3);
  ASSERT_EQ(record.GetCurrentLevelSave()->ActorInfo[0], 8) << "the ferry reads the fourth slot";
  // Moving on to level 0 must leave the number and the text in entry 4, where the ferry's data
  // belongs.
  record.SwitchCurrentLevelSave(0);
  EXPECT_EQ(record.ArrayLevelSave[4].ActorInfo[0], 8);
  EXPECT_EQ(record.ArrayLevelSave[4].AnswerInfo[0], "8");
}

TEST_F(SaveTest, WithoutACurrentLevelRecordTheGettersAreNeutral) {
  // The 0 gives a catalogue without sets, so playing the free set finds no level record and
  // CurrentLevel is null.
  game::GlobalManager& global = AddGlobalManager(0);
  StartSave();
  PlayDlc(kFreeDlc);
  EXPECT_EQ(save->CurrentLevel(), nullptr);
  EXPECT_EQ(save->GetCurrentLevelID(), -1);
  EXPECT_EQ(save->GetDlcLevelID(), -1);
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), -1);
  EXPECT_EQ(save->GetWrongResult(), 0);
  EXPECT_FALSE(save->IsLevelFinished());
  EXPECT_FALSE(save->IsLevelSheelFinished());
  EXPECT_FALSE(global.IsFreeDlc()) << "an empty catalogue has no free set";
  // Nothing is compared after these calls: they pass by returning although there is no record to
  // write to.
  save->LevelFrontFinished();
  save->AddWrongResult();
  save->SetAnswerInfo(0, "1");
}

TEST_F(SaveTest, ANewGameStartsTheLevelsAndKeepsTheRest) {
  AddGlobalManager();
  StartSave();
  // This reference is read after both NewGame calls, so the test relies on the record being reset
  // in place and not replaced.
  KestrumGameSaveData& record = *save->GetSaveData();
  save->ChangeLanguage(game::LanguageTag::LocalizationLanguageTag_EN);
  save->SelectLevel(2);
  save->LevelFrontFinished();
  save->SetGameFinished();
  record.DLCTotalInfoIns.LstDlcData[0].IsDlcFinished = true;
  save->NewGame();
  EXPECT_EQ(record.CurrentLevelID, 0);
  EXPECT_FALSE(record.ArrayLevelSave[2].IsLevelFrontFinished);
  EXPECT_FALSE(record.IsGameFinished);
  EXPECT_TRUE(record.OpenLevelChoose);
  EXPECT_EQ(record.Language, 1);
  EXPECT_TRUE(record.DLCTotalInfoIns.LstDlcData[0].IsDlcFinished);

  save->SetGameFinished();
  PlayDlc(kFreeDlc);
  record.DLCTotalInfoIns.FreeDlc_PlayForceTimeLine = true;
  record.DLCTotalInfoIns.FreeDlc_Answer1 = "01";
  save->SetDlcLevelID(1);
  // With a set in play, a new game takes that set from level 1 back to 0 and drops its answer and
  // timeline flag, but keeps the mark that it was once finished.
  save->NewGame();
  EXPECT_FALSE(record.IsGameFinished) << "a new game of a chapter set also clears the base game's end";
  EXPECT_FALSE(record.DLCTotalInfoIns.FreeDlc_PlayForceTimeLine);
  EXPECT_EQ(record.DLCTotalInfoIns.FreeDlc_Answer1, "");
  EXPECT_EQ(save->GetDlcLevelID(), 0);
  EXPECT_TRUE(record.DLCTotalInfoIns.LstDlcData[0].IsDlcFinished);
}

TEST_F(SaveTest, LevelFlagsFollowTheLevelBeingPlayed) {
  StartSave();
  save->SelectLevel(1);
  save->LevelFrontFinished();
  save->LevelEstimationFinished();
  // SelectLevel(1) is reported as 2, while the array is still indexed with 1.
  EXPECT_EQ(save->GetCurrentLevelID(), 2);
  EXPECT_TRUE(save->GetSaveData()->ArrayLevelSave[1].IsLevelEstimationFinished);
  EXPECT_TRUE(save->GetSaveData()->ArrayLevelSave[1].IsLevelFrontFinished);
  EXPECT_TRUE(save->IsBaseGamePlayed());

  save->GameSaveManagerSaveActorInfo(25, 1);
  // Of the two calls, exactly one may log the actor index message.
  save->SetAnswerInfo(10, "x");
  EXPECT_EQ(testing_support::Logged("nActorIndex is out of array range"), 1);
}

}  // namespace

// The second set's chapter is level 0 of its set, as the harbour is of the base game and the boathouse of the free set.
TEST_F(SaveTest, TheSecondSetPlayedRestartedAndClearedLeavesTheOthersAsTheyWere) {
  AddGlobalManager();
  StartSave();
  engine::CreateObject("LocalizationManager").Add<game::LocalizationManager>().currentLanguageID = 1;
  auto& comments = engine::CreateObject("BulletDataManager").Add<game::BulletDataManager>();
  const auto comment = [&](const std::string& file) { scratch.Write("data/Quietorium/" + file, R"({"3":[]})"); };
  const auto kept = [&](const std::string& file) { return engine::FileExists(DataFolder() + "/" + file); };
  // The base game, the free set and the second set get the keys 6, 5 and 2 at the same level
  // index, so data that crosses over can be recognised.
  save->SelectLevel(0);
  Name(*save->CurrentLevel(), 6);
  save->ExecuteSaveData();
  comment("BD_1_1.data");
  PlayDlc(kFreeDlc);
  save->SetDlcLevelID(0);
  Name(*save->CurrentLevel(), 5);
  save->UpdateFreeDlcAnswer1("0001");
  comment("BD__DLC7_1_1.data");

  // Played: names and the three special answers; a relaunch; the chapter started again.
  PlayDlc(kSecondDlc);
  save->SetDlcLevelID(0);
  save->LevelFrontFinished();
  Name(*save->CurrentLevel(), 2);
  save->UpdateSecondDlcAnswer1("020003");
  save->UpdateSecondDlcAnswer2("01000302");
  save->UpdateSecondDlcAnswer3("01");
  comment("BD__DLC9_1_1.data");
  // Starting the save again stands for a relaunch, after which the set and its level have to be
  // chosen anew before CurrentLevel can give the stored 2.
  StartSave();
  PlayDlc(kSecondDlc);
  save->SetDlcLevelID(0);
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], 2);
  EXPECT_EQ(save->GetSecondDlcAnswer2(), "01000302");

  // Cleared by a new game of the set, as its menu starts one.
  save->NewGame();
  save->CleanNameAnswerData();
  // Despite its name this removes the comments of the set in play only; the files of the base game
  // and the free set are checked at the end.
  comments.DeleteALLBulletData();
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], -1);
  EXPECT_EQ(save->GetSecondDlcAnswer2(), "");
  EXPECT_FALSE(kept("BD__DLC9_1_1.data"));

  // Another relaunch, so that the remaining checks read what was stored and not what was left in
  // memory.
  StartSave();
  const KestrumGameSaveData& record = *save->GetSaveData();
  EXPECT_EQ(record.ArrayLevelSave[0].ActorInfo[0], 6);
  EXPECT_EQ(record.ArrayLevelSave[0].AnswerInfo[0], "6");
  // LevelFrontFinished was called for level 0 of the second set and must not have marked level 0
  // of the base game.
  EXPECT_FALSE(record.ArrayLevelSave[0].IsLevelFrontFinished);
  EXPECT_EQ(record.DLCTotalInfoIns.FreeDlc_Answer1, "0001");
  PlayDlc(kFreeDlc);
  save->SetDlcLevelID(0);
  EXPECT_EQ(save->CurrentLevel()->ActorInfo[0], 5);
  EXPECT_EQ(save->CurrentLevel()->AnswerInfo[0], "5");
  EXPECT_TRUE(kept("BD_1_1.data"));
  EXPECT_TRUE(kept("BD__DLC7_1_1.data"));
}
