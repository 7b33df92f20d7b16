/*
 * Spawns a small hub scene around a save file written beforehand, then plays the user's part by
 * calling the forms' own handlers and switching objects on and off. Results are read in three
 * places: which objects are active, the keeper's record in memory, and the file on disk. Memory
 * and disk can differ until the next write, so the tests choose Record() or Stored() on purpose.
 * Open has to run first, because it spawns the forms and sets the keeper pointer.
 */
#include "engine/core/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/room/ui_evidence_wall.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/room/ui_level_choose_component.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/hub_save_format.h"
#include "support/hub_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// The 2D room with its keeper, diary, evidence wall and forms. No sound bank is loaded, so no narration can start.
class HubRoomTest : public HubTest {
 protected:
  HubRoomTest() { world.types.Add<engine::Button, engine::Text, engine::Image, engine::TextField>(); }

  // Writes the file before spawning, because the keeper loads it during its first frames.
  // ASSERT_TRUE leaves this function but not the calling test, so after a failed write keeper
  // holds its previous value, null at first.
  void Open(const PlayerSavingData& stored) {
    ASSERT_TRUE(engine::ReplaceFile(HubSavePath(), EncodePlayerSavingData(stored)));
    // The forms start inactive, so seeing one later is the work of the code under test. List
    // lengths set the valid levels: four diary pages take 0 to 3, three wall layouts take 0 to 2.
    Spawn(R"([
      {"name": "Keeper", "components": [{"type": "GameSaveAndLoadComponent", "ExpRoom": "/Room"}]},
      {"name": "Room", "active": false, "components": [{"type": "UIExpRoom", "GameSaveCom": "/Keeper",
        "BtnComputer": "/Computer", "BtnComputerDetail": "/ComputerView", "EvidenceWall": "/Wall",
        "DiaryComponent": "/Diary", "MiniEvidence": "/Mini", "BtnDiarySmallIcon": "/DiaryIcon",
        "NewGameSoundEvent": "Play_Missing", "ListEventRelated": ["Play_Missing", "Play_Missing"]}]},
      {"name": "Computer", "active": false, "components": [{"type": "Button"}]},
      {"name": "ComputerView", "active": false, "components": [{"type": "Button"}]},
      {"name": "DiaryIcon", "components": [{"type": "Button"}]},
      {"name": "Diary", "active": false, "components": [{"type": "UIDiaryComponent",
        "LstDiaryInfo": [{}, {}, {}, {}], "ListEventDiary": ["", "", "", ""],
        "LstEvidenceInDiary": ["/Clue0", "/Clue1", "/Clue2", "/Clue3"]}]},
      {"name": "Clue0"}, {"name": "Clue1"}, {"name": "Clue2"}, {"name": "Clue3"},
      {"name": "Wall", "active": false, "components": [{"type": "UIEvidenceWall", "saveLoadcom": "/Keeper",
        "EvidenceDetail": "/Detail", "ExpRoomCom": "/Room", "ListEvidenceInfo": [{}, {}, {}],
        "LstEvidenceWallLayout": ["/Layout0", "/Layout1", "/Layout2"]}]},
      {"name": "Layout0", "components": [{"type": "UIEvidenceWallLayout", "EvidenceWall": "/Wall"}]},
      {"name": "Layout1", "components": [{"type": "UIEvidenceWallLayout", "EvidenceWall": "/Wall"}]},
      {"name": "Layout2", "components": [{"type": "UIEvidenceWallLayout", "EvidenceWall": "/Wall"}]},
      {"name": "Detail", "active": false, "components": [{"type": "UIEvidenceDetail", "EvidenceWall": "/Wall"}]},
      {"name": "Mini", "active": false, "components": [{"type": "UIEvidenceWallMiniForm", "GameSaveCom": "/Keeper",
        "LevelRoundFinishEvent": "Play_Missing"}]},
      {"name": "Choice", "active": false, "components": [{"type": "UILevelChooseComponent", "saveLoadCom": "/Keeper",
        "InputLevel": "/Typed", "LstSceneMapper": [4, 5, 6]}]},
      {"name": "Typed", "components": [{"type": "TextField"}]}])");
    RunFrames(2);
    keeper = engine::FindComponents<GameSaveAndLoadComponent>(engine::Inactive::Include).at(0);
  }
  template <class T>
  static T& The() {
    // Forms are looked up while still hidden, hence Inactive::Include. The first match is
    // returned, so this suits types that occur once in the scene, not UIEvidenceWallLayout.
    return *engine::FindComponents<T>(engine::Inactive::Include).at(0);
  }
  // FindObject passes over inactive objects, so a hidden object and a misspelt name both give
  // false.
  static bool Shown(const char* name) { return engine::FindObject(name) != nullptr; }
  // GetSavingData() is null until the keeper has loaded, so this is valid after the frames that
  // Open runs.
  PlayerSavingData& Record() const { return *keeper->GetSavingData(); }
  PlayerSavingData Stored() const { return *DecodePlayerSavingData(*engine::ReadFile(HubSavePath())); }

  GameSaveAndLoadComponent* keeper = nullptr;
};

