/*
 * Starts, steps and ends a whole headless game for a test, with one runtime at a time.
 */
#include "support/game_fixture.h"

#include "app/script/script_player.h"
#include "engine/scene/scenes.h"
#include "game/start.h"

namespace testing_support {

void GameTest::LaunchBare(const std::vector<std::string>& options) {
  Quit();
  std::vector<std::string> arguments{"--headless", "--save-dir", DataFile(""), "--content", BuildFolder() + "/content"};
  // The test's options follow the fixed ones on the command line.
  arguments.insert(arguments.end(), options.begin(), options.end());
  runtime.emplace(*app::ParseOptions(arguments));
}

void GameTest::Launch(const std::string& scene, const std::vector<std::string>& options) {
  LaunchBare(options);
  ASSERT_TRUE(game::StartAtScene(scene));
  RunFrames();
  // With no scene named, this is satisfied at once.
  ASSERT_TRUE(RunUntil([&] { return scene.empty() || engine::Scenes().ActiveName() == scene; }));
  RunFrames();
}

void GameTest::Quit() {
  // The journal belongs to the runtime, so faults must be read before the reset.
  if (runtime && !expect_faults) {
    EXPECT_THAT(runtime->world().journal().Faults(), testing::IsEmpty());
  }
  runtime.reset();
}

bool GameTest::Play(std::string_view steps) {
  app::ScriptPlayer player(app::ReadScript(scratch.Write("steps.play", steps)));
  std::optional<int>& status = runtime->world().exit_status;
  for (player.Update(); !status; player.Update()) runtime->RunFrame();
  // Taking the status out leaves it empty; otherwise the next Play would stop after its first
  // update. Zero means success.
  return std::exchange(status, std::nullopt) == 0;
}

void GameTest::WriteDataFile(const std::string& name, std::string_view bytes) const {
  scratch.Write("data/Quietorium/" + name, bytes);
}

}  // namespace testing_support
