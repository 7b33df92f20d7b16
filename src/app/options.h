#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace app {

/// The game cannot start as it was asked to. The text is one line for the player.
struct LaunchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The command line, with every default filled in.
struct Options {
  bool verbose = false;
  bool windowed = false;
  bool headless = false;
  bool stats = false;
  bool check_content = false;
  std::optional<glm::ivec2> size;
  std::uint32_t seed = 1;
  std::string save_dir;
  std::string content;
  std::string locale;
  std::string scene;
  std::string script;
  std::string record_audio;
  /// "Type.field" and its value.
  engine::Value::Record overrides;
};

/// Of an option that is given twice the later holds. Nothing when help or the version was asked for and printed.
/// Throws LaunchError.
std::optional<Options> ParseOptions(std::vector<std::string> arguments);

}  // namespace app
