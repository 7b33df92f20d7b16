/*
 * Turns the command line into an Options whose gaps are filled from the environment and from where
 * the game lies. CLI11 writes most values straight into the struct, while the size and the
 * overrides arrive as text that helpers check and convert after parsing. Bad input leaves as a
 * LaunchError; a request for help or the version is printed and gives an empty result. The
 * defaults come last, because the seed and the locale depend on whether the run is headless.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/text.h"

namespace app {

namespace {

// Both bounds are allowed and hold for each side: 64x64 passes, 63x720 does not.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// An unset variable reads as an empty one, since a string must not be built from a null pointer.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DefaultSaveFolder() {
  const std::string data_home = Environment("XDG_DATA_HOME");
  return (data_home.empty() ? Environment("HOME") + "/.local/share" : data_home) + "/Corvane/Quietorium";
}

/// Found from where the game itself lies, never from the working folder: beside it in a build folder, or where
/// `cmake --install` puts it.
std::string DefaultContentFolder() {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The installed path may climb with ".." steps; they are folded as text, without a look at the
  // disk.
  const std::filesystem::path installed = (folder / QUIETORIUM_INSTALLED_CONTENT).lexically_normal();
  std::error_code unreadable;
  // Content beside the game wins over installed content. The error code makes an unreadable folder
  // count as absent instead of throwing, and when neither exists the path beside the game is
  // returned.
  if (!std::filesystem::exists(folder / "content", unreadable) && std::filesystem::exists(installed, unreadable)) {
    return installed;
  }
  return folder / "content";
}

std::string LocaleOfEnvironment() {
  // The order is that of POSIX: LC_ALL outranks LC_MESSAGES, which outranks LANG. An empty
  // variable is passed over.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = Environment(name);
    // Drops the encoding and the modifier, so zh_CN.UTF-8 becomes zh_CN. With neither present the
    // whole value stays.
    if (!value.empty()) return value.substr(0, value.find_first_of(".@"));
  }
  return "en_US";
}

std::string WholePath(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  // A trailing slash leaves a path without a file name, and its parent is the same folder without
  // the slash: /data/saves/ becomes /data/saves.
  return path.has_filename() ? path : path.parent_path();
}

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  // A side that is no number becomes 0 and so fails the lower bound. The count of sides needs its
  // own check: "1280" alone would be read as both the first and the last side.
  const glm::ivec2 size{engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw LaunchError("--size wants something like 1280x720, not " + text);
  }
  return size;
}

engine::Value::Member ParseOverride(const std::string& text) {
  // Only the first equals sign divides, so the JSON may hold more of them. Whether the type and
  // the field exist is checked later, when the Runtime loads its settings.
  const std::size_t equals = text.find('=');
  std::optional<engine::Value> value = equals == text.npos ? std::nullopt : engine::ParseJson(text.substr(equals + 1));
  if (!value) throw LaunchError("--set wants Type.field=JSON, not " + text);
  return {text.substr(0, equals), std::move(*value)};
}

}  // namespace

std::optional<Options> ParseOptions(std::vector<std::string> arguments) {
  Options options;
  std::string size;
  std::vector<std::string> overrides;

  CLI::App parser("Quietorium, a story game about listening.", "quietorium");
  // CLI11 copies these defaults into each option as it is added, so this must precede the options
  // below.
  parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  parser.set_version_flag("--version", "Quietorium " QUIETORIUM_VERSION);
  parser.add_flag("--verbose", options.verbose, "Copy the log to standard error");
  parser.add_flag("--windowed", options.windowed, "Play in a window, not on the full screen");
  parser
      .add_option("--size", size, "The size of the window; a larger one than the display is shrunk to it in its shape")
      ->type_name("WxH");
  parser.add_option("--save-dir", options.save_dir, "Where saves and the log are kept")->type_name("DIR");
  parser.add_option("--content", options.content, "Another built content folder")->type_name("DIR");
  parser.add_option("--locale", options.locale, "The system language, such as zh_CN")->type_name("TAG");
  parser.add_option("--scene", options.scene, "Go straight to this scene")->type_name("NAME");
  parser.add_option("--set", overrides, "Override a scene value")->type_name("Type.field=JSON")->take_all();
  parser.add_flag("--headless", options.headless, "No window or devices; a fixed clock, as fast as it goes");
  // The handle is kept because options.seed starts at 1, so its value alone cannot tell whether a
  // seed was given.
  const CLI::Option* seed = parser.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
  parser.add_option("--script", options.script, "Play the file's steps, then quit")->type_name("FILE");
  parser.add_option("--record-audio", options.record_audio, "Write what is heard as a WAV file")->type_name("FILE");
  parser.add_flag("--stats", options.stats, "Print timings and memory as JSON at exit");
  parser.add_flag("--check-content", options.check_content, "Load all content and list what is wrong with it");

  try {
    // CLI11 takes a vector of arguments from its back, so the first must come last.
    std::ranges::reverse(arguments);
    parser.parse(arguments);
  } catch (const CLI::Success& request) {
    // CLI11 derives Success from ParseError, so this handler must stand before the one for errors,
    // or --help would end as a LaunchError.
    parser.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(std::string(error.what()) + " (see --help)");
  }

  // This must precede the defaults below, which read it: --check-content alone then keeps seed 1
  // and en_US.
  options.headless |= options.check_content;
  if (!size.empty()) options.size = ParseSize(size);
  for (const std::string& text : overrides) options.overrides.push_back(ParseOverride(text));
  // A headless run keeps the fixed seed so that it can be repeated; a played one draws a new seed
  // each time.
  if (!options.headless && seed->empty()) options.seed = std::random_device()();
  if (options.locale.empty()) options.locale = options.headless ? "en_US" : LocaleOfEnvironment();
  options.save_dir = WholePath(options.save_dir.empty() ? DefaultSaveFolder() : options.save_dir);
  options.content = WholePath(options.content.empty() ? DefaultContentFolder() : options.content);
  return options;
}

}  // namespace app
