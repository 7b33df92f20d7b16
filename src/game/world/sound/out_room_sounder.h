#pragma once

#include <cstdint>

#include "engine/audio/sound_id.h"
#include "game/world/sound/room_sound_source.h"

namespace game {

/// An emitter bound to rooms that plays the event of the event emitter beside it.
class OutRoomSounder final : public RoomSoundSource {
 public:
  static void Describe(engine::Type<OutRoomSounder>& type);

  void PlaySound();
  void PlaySoundCallback(engine::Callback<const engine::SoundNotice&> callback);
  /// Stops only what PlaySoundCallback started.
  void StopSound();

  std::uint32_t m_nlastPlayingID = 0;
};

}  // namespace game
