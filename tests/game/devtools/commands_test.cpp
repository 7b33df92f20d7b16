/*
 * Sends debug command lines to the game as text and checks the reply, the flags or records that
 * changed and the scene that was reached. The fixture offers five tiny scenes and a GlobalManager
 * that knows three of them as levels and one as the trial room. Managers are left out at first, so
 * a command can be seen to fail before the same command works on a real one. The last tests cover
 * the runner that keeps the reply and the log facade.
 */
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "game/devtools/commands/debug_commands.h"
#include "game/devtools/commands/log_debuger.h"
#include "game/devtools/register.h"
#include "game/framework/global_data.h"
#include "game/framework/register.h"
#include "game/hub/register.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/player_saving_data.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;
using Corvane::Debuger::LogDebuger;

class CommandsTest : public SaveTest {
 protected:
  CommandsTest() {
    RegisterFrameworkTypes(world.types);
    RegisterDevtoolsTypes(world.types);
    RegisterHubTypes(world.types);
    for (const char* scene : {"Level01", "Level02", "Level03", "Trial", "New_room"})
      AddScene(scene, R"([{"name": "Marker"}])");
    global = &AddGlobalManager();
    // The list's order gives the level numbers: "goto 1" means the first entry. New_room is in
    // neither setting, because only the hub's finish command goes there.
    global->LstStringSceneName = {"Level01", "Level02", "Level03"};
    global->TrialRoomSceneName = "Trial";
    RunFrames();
  }

  // A jump replies before its scene is active, so frames are run until the name matches or the
  // limit is reached.
  bool Reaches(const std::string& scene) {
    return RunUntil([&] { return engine::Scenes().ActiveName() == scene; }, 5);
  }

  GlobalManager* global;
};

// Commands count levels from 1 while LastLevelID counts from 0, so "goto 3" stores 2 and opens the
// third name. "gototr 1" stores 0 but opens the trial room. The refused "goto 4" must leave that 0
// alone.
TEST_F(CommandsTest, TheJumpsReplyTheirWordAndGoWhereTheyAreTold) {
  EXPECT_EQ(RunDebugCommand("goto 3"), "goto");
  EXPECT_EQ(GlobalData::LastLevelID(), 2);
  EXPECT_TRUE(Reaches("Level03"));
  EXPECT_EQ(RunDebugCommand("gototr 1"), "gototr");
  EXPECT_EQ(GlobalData::LastLevelID(), 0);
  EXPECT_TRUE(Reaches("Trial"));
  EXPECT_EQ(RunDebugCommand("goto 4"), "goto failed") << "past the list nothing happens";
  EXPECT_EQ(GlobalData::LastLevelID(), 0);
}

TEST_F(CommandsTest, NumberCommandsWithoutANumberOnlyReplyTheBadArgumentText) {
  // Set to true first, so that reading "step x" as 0 would show up as a switched-off flag.
  global->StepEffectFunc = true;
  // Covers an absent number, a word, a fraction and a trailing blank.
  for (const char* line : {"goto", "goto x", "gototr 2.5", "finish", "settd ", "step x", "doorCover", "autoDoor one"}) {
    EXPECT_EQ(RunDebugCommand(line), kBadArgument) << line;
  }
  EXPECT_TRUE(global->StepEffectFunc);
  EXPECT_EQ(engine::Scenes().ActiveName(), "");
}

// Any number but 0 switches a flag on, as "autoDoor 2" shows. Commands that need a manager add
// "failed" to their word while there is none, and an unknown word gets an empty reply.
TEST_F(CommandsTest, SwitchesAndManagersAnswerOrSayTheyFailed) {
  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"step 0", "StepEffectFunc"},
      {"doorCover 1", "DoorOpenCoverFunc"},
      {"autoDoor 2", "AutoOpenDoorFunc"},
      {"cleantd", "cleantd failed"},
      {"settd 3", "settd failed"},
      {"sweep", "sweep failed"},
      {"finish 1", "finish failed"},
      {"stopmovie", "stopmovie failed"},
      {"timelineover", "timelineover failed"},
      {"cleanachievement", "cleanachievement failed"},
      {"autoanswer", "QuestionAnswer"},
      {"nosuch 1", ""},
  };
  for (const auto& [line, reply] : cases) EXPECT_EQ(RunDebugCommand(line), reply) << line;
  EXPECT_FALSE(global->StepEffectFunc);
  EXPECT_TRUE(global->DoorOpenCoverFunc);
  EXPECT_TRUE(global->AutoOpenDoorFunc);

  // With a save present, two commands that failed above now succeed and reply with other words
  // than their own.
  StartSave();
  EXPECT_EQ(RunDebugCommand("settd 3"), "SetTutorialCount");
  EXPECT_EQ(save->GetTutorialFinishedCounts(), 3);
  EXPECT_EQ(RunDebugCommand("cleantd"), "tutorial clean");
  EXPECT_EQ(save->GetTutorialFinishedCounts(), 0);
}

TEST_F(CommandsTest, TheHubCommandsWorkOnTheKeepersRecord) {
  auto& keeper = engine::CreateObject("Keeper").Add<GameSaveAndLoadComponent>();
  RunFrames();
  ASSERT_NE(HubRecord(&keeper), nullptr);
  // Made to differ from DesktopListened, so the dump shows both a True and a False.
  HubRecord(&keeper)->HallFirst = true;
  EXPECT_EQ(RunDebugCommand("show_save_data"), "end.");
  EXPECT_EQ(Logged("HallFirst: True,"), 1);
  EXPECT_EQ(Logged("DesktopListened: False,"), 1);
  EXPECT_EQ(RunDebugCommand("finish 2"), "finish");
  EXPECT_TRUE(engine::FileExists(GameSaveAndLoadComponent::SaveFilePath()));
  EXPECT_TRUE(Reaches("New_room"));
}

TEST_F(CommandsTest, TheRunnerKeepsAndLogsTheReply) {
  auto& runner = engine::CreateObject("Console").Add<DebugCommandRunner>();
  runner.Run("step 1");
  EXPECT_EQ(runner.LastReply, "StepEffectFunc");
  EXPECT_EQ(Logged("command step 1: StepEffectFunc"), 1);
  EXPECT_EQ(DebugCommands().size(), 15u);
  // The commands are registered already, so this checks that a second registration can be borne.
  global->RegisterCommands();
}

// A line is the message, a comma and the tag, so an untagged one ends in the comma. The switch
// goes off last because nothing logged after it is kept.
TEST_F(CommandsTest, TheLogFacadeTagsItsLinesAndCanBeSwitchedOff) {
  LogDebuger::Log("plain");
  LogDebuger::Log("tagged", "Replay");
  LogDebuger::LogWarning("careful", "Save");
  EXPECT_EQ(Logged("plain,"), 1);
  EXPECT_EQ(Logged("tagged,Replay"), 1);
  EXPECT_EQ(Logged("Warning: careful,Save"), 1);
  LogDebuger::EnableLog() = false;
  LogDebuger::LogError("hidden");
  EXPECT_EQ(Logged("hidden"), 0);
}

}  // namespace
}  // namespace game
