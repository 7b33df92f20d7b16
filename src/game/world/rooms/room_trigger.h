#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {
class SoundOccupant;
class SoundRoom;
}  // namespace engine

namespace game {

/// The volume of a room: it gives whatever stays inside the room's index, and moves its ears and emitters into the
/// room's sound.
class RoomTrigger final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<RoomTrigger>& type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  int RoomIndex = 0;
  /// Names the ambience that plays when the listener enters.
  std::string RoomToneFlag;

 private:
  void ListenerStays(engine::SceneObject& other);
  void ActorStays(engine::SceneObject& other);
  template <class Source>
  void SourceStays(engine::SceneObject& other);
  void ListenerLeaves(engine::SceneObject& other);

  /// The sound room of this trigger.
  engine::SoundRoom* OwnRoom() const;
  /// The sound room of a room by its index, or null.
  static engine::SoundRoom* RoomOf(int index);
  static std::vector<engine::SoundOccupant*> Occupants(engine::SceneObject& other);
  static void Leave(const std::vector<engine::SoundOccupant*>& occupants, engine::SoundRoom* room);
  static void Enter(const std::vector<engine::SoundOccupant*>& occupants, engine::SoundRoom* room);
};

}  // namespace game
