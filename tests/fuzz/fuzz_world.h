#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace fuzz {

/// One bare world for the whole run, whose player's files are in a scratch folder of its own.
engine::World& TheWorld();
/// Writes a file of the player's folder whole, as the game would have left it.
void WritePlayerFile(const std::string& name, std::string_view bytes);
void RemovePlayerFile(const std::string& name);

/// Stops the run at once with the message: a reader broke a promise that no sanitizer sees.
[[noreturn]] void Broken(std::string_view what);
inline void Demand(bool holds, std::string_view what) {
  if (!holds) Broken(what);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
