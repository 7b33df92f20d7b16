#pragma once

#include "engine/sequencer/timeline.h"

namespace game {

/// A timeline clip that unlocks a keyword when it starts, and floats its word from the radar's default spot.
class UnLockKeyWordBehaviour final : public engine::ScriptedClip<UnLockKeyWordBehaviour> {
 public:
  static void Describe(engine::Type<UnLockKeyWordBehaviour>& type);
  void OnPlay() override;

  int KeyWordId = 0;
};

}  // namespace game
