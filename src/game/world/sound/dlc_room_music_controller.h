#pragma once

#include "engine/audio/sound_id.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

/// Music that plays in one room while the listener is there and the story runs. It sits beside the room's trigger.
class DLCRoomMusicController final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<DLCRoomMusicController>& type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void PlayAmbEvent();
  void ToStopAmbEvent();
  /// Stops every room's music shortly after the listener has left this room.
  engine::Routine StopAmbEvent();

  engine::SoundId PlayAMBEvent, StopAMBEvent;
  bool IsPlaying = false;

 private:
  int Room() const;
};

}  // namespace game
