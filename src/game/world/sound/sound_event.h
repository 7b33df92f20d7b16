#pragma once

#include <string>

#include "game/framework/events/events.h"

namespace game {

/// A notable sound of the story, announced on the event bus.
class SoundEvent final : public CustomEvent {
 public:
  using CustomEvent::CustomEvent;

  static constexpr const char* EVENT_ID_SOUND_TV_OFF = "EVENT_ID_SOUND_TV_OFF";
  static constexpr const char* EVENT_ID_SOUND_GUN_FIRE = "EVENT_ID_SOUND_GUN_FIRE";

  int myCustomEventVar1 = 0;
};

/// The listener has stepped into a room with this room tone.
class AmbientEvent final : public CustomEvent {
 public:
  using CustomEvent::CustomEvent;

  static constexpr const char* EVENT_ID_AMBIENT_ENTER = "EVENT_ID_AMBIENT_ENTER";

  std::string AmbFlag;
};

}  // namespace game
