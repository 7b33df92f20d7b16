#pragma once

#include "engine/core/object.h"

namespace game {

/// The player's notes on one actor of one level.
class Note final : public engine::Object {
 public:
  // TODO: rows
  int NoteIndex = 0;
};

}  // namespace game
