/*
 * Follows two rooms, the door between them and the listener through the room manager. Calls to the
 * door's trigger handlers change its status, which in turn joins or parts the rooms. Joined rooms
 * show in three places: the manager's connection table, the sound portal and the visible maps.
 * Calls to a room trigger decide which room the listener is in, and with that which maps are shown
 * and which side of the door sounds. Only the closing delay and the ends of sounds need time to
 * pass, so those steps run the world for a while.
 */
#include "engine/audio/sound_room.h"
#include "game/framework/global_manager.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/door_controller.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/rooms/room_trigger.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

/// A hall and a store joined by one automatic door, whose leaves stand one in each room, and a listener in the hall.
class RoomsTest : public StoryTest {
 protected:
  RoomsTest() {
    Spawn(R"([
      {"name": "Global", "components": [{"type": "GlobalManager", "AutoOpenDoorFunc": true, "DoorOpenCoverFunc": true}]},
      {"name": "Rooms", "components": [{"type": "RoomManager", "RoomList": ["/Hall", "/Store"], "DoorList": ["/Door"],
                                        "PortalsRootGo": "/Portals"}]},
      {"name": "Hall", "components": [{"type": "RoomController", "RoomIndex": 0, "RoomMapGo": "/HallMap"},
                                      {"type": "SoundRoom"}],
       "children": [{"name": "Trigger", "components": [{"type": "RoomTrigger", "RoomIndex": 0}]}]},
      {"name": "Store", "components": [{"type": "RoomController", "RoomIndex": 1, "RoomMapGo": "/StoreMap"},
                                       {"type": "SoundRoom"}],
       "children": [{"name": "Trigger", "components": [{"type": "RoomTrigger", "RoomIndex": 1}]}]},
      {"name": "HallMap"}, {"name": "StoreMap"},
      {"name": "Portals", "children": [{"name": "Portal_room0to1",
        "components": [{"type": "SoundPortal", "front_room": "/Hall", "back_room": "/Store"}]}]},
      {"name": "Door", "components": [{"type": "DoorController", "IsActivated": true, "ConnectRoomXIndex": 0,
                                       "ConnectRoomYIndex": 1, "fDelayCloseTime": 1}],
       "children": [{"name": "HallSide", "components": [{"type": "Sounder", "CurrentRoomIndex": 0}]},
                    {"name": "StoreSide", "components": [{"type": "Sounder", "CurrentRoomIndex": 1}]}]},
      {"name": "Avatar", "tag": "Player", "components": [{"type": "Player"}, {"type": "SphereCollider"}],
       "children": [{"name": "PlayerEars", "components": [{"type": "SoundListener"}]}]},
      {"name": "Level", "components": [{"type": "GameMgr", "Player": "/Avatar", "NameOfLevelEnding1": "Ending1", "NameOfLevelEnding2": "Ending2", "NameOfLevelEnding3": "Ending3"}]},
      {"name": "Walker", "tag": "Actor", "components": [{"type": "SphereCollider"}]}])");
    RunFrames();
    // Looked up once, after the first frame, and kept as plain pointers. A test that destroys one
    // of these objects must not use its pointer afterwards.
    rooms = RoomManager::GetInstance();
    door = engine::FindObject("Door")->Get<DoorController>();
    walker = engine::FindObject("Walker")->Get<engine::SphereCollider>();
    avatar = engine::FindObject("Avatar")->Get<engine::SphereCollider>();
  }

  RoomTrigger& TriggerOf(std::string_view room) {
    // Both triggers are called "Trigger", so the room's name in the path is what tells them apart.
    return *engine::FindObject(std::string(room) + "/Trigger")->Get<RoomTrigger>();
  }
  bool PortalOpen() { return engine::FindObject("Portal_room0to1")->Get<engine::SoundPortal>()->IsActiveAndEnabled(); }
  // Relies on FindObject passing over an object that is hidden. The map has to be hidden and not
  // destroyed, because the same name must be found again once the rooms are joined.
  bool Shown(std::string_view map) { return engine::FindObject(map) != nullptr; }

  RoomManager* rooms;
  DoorController* door;
  engine::SphereCollider* walker;
  engine::SphereCollider* avatar;
};

TEST_F(RoomsTest, EveryRoomHearsOnlyItselfAtFirstAndIndicesOutsideNameNoRoom) {
  for (int room = 0; room < RoomManager::RoomCount; ++room) EXPECT_TRUE(rooms->IsRoomConnected(room, room));
  EXPECT_FALSE(rooms->IsRoomConnected(0, 1));
  // Covers an index below the range, one above it and a pair wholly outside. 15 is already too
  // high.
  for (const auto& [x, y] : {std::pair(-1, 0), std::pair(0, 15), std::pair(99, 99)}) {
    EXPECT_FALSE(rooms->IsRoomConnected(x, y)) << x << "," << y;
    // Writing through the bad indices must be as harmless as reading: no real pair may be joined,
    // which the closed portal confirms.
    rooms->SetRoomConnected(x, y);
  }
  EXPECT_FALSE(PortalOpen());
}

