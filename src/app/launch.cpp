/*
 * Turns the command line into a run of the game and its exit status. Options are parsed first,
 * then a script if one is named, and only then is the runtime built, to check the content or to
 * play. Launch errors from any of these stages end in one handler, which prints the message and
 * returns its own status.
 */
#include "app/launch.h"

#include "app/runtime.h"
#include "app/script/script_player.h"
#include "engine/core/journal.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scenes.h"
#include "game/start.h"

namespace app {

namespace {

constexpr int kFailed = 1;
constexpr int kCannotStart = 2;

int CheckContent(Runtime& runtime) {
  game::StartAtScene("");
  runtime.RunFrame();
  const int files = engine::CheckAllContent();
  const std::vector<std::string>& faults = runtime.world().journal().Faults();
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} files checked, {} faults\n", files, faults.size());
  return faults.empty() ? 0 : kFailed;
}

void LoadFirstScene(const Options& options) {
  if (!options.scene.empty()) {
    if (!game::StartAtScene(options.scene)) throw LaunchError("the scene " + options.scene + " cannot be loaded");
  } else if (!engine::Scenes().Load(0)) {
    throw LaunchError("the first scene in " + options.content + " cannot be loaded");
  }
}

int Play(Runtime& runtime, const Options& options, std::optional<Script> script) {
  engine::World& world = runtime.world();
  std::optional<ScriptPlayer> player;
  if (script) player.emplace(std::move(*script));

  LoadFirstScene(options);
  // Tests whether a status is set, not its value, so a status of 0 ends the loop too.
  while (!world.exit_status) {
    // The script waits until a scene is active, and it acts before the frame that shows its
    // effect.
    if (player && !engine::Scenes().ActiveName().empty()) player->Update();
    runtime.RunFrame();
  }
  // Printed before the error is thrown, so a run that ends with a message still reports its
  // figures.
  if (options.stats) fmt::print("{}\n", runtime.stats().Json());
  if (!world.exit_message.empty()) throw LaunchError(world.exit_message);
  if (player) player->Finish();
  return *world.exit_status;
}

}  // namespace

int Launch(const std::vector<std::string>& arguments) {
  try {
    std::optional<Options> options = ParseOptions(arguments);
    if (!options) return 0;

    std::optional<Script> script;
    if (!options->script.empty()) {
      script = ReadScript(options->script);
      // The script's options go ahead of the command line's, and the whole is parsed afresh, so
      // nothing of the first parse remains.
      std::vector<std::string> combined = script->options;
      combined.insert(combined.end(), arguments.begin(), arguments.end());
      options = ParseOptions(combined);
      if (!options) return 0;
    }
    Runtime runtime(*options);
    return options->check_content ? CheckContent(runtime) : Play(runtime, *options, std::move(script));
  } catch (const LaunchError& error) {
    fmt::print(stderr, "quietorium: {}\n", error.what());
    return kCannotStart;
  }
}

}  // namespace app
