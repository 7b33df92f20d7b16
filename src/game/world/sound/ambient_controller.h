#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/sound_id.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {
class AmbientSound;
}

namespace game {

class AmbientEvent;

/// A room tone. One plays at a time: that of the room the listener entered last.
class AmbientController final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<AmbientController>& type);

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void OnAmbientEnter(const AmbientEvent& evt);
  void PlayAmbEvent();
  void StopAmbEvent();
  /// Room tones are switched, never muted.
  void RefreshSoundEventMute() {}
  bool IsConnectedWithPlayer() const { return false; }

  bool IsPlayingSound = false;
  std::uint32_t PlayingID = 0;
  std::string RoomToneFlag;
  engine::SoundId StopAMBEvent;

 private:
  engine::Ref<engine::AmbientSound> ambient;
};

}  // namespace game
