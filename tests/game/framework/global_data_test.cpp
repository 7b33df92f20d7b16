/*
 * Pins down the run-wide state behind GlobalData: scene start counts, graph events already sent,
 * notes and the list of name keys. The first test changes that state and reads it back, the second
 * watches a RecordManager react to scene starts, and the third restores a save into a level
 * through ReadResult. GlobalData is reached through static calls, so the steps within a test build
 * on each other and their order matters.
 */
#include <filesystem>

#include "game/framework/command_log/record_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/notes/note.h"
#include "game/world/actors/actor.h"
#include "support/game_save_fixture.h"

namespace {

using game::GlobalData;
using testing_support::SaveTest;

TEST_F(SaveTest, AFirstStartOrFirstEventForgetsTheNameKeysAndALaterOneKeepsThem) {
  // The 5 is planted to show whether the next call wipes the list. A first start replaces the
  // whole list with twenty entries of -1.
  GlobalData::m_ActorKeyList()[0] = 5;
  GlobalData::AddSceneTimes("Level02Printshop");
  EXPECT_EQ(GlobalData::GetSceneTimes("Level02Printshop"), 1);
  EXPECT_EQ(GlobalData::m_ActorKeyList(), std::vector<int>(20, -1));

  GlobalData::m_ActorKeyList()[0] = 5;
  GlobalData::AddSceneTimes("Level02Printshop");
  EXPECT_EQ(GlobalData::GetSceneTimes("Level02Printshop"), 2);
  // Events are counted apart from scenes, so the first ClickAnswer wipes the list even though the
  // scene was already started twice.
  GlobalData::SetGraphEventSent("ClickAnswer");
  EXPECT_EQ(GlobalData::m_ActorKeyList()[0], -1);
  GlobalData::m_ActorKeyList()[0] = 5;
  GlobalData::SetGraphEventSent("ClickAnswer");
  EXPECT_EQ(GlobalData::m_ActorKeyList()[0], 5);
  EXPECT_TRUE(GlobalData::IsGraphEventSentBefore("ClickAnswer"));
  EXPECT_FALSE(GlobalData::IsGraphEventSentBefore("StartGame"));

  GlobalData::LastLevelID() = 3;
  // Asking again for the same pair must give the same object, not a copy, or changes made through
  // one reference would be lost to the next caller.
  game::Note& note = GlobalData::GetNoteData(2, 3);
  EXPECT_EQ(note.NoteIndex, 3);
  EXPECT_EQ(&GlobalData::GetNoteData(2, 3), &note);
  GlobalData::ClearSceneTimesData(false);
  EXPECT_EQ(GlobalData::GetSceneTimes("Level02Printshop"), 0);
  EXPECT_FALSE(GlobalData::IsGraphEventSentBefore("ClickAnswer"));
  EXPECT_EQ(GlobalData::LastLevelID(), 3);
  EXPECT_EQ(GlobalData::m_ActorKeyList()[0], 5);
  EXPECT_EQ(engine::FindObject("GlobalDataInstance") != nullptr, true);
}

TEST_F(SaveTest, TheFirstIntroOrElseTheFirstChapterOpensANewCommandLog) {
  game::RecordManager& log = engine::CreateObject("Recorder").Add<game::RecordManager>();
  GlobalData::AddSceneTimes("Level02Printshop");
  EXPECT_FALSE(log.IsRecording());
  GlobalData::AddSceneTimes("Level01Harbour");
  EXPECT_TRUE(log.IsRecording()) << "no intro was seen in this run";

  log.StopRecording();
  GlobalData::AddSceneTimes("LevelIntro_En_Quenby");
  EXPECT_TRUE(log.IsRecording());
  log.StopRecording();
  GlobalData::AddSceneTimes("LevelIntro_En_Quenby");
  // After this clear Level01Harbour counts as a first start again, and the one intro counted with
  // it is LevelINTRO. The log staying closed therefore also shows that an intro is recognised in
  // capitals.
  GlobalData::ClearSceneTimesData(false);
  GlobalData::AddSceneTimes("LevelINTRO");
  log.StopRecording();
  GlobalData::AddSceneTimes("Level01Harbour");
  EXPECT_FALSE(log.IsRecording()) << "an intro was seen in this run";
}

TEST_F(SaveTest, RestoringNamesAndAnswersTrustsNothingInTheSave) {
  StartSave();
  game::KestrumLevelSaveData& saved = *save->CurrentLevel();
  saved.ActorInfo = {};
  // An entry of 0 would be a valid name index, so unused entries have to be -1.
  saved.ActorInfo.fill(-1);
  saved.ActorInfo[0] = 1;
  saved.ActorInfo[1] = 9;
  saved.ActorInfo[2] = -4;
  // One entry for each slot below: a plain number, a number with a letter in front, a negative, a
  // string for a multiple choice, an empty text and a fraction. Of the single-choice entries just
  // the 7 is a usable key.
  saved.AnswerInfo = {"7", "x7", "-1", "0110", "", "2.5"};

  engine::SceneObject& level = engine::CreateObject("Level");
  game::GameMgr& manager = level.Add<game::GameMgr>();
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& actor = engine::CreateObject("Actor");
    engine::CreateObject("NameFlag", &actor);
    manager.ActorList.emplace_back(&actor.Add<game::Actor>());
  }
  for (int i = 0; i < 2; ++i)
    manager.NameUIList.emplace_back(&engine::CreateObject("Flag").Add<game::InteractDragController>());
  const std::vector<game::AnswerType> types = {
      game::AnswerType::AnswerType_Single,   game::AnswerType::AnswerType_Single, game::AnswerType::AnswerType_Single,
      game::AnswerType::AnswerType_Multiple, game::AnswerType::AnswerType_Single, game::AnswerType::AnswerType_Single};
  for (const game::AnswerType type : types) {
    game::AnswerUI& slot = engine::CreateObject("Slot").Add<game::AnswerUI>();
    slot.AType = type;
    // Each slot starts with key 3 and a raised flag, so a slot that ReadResult skipped would still
    // show 3 instead of the expected key.
    slot.SetFlag(true, 3, "stale");
    manager.AnswerUIList.emplace_back(&slot);
  }
  // These make 18 slots for six stored answers, so the restore has to cope with more slots than
  // answers.
  for (int i = 0; i < 12; ++i) manager.AnswerUIList.emplace_back(&engine::CreateObject("Extra").Add<game::AnswerUI>());

