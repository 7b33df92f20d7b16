#pragma once

#include <string>
#include <vector>

namespace app {

/// One line of a script.
struct Step {
  /// "file:line".
  std::string place;
  std::string line;
  std::string verb;
  std::vector<std::string> words;
};

struct Script {
  /// From the first line: command-line options that hold unless the real command line says otherwise.
  std::vector<std::string> options;
  /// Those of included scripts are in their place.
  std::vector<Step> steps;
};

/// Throws LaunchError for a missing file, an open quotation, an unknown step or includes that go in a circle.
Script ReadScript(const std::string& path);

}  // namespace app
