#pragma once

#include <string>
#include <vector>

namespace app {

/// Runs the game as the command line asks and returns the exit status.
int Launch(const std::vector<std::string>& arguments);

}  // namespace app