TEST_F(HubRoomTest, ANewGameReleasesTheComputerAtOnceWhenItsNarrationCannotPlay) {
  Open(PlayerSavingData());
  // The missing sound event counts as a narration that has ended, so HallFirst is set and written
  // and the computer can be clicked straight away.
  keeper->NewGame();
  RunFrames();
  EXPECT_TRUE(Shown("Room"));
  EXPECT_TRUE(Shown("Computer"));
  EXPECT_TRUE(The<UIExpRoom>().BtnComputer->IsInteractable());
  EXPECT_TRUE(Stored().HallFirst) << "the narration counts as ended";

  The<UIExpRoom>().BtnComputerClick();
  EXPECT_FALSE(Shown("Computer"));
  EXPECT_TRUE(Shown("ComputerView"));
  EXPECT_TRUE(The<UIExpRoom>().BtnComputerDetail->IsInteractable());
  EXPECT_TRUE(Stored().DesktopListened);
}

TEST_F(HubRoomTest, TheComputerOfALevelWithoutNarrationOnlyWarns) {
  // ListEventRelated holds two entries, so 5 lies past its end and -1 before its start.
  for (const int level : {5, -1}) {
    PlayerSavingData stored;
    stored.HallFirst = true;
    stored.CurrentLevelID = level;
    Open(stored);
    The<UIExpRoom>().BtnComputerClick();
    EXPECT_GT(Logged("BtnComputerClick curLevel not exist"), 0) << level;
    EXPECT_FALSE(Record().DesktopListened) << level;
    EXPECT_FALSE(The<UIExpRoom>().BtnComputerDetail->IsInteractable()) << level;
    // Clears the world for the next round; otherwise The<UIExpRoom>() could return the first
    // round's room.
    for (engine::SceneObject* object : engine::AllObjects(engine::Inactive::Include)) engine::DestroyNow(object);
  }
}

TEST_F(HubRoomTest, BackFromALevelTheDiaryOpensOnItsPageAndClosingItAttachesTheNewestPart) {
  // P3 has one attach step at 0.1 seconds, and its index 7 matches no piece because the part lists
  // none. P4 gives level 3 a next part to reveal.
  Spawn(R"([{"name": "Group", "components": [{"type": "EvidenceGroupComponent",
              "LstEvidencePart": ["/P0", "/P1", "/P2", "/P3", "/P4"]}]},
            {"name": "P0", "active": false, "components": [{"type": "EvidencePartComponent"}]},
            {"name": "P1", "active": false, "components": [{"type": "EvidencePartComponent"}]},
            {"name": "P2", "active": false, "components": [{"type": "EvidencePartComponent"}]},
            {"name": "P3", "active": false, "components": [{"type": "EvidencePartComponent",
              "LstAttachTime": [{"AttachTime": 0.1, "IndexOfAttach": 7}]}]},
            {"name": "P4", "active": false, "components": [{"type": "EvidencePartComponent"}]}])");
  PlayerSavingData stored;
  stored.HallFirst = true;
  stored.CurrentLevelID = 3;
  // Sets FromLevelScene, which makes the keeper open the room during startup with no button
  // pressed. CurrentLevelID stays 3.
  stored.LevelChooseFinish();
  Open(stored);
  EXPECT_TRUE(Shown("Room"));
  ASSERT_TRUE(Shown("Diary")) << "the room opens on the diary";
  EXPECT_EQ(The<UIDiaryComponent>().m_nCurLevelID, 3);
  EXPECT_TRUE(Shown("Clue3"));
  EXPECT_FALSE(Shown("Clue2"));

  // The keeper's object is hidden by now; the diary still finds it.
  keeper->object().SetActive(false);
  // The first close marks the diary as heard and raises UnlockLevelID to 3 + 1 = 4 in memory.
  The<UIDiaryComponent>().CloseDiary(false);
  EXPECT_TRUE(Record().DiaryListened);
  EXPECT_EQ(Record().UnlockLevelID, 4);
  EXPECT_FALSE(Stored().UnlockLevelID == 4) << "written only with the next write";
  auto& group = The<EvidenceGroupComponent>();
  EXPECT_TRUE(Shown("P4"));
  EXPECT_FALSE(group.IsAttachFinished()) << "part 3 attaches";
  RunSeconds(0.3);
  EXPECT_TRUE(group.IsAttachFinished()) << "a step without its piece still counts";

  // DiaryListened is already true, so the second close must not set the unlock again; 9 differs
  // from 4, which makes an overwrite visible.
  Record().UnlockLevelID = 9;
  The<UIDiaryComponent>().CloseDiary(false);
  EXPECT_EQ(Record().UnlockLevelID, 9) << "a second close leaves it";
}

