#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace game {

class AmbientEvent;

/// A room tone. One plays at a time: that of the room the listener entered last.
class AmbientController final : public engine::Component {
 public:
  static void Describe(engine::Type<AmbientController>& type);

  void OnStart() override;

  void OnAmbientEnter(const AmbientEvent& evt);
  void PlayAmbEvent();
  void StopAmbEvent();
  /// Room tones are switched, never muted.
  void RefreshSoundEventMute() {}
  bool IsConnectedWithPlayer() const { return false; }

  bool IsPlayingSound = false;
  std::uint32_t PlayingID = 0;
  std::string RoomToneFlag;
  std::string StopAMBEvent;
};

}  // namespace game
