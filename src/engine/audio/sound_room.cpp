/*
 * Keeps track of which room an emitter or listener is in, and which portals and listeners are
 * enabled. EnterRoom and LeaveRoom maintain a list with the latest room last, and Room picks from
 * it, then from the room just left, then `home_room`.
 */
#include "engine/audio/sound_room.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr double kLingerSeconds = 0.25;

}  // namespace

void SoundRoom::Describe(Type<SoundRoom>& type) {
  type.Field("reverb_seconds", &SoundRoom::reverb_seconds).Field("reverb_level", &SoundRoom::reverb_level);
}

void SoundPortal::Describe(Type<SoundPortal>& type) {
  type.Field("front_room", &SoundPortal::front_room).Field("back_room", &SoundPortal::back_room);
}

void SoundPortal::OnEnable() { Roster<SoundPortal>::Join(*this); }

void SoundPortal::OnDisable() { Roster<SoundPortal>::Leave(*this); }

// The sides are interchangeable: front and back may match the two rooms either way round.
bool SoundPortal::Joins(const SoundRoom* one, const SoundRoom* other) const {
  return (front_room == one && back_room == other) || (front_room == other && back_room == one);
}

void SoundOccupant::Describe(Type<SoundOccupant>& type) {
  type.Field("home_room", &SoundOccupant::home_room)
      .Method("EnterRoom", &SoundOccupant::EnterRoom)
      .Method("LeaveRoom", &SoundOccupant::LeaveRoom);
}

void SoundOccupant::EnterRoom(SoundRoom* entered) {
  if (!entered) return;
  // Entering a room again moves it to the end without a second entry, so one LeaveRoom is enough:
  // with A, B, entering A gives B, A.
  std::erase(rooms_, entered);
  rooms_.emplace_back(entered);
}

void SoundOccupant::LeaveRoom(SoundRoom* left) {
  // Leaving a room that was not entered must not restart the lingering.
  if (!left || std::erase(rooms_, left) == 0) return;
  last_left_ = left;
  left_at_ = Time().now;
}

SoundRoom* SoundOccupant::Room() const {
  if (!rooms_.empty() && rooms_.back()) return rooms_.back();
  // A room left at 10.0 is still given until 10.25, unless another is entered first.
  return last_left_ && Time().now < left_at_ + kLingerSeconds ? last_left_ : home_room;
}

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
  type.Base<SoundOccupant>().Field("reach", &SoundEmitter::reach);
}

void SoundListener::Describe(Type<SoundListener>& type) {
  type.Base<SoundOccupant>().Field("fixed_heading", &SoundListener::fixed_heading);
}

void SoundListener::OnEnable() { Roster<SoundListener>::Join(*this); }

void SoundListener::OnDisable() { Roster<SoundListener>::Leave(*this); }

}  // namespace engine