TEST_F(HubRoomTest, TheWallShowsTheChosenLevelAndItsDetailThatLevelsPicture) {
  PlayerSavingData stored;
  stored.HallFirst = true;
  stored.CurrentLevelID = 2;
  Open(stored);
  auto& room = The<UIExpRoom>();
  // The record is at level 2 while the wall is asked for level 1, so Layout1 proves that the
  // argument decides, not the record.
  room.OnOpenSmallEvidenceWall(1);
  EXPECT_TRUE(Shown("Layout1"));
  EXPECT_FALSE(Shown("Layout0") || Shown("Layout2"));
  The<UIEvidenceWall>().OpenEvidenceDetail(0);
  EXPECT_TRUE(Shown("Detail"));
  EXPECT_EQ(The<UIEvidenceWall>().TargetLevel(), 1);

  room.OnOpenSmallEvidenceWall(-1);
  EXPECT_FALSE(Shown("Layout0") || Shown("Layout1") || Shown("Layout2")) << "a negative level shows no layout";
}

TEST_F(HubRoomTest, TheSmallFormMovesOnOnlyOnceTheLevelsEvidenceWasHeard) {
  PlayerSavingData stored;
  stored.HallFirst = stored.JustFinished = true;
  stored.CurrentLevelID = 1;
  Open(stored);
  auto& mini = The<UIEvidenceWallMiniForm>();
  // The form looks at ClueListened when it is switched on, so the test toggles it to make it look
  // again. The first time level 1 stays; the second time it goes from 1 to 2, in memory and in the
  // file.
  mini.object().SetActive(true);
  EXPECT_EQ(Record().CurrentLevelID, 1);
  mini.object().SetActive(false);
  Record().ClueListened = true;
  mini.object().SetActive(true);
  EXPECT_EQ(Record().CurrentLevelID, 2);
  EXPECT_EQ(Stored().CurrentLevelID, 2);
}

TEST_F(HubRoomTest, ATypedLevelOutsideTheListChangesNothingAndIsRefused) {
  PlayerSavingData stored;
  stored.HallFirst = stored.LevelChooseListened = true;
  Open(stored);
  auto& choice = The<UILevelChooseComponent>();
  choice.object().SetActive(true);
  int told = 0, refused = 0;
  choice.Finished.Add({&choice, [&told] { ++told; }});
  choice.Refused.Add({&choice, [&refused] { ++refused; }});
  // Three LstSceneMapper entries make 0 to 2 the valid levels: 3 is the first past the end, -1 is
  // below the start, and the rest are not whole numbers. Each text goes through both buttons,
  // which gives 5 * 2 = 10 refusals in total.
  for (const char* typed : {"3", "-1", "x", "", "1.5"}) {
    choice.InputLevel->SetText(typed);
    const int before = refused;
    choice.OnBtnFinishClick();
    EXPECT_EQ(Record().CurrentLevelID, 0) << typed;
    EXPECT_FALSE(Record().JustFinished) << typed;
    choice.OnBtnClickEnterLevel();
    EXPECT_EQ(refused, before + 2) << typed << ": both buttons say so";
  }
  EXPECT_TRUE(choice.object().IsActive());
  EXPECT_EQ(told, 0) << "nothing to tell the room";
  // 2 is the last valid level. It is stored, the form closes, Finished fires after that, and the
  // refusals stay at ten.
  choice.InputLevel->SetText("2");
  choice.OnBtnFinishClick();
  EXPECT_EQ(Record().CurrentLevelID, 2);
  EXPECT_TRUE(Record().JustFinished);
  EXPECT_FALSE(choice.object().IsActive());
  EXPECT_EQ(told, 1) << "once it has closed";
  EXPECT_EQ(refused, 10);
}

}  // namespace
}  // namespace game
