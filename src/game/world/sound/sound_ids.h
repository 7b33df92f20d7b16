#pragma once

#include <cstdint>

#include "engine/audio/sound_id.h"

// The switch and reverb-bus ids of the sound project, each the hash of its own name. The sound events' table is read
// from the content (SoundEventIds in sound_manager.h), since the banks make it.
namespace game {

struct SoundSwitchIds {
  struct MUSIC_STAGE_INIT {
    static constexpr std::uint32_t GROUP = engine::SoundHash("MUSIC_STAGE_INIT");
    static constexpr std::uint32_t MUSIC_STAGE_00 = engine::SoundHash("MUSIC_STAGE_00");
    static constexpr std::uint32_t MUSIC_STAGE_01 = engine::SoundHash("MUSIC_STAGE_01");
    static constexpr std::uint32_t MUSIC_STAGE_02 = engine::SoundHash("MUSIC_STAGE_02");
    static constexpr std::uint32_t MUSIC_STAGE_03 = engine::SoundHash("MUSIC_STAGE_03");
    static constexpr std::uint32_t MUSIC_STAGE_04 = engine::SoundHash("MUSIC_STAGE_04");
  };
};

struct SoundAuxBusIds {
  static constexpr std::uint32_t REV_EXT_OPEN = engine::SoundHash("REV_EXT_OPEN");
  static constexpr std::uint32_t REV_INT_LIVINGROOM_HOUSE = engine::SoundHash("REV_INT_LIVINGROOM_HOUSE");
  static constexpr std::uint32_t REV_INT_MEDIUM = engine::SoundHash("REV_INT_MEDIUM");
  static constexpr std::uint32_t REV_INT_SMALL = engine::SoundHash("REV_INT_SMALL");
  static constexpr std::uint32_t REV_INT_SMALL_BUNKER = engine::SoundHash("REV_INT_SMALL_BUNKER");
  static constexpr std::uint32_t TEST = engine::SoundHash("TEST");
  static constexpr std::uint32_t TEST_01 = engine::SoundHash("TEST_01");
};

}  // namespace game
