#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/hub/save/player_saving_data.h"

namespace game {

/// The name in the file's library record. Reading accepts any.
inline constexpr std::string_view kHubSaveLibraryName = "GameLogic";

/// The record as one object graph in the published binary serialization format: header, library, the class with
/// its member names and types, the values, the name-tag array when there is one, end.
std::string EncodePlayerSavingData(const PlayerSavingData& record);

/// Nothing unless the bytes hold a whole `PlayerSavingData` whose every length fits. Members are matched by name, in
/// any order; a missing one keeps its default.
std::optional<PlayerSavingData> DecodePlayerSavingData(std::string_view bytes);

}  // namespace game
