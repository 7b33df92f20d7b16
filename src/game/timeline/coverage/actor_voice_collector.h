#pragma once

namespace game {

/// Gathers what the listener heard of each voice.
class ActorVoiceCollector {
 public:
  /// Deletes the listening-coverage file of the player's folder, for a new game.
  // TODO: the coverage statistics and their file.
  static void DeleteCollectVoiceData() {}
};

}  // namespace game