  GlobalData::ReadResult();
  EXPECT_EQ(manager.ActorList[0]->KeyIndex, 1);
  EXPECT_TRUE(manager.NameUIList[1]->Flagged);
  EXPECT_FALSE(manager.NameUIList[0]->Flagged);
  EXPECT_EQ(manager.ActorList[1]->KeyIndex, 9) << "a name beyond the flags stays on the actor";
  // The saved -4 comes back as -1, while the 9 above survives even though there are just two
  // flags.
  EXPECT_EQ(manager.ActorList[2]->KeyIndex, -1);
  EXPECT_EQ(GlobalData::m_ActorKeyList()[0], 1);

  // The multiple-choice slot keeps its answer in CurrentKeyString, so its CurrentKeyIndex is -1
  // although 0110 would parse as a number.
  const std::vector<int> keys = {7, -1, -1, -1, -1, -1};
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(manager.AnswerUIList[i]->CurrentKeyIndex, keys[i]) << i;
  EXPECT_FALSE(manager.AnswerUIList[1]->Flagged);
  EXPECT_FALSE(manager.AnswerUIList[2]->Flagged);
  EXPECT_EQ(manager.AnswerUIList[3]->CurrentKeyString, "0110");
  EXPECT_FALSE(manager.AnswerUIList[15]->Flagged) << "a slot beyond the stored answers has none";
}

}  // namespace
