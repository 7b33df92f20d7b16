#pragma once

namespace game {

struct GameSaveLoadDefine {
  static constexpr int LevelTagCounts = 20;
};

/// The progress in the hub.
struct PlayerSavingData {
  // TODO: fields
};

}  // namespace game