TEST_F(RoomsTest, AnActorOpensTheDoorWhichJoinsTheRoomsUntilItClosesAgain) {
  // Puts the listener in the hall first, so that the store's map is hidden until the door opens.
  TriggerOf("Hall").OnTriggerStay(*avatar);
  EXPECT_FALSE(Shown("StoreMap"));
  door->OnTriggerEnter(*walker);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_Opened) << "a door without a sound has no sound's end to wait for";
  // Asked as (1, 0) here and as (0, 1) below: a connection holds in both directions.
  EXPECT_TRUE(rooms->IsRoomConnected(1, 0));
  EXPECT_TRUE(PortalOpen());
  EXPECT_TRUE(Shown("StoreMap"));

  door->OnTriggerExit(*walker);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_ReadyClosed);
  // The closing delay is 1 second. After 0.6 s the walker comes and goes again, so at 1.2 s from
  // the first exit only 0.6 s of the new delay has passed and the door still waits. Another 0.5 s
  // makes 1.1 s, and it closes.
  RunSeconds(0.6);
  door->OnTriggerEnter(*walker);
  door->OnTriggerExit(*walker);
  RunSeconds(0.6);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_ReadyClosed) << "the delay began again";
  // The rooms stay joined during the delay and are parted once the door has closed.
  EXPECT_TRUE(rooms->IsRoomConnected(0, 1));
  RunSeconds(0.5);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_Closed);
  EXPECT_FALSE(rooms->IsRoomConnected(0, 1));
  EXPECT_FALSE(PortalOpen());
  EXPECT_FALSE(Shown("StoreMap"));
}

TEST_F(RoomsTest, ADoorSoundsOnTheListenersSideAndWaitsForItsSoundToEnd) {
  // With a sound to play, the door stays in Opening until that sound ends, where a silent door is
  // open at once.
  door->OpenDoorEvent = "Play_ProbeShort";
  door->OnTriggerEnter(*walker);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_Opening);
  EXPECT_EQ(door->InDoorGo.Get(), nullptr) << "the listener is in no room yet, so the door itself sounds";
  EXPECT_TRUE(RunUntil([&] { return door->CurrentStatus == DoorStatus_Opened; }, 2));

  // The listener is now in room 1, so the closing sound must come from the leaf whose
  // CurrentRoomIndex is 1.
  TriggerOf("Store").OnTriggerStay(*avatar);
  door->CloseDoorEvent = "Play_ProbeShort";
  door->OnTriggerExit(*walker);
  // The limit of 2 seconds has to cover the closing delay of 1 second, which comes before the
  // Closing status.
  EXPECT_TRUE(RunUntil([&] { return door->CurrentStatus == DoorStatus_Closing; }, 2));
  EXPECT_EQ(door->InDoorGo.Get(), engine::FindObject("StoreSide"));
  door->OnTriggerEnter(*walker);
  EXPECT_EQ(door->CurrentStatus, DoorStatus_Closing) << "a closing door does not turn back";
  EXPECT_TRUE(RunUntil([&] { return door->CurrentStatus == DoorStatus_Closed; }, 2));
}

TEST_F(RoomsTest, WithoutTheCoverSwitchDoorsLeaveTheRoomsButClosingThemAllStillWorks) {
  GlobalManager::GetInstance()->DoorOpenCoverFunc = false;
  door->OnTriggerEnter(*walker);
  EXPECT_FALSE(rooms->IsRoomConnected(0, 1));
  // The door did not join the rooms, so they are joined by hand to give MakeDoorsClosed something
  // to undo.
  rooms->SetRoomConnected(0, 1);
  rooms->MakeDoorsClosed();
  EXPECT_FALSE(rooms->IsRoomConnected(0, 1));
  // Closing also moves the door's leaf to the layer for closed doors, one of those that StoryTest
  // adds to the world.
  EXPECT_EQ(engine::FindObject("HallSide")->layer, engine::LayerIndex("ClosedDoor"));
}

TEST_F(RoomsTest, TheListenerMovesBetweenOverlappingRoomsAndTheirSound) {
  auto* listener = LevelPlayer();
  const auto* ears = engine::FindObject("Avatar/PlayerEars")->Get<engine::SoundListener>();
  TriggerOf("Hall").OnTriggerStay(*avatar);
  EXPECT_EQ(listener->GetPlayerRoomIndex(), 0);
  EXPECT_EQ(ears->Room(), engine::FindObject("Hall")->Get<engine::SoundRoom>());

  // Enters the store before leaving the hall, as happens where two triggers overlap. The late exit
  // from the hall clears the room even though the listener is already in the store, and the next
  // stay call in the store sets it again.
  TriggerOf("Store").OnTriggerStay(*avatar);
  TriggerOf("Hall").OnTriggerExit(*avatar);
  EXPECT_EQ(listener->GetPlayerRoomIndex(), -1) << "leaving any trigger puts the listener in no room";
  TriggerOf("Store").OnTriggerStay(*avatar);
  EXPECT_EQ(listener->GetPlayerRoomIndex(), 1);
  // The room index changes at once, while the ears get a second of running time before their sound
  // room is checked.
  RunSeconds(1);
  EXPECT_EQ(ears->Room(), engine::FindObject("Store")->Get<engine::SoundRoom>());
}

TEST_F(RoomsTest, ATriggerForARoomThatDoesNotExistHarmsNothing) {
  auto& stray = engine::CreateObject("Stray").Add<RoomTrigger>();
  // Lies beyond the valid indices, so neither staying nor leaving may change the listener's room
  // from -1.
  stray.RoomIndex = 20;
  stray.OnTriggerStay(*avatar);
  EXPECT_EQ(LevelPlayer()->GetPlayerRoomIndex(), -1) << "it names no room";
  stray.OnTriggerExit(*avatar);
  EXPECT_EQ(LevelPlayer()->GetPlayerRoomIndex(), -1);
  EXPECT_FALSE(rooms->IsRoomConnected(20, 0));
}

}  // namespace
}  // namespace game
