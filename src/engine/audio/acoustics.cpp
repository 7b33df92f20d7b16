#include "engine/audio/acoustics.h"

#include "engine/audio/decibels.h"
#include "engine/audio/sound_room.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Within this distance a sound is at its full level.
constexpr float kNear = 1;
constexpr float kNearWet = 0.35f;
/// A sound feeds the reverb with kNearWet at the least, so the reverb is turned up to match.
constexpr float kReverbBoost = 1.5f;
constexpr float kPortalGain = 0.4f;
constexpr float kPortalTreble = 0.2f;
constexpr float kPortalWet = 0.8f;

const SoundListener* Listener() {
  const auto& listeners = Roster<SoundListener>::Members();
  return listeners.empty() ? nullptr : listeners.back();
}

/// Far gentler than in nature: a conversation across the room must stay easy to follow.
float DistanceGain(float distance, float reach) {
  return 1 / (1 + std::max(distance - kNear, 0.0f) / std::max(reach - kNear, kNear));
}

Vec3 AsHeardBy(const SoundListener& listener, Vec3 position) {
  const Vec3 offset = position - listener.object().Position();
  return listener.fixed_heading ? offset : glm::inverse(listener.object().Rotation()) * offset;
}

}  // namespace

ChannelMix HearFrom(const SceneObject& source) {
  const SoundListener* listener = Listener();
  if (!listener) return {};
  const SoundEmitter* emitter = source.GetAbove<SoundEmitter>();
  const float reach = emitter ? emitter->reach : SoundEmitter::kDefaultReach;
  const Vec3 ears = listener->object().Position();
  const Vec3 position = source.Position();

  if (!emitter || emitter->Room() == listener->Room()) {
    // The reverb fills the room evenly, so its share grows with distance.
    const float gain = DistanceGain(glm::distance(ears, position), reach);
    return {.gain = gain, .offset = AsHeardBy(*listener, position), .wet = Clamp01(kNearWet / gain)};
  }

  ChannelMix loudest{.gain = 0};
  for (const SoundPortal* portal : Roster<SoundPortal>::Members()) {
    if (!portal->Joins(emitter->Room(), listener->Room())) continue;
    const Vec3 doorway = portal->object().Position();
    const float gain =
        kPortalGain * DistanceGain(glm::distance(ears, doorway) + glm::distance(doorway, position), reach);
    if (gain <= loudest.gain) continue;
    loudest = {.gain = gain, .offset = AsHeardBy(*listener, doorway), .wet = kPortalWet, .treble = kPortalTreble};
  }
  return loudest;
}

Reverb ListenersReverb() {
  const SoundRoom* room = Listener() ? Listener()->Room() : nullptr;
  if (!room) return {};
  return {.seconds = room->reverb_seconds, .gain = kReverbBoost * FromDecibels(room->reverb_level)};
}

}  // namespace engine
