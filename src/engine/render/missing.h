#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/run_wide.h"

namespace engine {

/// True the first time in a run that this thing is missed, so that it is reported only once.
inline bool IsFirstMiss(std::string_view kind, std::string_view name) {
  struct Missed : std::set<std::pair<std::string, std::string>> {};
  return RunWide<Missed>().emplace(kind, name).second;
}

}  // namespace engine
