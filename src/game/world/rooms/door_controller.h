#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

enum DoorStatus : int {
  DoorStatus_Opened,
  DoorStatus_Opening,
  DoorStatus_Closed,
  DoorStatus_Closing,
  /// Open, with the delay before closing running.
  DoorStatus_ReadyClosed,
};

/// A door that opens for the actors walking through it, joins its two rooms while open, and closes a while after the
/// last has left. Its leaves are its children; each carries a Sounder that tells on which room's side it is.
class DoorController final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<DoorController>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// True closes the way: every leaf on "ClosedDoor". False opens it and announces that.
  void EnableObstruction(bool bFlag);
  void SendOpenDoor();
  void SendCloseDoor();
  void PlayOpenDoorSound();
  void PlayCloseDoorSound();
  /// Posts the sounds on the leaf in the listener's room.
  void ProcessDoorDir();
  void EventCallback(const engine::SoundNotice& info);
  void OpenDoor();
  void CloseDoor();

  DoorStatus CurrentStatus = DoorStatus_Closed;
  float fDelayCloseTime = 1;
  engine::SoundId OpenDoorEvent, CloseDoorEvent;
  bool IsActivated = false;
  bool IsPlayingOpen = false;
  bool IsPlayingClose = false;
  int DoorIndex = 0;
  int ConnectRoomXIndex = 0;
  int ConnectRoomYIndex = 0;
  std::uint32_t uOpenPlayingID = 0;
  std::uint32_t uClosePlayingID = 0;
  float fTotlaTime = 0;
  float fCurrentTime = 0;
  engine::Ref<engine::SceneObject> InDoorGo;
  std::vector<engine::Ref<engine::SceneObject>> DoorList;

 private:
  bool Reacts(const engine::Collider& other) const;
  void RestartDelay();
  /// Posts on the picked leaf, or on the door itself before one is picked. 0 when nothing plays.
  std::uint32_t PostDoorSound(const engine::SoundId& event);
};

}  // namespace game
