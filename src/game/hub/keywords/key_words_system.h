#pragma once

#include "game/framework/mono_singleton.h"

namespace game {

/// The hub's registry of keywords and memories, which hears of solved levels.
class KeyWordsSystem final : public MonoSingleton<KeyWordsSystem> {
 public:
  static void Describe(engine::Type<KeyWordsSystem>&) {}
  // TODO: the keyword and memory system.
  void DispatchFinishLevelEvent(int /*level*/) {}
};

}  // namespace game
