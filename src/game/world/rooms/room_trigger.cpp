/*
 * Tracks which room each body is in and moves its sound occupants to match. The work is done while
 * a body stays inside: its tag picks the component that holds its current index, and a difference
 * from RoomIndex means it has to leave the old sound room, take the new index and enter this one.
 * Once the index matches, later calls skip the move. Entering only announces the ambience, and
 * leaving sets the index of a player or an actor back to -1.
 */
#include "game/world/rooms/room_trigger.h"

#include "engine/audio/sound_room.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/hub/explore/interact_components.h"
#include "game/input/kestrum_input_manager.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/out_room_sounder.h"
#include "game/world/sound/sound_event.h"

namespace game {

void RoomTrigger::Describe(engine::Type<RoomTrigger>& type) {
  type.Field("RoomIndex", &RoomTrigger::RoomIndex).Field("RoomToneFlag", &RoomTrigger::RoomToneFlag);
}

// The sound room is looked up above the trigger's own object, so entering does not depend on a
// RoomManager, while leaving another room by index does.
engine::SoundRoom* RoomTrigger::OwnRoom() const { return object().GetAbove<engine::SoundRoom>(); }

engine::SoundRoom* RoomTrigger::RoomOf(int index) {
  const RoomManager* rooms = RoomManager::GetInstance();
  return rooms ? rooms->SoundRoomOf(index) : nullptr;
}

std::vector<engine::SoundOccupant*> RoomTrigger::Occupants(engine::SceneObject& other) {
  std::vector<engine::SoundOccupant*> enabled;
  for (engine::SoundOccupant* occupant : other.GetAllBelow<engine::SoundOccupant>()) {
    // Disabled occupants are dropped, so they are neither moved out of the old room nor into the
    // new one.
    if (occupant->IsActiveAndEnabled()) enabled.push_back(occupant);
  }
  return enabled;
}

void RoomTrigger::Leave(const std::vector<engine::SoundOccupant*>& occupants, engine::SoundRoom* room) {
  // A null room is accepted, so callers can pass on a failed lookup without testing it.
  if (!room) return;
  for (engine::SoundOccupant* occupant : occupants) occupant->LeaveRoom(room);
}

void RoomTrigger::Enter(const std::vector<engine::SoundOccupant*>& occupants, engine::SoundRoom* room) {
  if (!room) return;
  for (engine::SoundOccupant* occupant : occupants) occupant->EnterRoom(room);
}

void RoomTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().tag != "Player") return;
  AmbientEvent event(AmbientEvent::EVENT_ID_AMBIENT_ENTER);
  // The flag is compared by each AmbientController with its own, and the one that matches takes
  // over.
  event.AmbFlag = RoomToneFlag;
  Dispatch(event);
}

void RoomTrigger::OnTriggerStay(engine::Collider& other) {
  // An index that names no room puts nobody anywhere.
  if (RoomIndex < 0 || RoomIndex >= RoomManager::RoomCount) return;
  engine::SceneObject& body = other.object();
  if (body.tag == "Player") {
    ListenerStays(body);
  } else if (body.tag == "Actor") {
    ActorStays(body);
  } else if (body.tag == "Sounder") {
    SourceStays<Sounder>(body);
  } else if (body.tag == "OutRoomSounder") {
    SourceStays<OutRoomSounder>(body);
  } else if (body.tag == "PlayerInRoom") {
    auto* marker = body.Get<PlayerInRoom>();
    // The marker holds its own index and its own list of rooms, so this case works without
    // RoomManager.
    if (!marker || marker->CurrentRoomIndex == RoomIndex) return;
    const std::vector<engine::SoundOccupant*> occupants = Occupants(body);
    const int previous = marker->CurrentRoomIndex;
    // The previous index comes from the marker and may be negative or beyond its list, so it is
    // checked before use.
    if (previous >= 0 && previous < static_cast<int>(marker->RoomList.size()) && marker->RoomList[previous]) {
      Leave(occupants, marker->RoomList[previous]->GetAbove<engine::SoundRoom>());
    }
    marker->CurrentRoomIndex = RoomIndex;
    Enter(occupants, OwnRoom());
  } else if (body.tag == "TrialRoomPlayer") {
    auto* trial = engine::FindComponent<TrialRoomController>();
    // InRoom makes the entry happen once and not on every call while the body stays.
    if (!trial || trial->InRoom) return;
    trial->InRoom = true;
    Enter(Occupants(body), OwnRoom());
  }
}

void RoomTrigger::ListenerStays(engine::SceneObject& other) {
  auto* listener = other.Get<Player>();
  if (!listener || listener->GetPlayerRoomIndex() == RoomIndex) return;
  const int previous = listener->GetPlayerRoomIndex();
  // The move is recorded before the index changes, with both the old and the new room. Coming from
  // no room, the old one is -1.
  Record(CommandPlayer(previous, RoomIndex));
  const std::vector<engine::SoundOccupant*> occupants = Occupants(other);
  if (previous >= 0) Leave(occupants, RoomOf(previous));
  // The index has to be set before the refresh below, which reads the listener's room to decide
  // what to show.
  listener->SetPlayerRoomIndex(RoomIndex);
  Enter(occupants, OwnRoom());
  if (RoomManager* rooms = RoomManager::GetInstance()) rooms->RefreshRoomCover();
  listener->RefreshActorSoundEventMute();
}

void RoomTrigger::ActorStays(engine::SceneObject& other) {
  auto* actor = other.Get<Actor>();
  if (!actor) return;
  // Only the move depends on a change of room. The steps after it run on every call, since the
  // listener may change room while the actor stands still.
  if (actor->CurrentRoomIndex != RoomIndex) {
    const std::vector<engine::SoundOccupant*> occupants = Occupants(other);
    if (actor->CurrentRoomIndex >= 0) Leave(occupants, RoomOf(actor->CurrentRoomIndex));
    actor->CurrentRoomIndex = RoomIndex;
    Enter(occupants, OwnRoom());
  }
  if (actor->IsPlayingSound) actor->UpdateTimeData();
  KestrumInputManager* input = KestrumInputManager::GetInstance();
  const Player* listener = LevelPlayer();
  if (!GameMgr::GetInstance() || !input || input->LockedActor.Get() != actor || !listener) return;
  // A locked actor is released once the listener is in another room. With the listener in room 2
  // and the actor in 3 the lock is cleared; with the listener in no room (-1) it is kept.
  if (listener->GetPlayerRoomIndex() != -1 && actor->CurrentRoomIndex != listener->GetPlayerRoomIndex()) {
    input->ClearLockStatus();
  }
}

// Serves both kinds of sounder, which need only a CurrentRoomIndex. The template can stay in this
// source file because its uses are in OnTriggerStay above.
template <class Source>
void RoomTrigger::SourceStays(engine::SceneObject& other) {
  auto* source = other.Get<Source>();
  if (!source || source->CurrentRoomIndex == RoomIndex) return;
  const std::vector<engine::SoundOccupant*> occupants = Occupants(other);
  if (source->CurrentRoomIndex >= 0) Leave(occupants, RoomOf(source->CurrentRoomIndex));
  source->CurrentRoomIndex = RoomIndex;
  Enter(occupants, OwnRoom());
}

// Sounders are not handled on exit: they keep their index and sound room until another room's
// volume takes them over.
void RoomTrigger::OnTriggerExit(engine::Collider& other) {
  engine::SceneObject& body = other.object();
  if (body.tag == "Player") {
    ListenerLeaves(body);
  } else if (body.tag == "Actor") {
    auto* actor = body.Get<Actor>();
    if (!actor || actor->CurrentRoomIndex < 0) return;
    if (RoomManager::GetInstance()) Leave(Occupants(body), RoomOf(actor->CurrentRoomIndex));
    // The index is cleared even without a RoomManager, so the next stay counts as a fresh entry.
    actor->CurrentRoomIndex = -1;
  } else if (body.tag == "TrialRoomPlayer") {
    auto* trial = engine::FindComponent<TrialRoomController>();
    engine::SceneObject* parent = object().Parent();
    if (trial && trial->InRoom && parent) Leave(Occupants(body), parent->GetAbove<engine::SoundRoom>());
  }
}

void RoomTrigger::ListenerLeaves(engine::SceneObject& other) {
  auto* listener = other.Get<Player>();
  // A negative index means the listener has already left, so a second exit does nothing.
  if (!listener || listener->GetPlayerRoomIndex() < 0) return;
  Leave(Occupants(other), RoomOf(listener->GetPlayerRoomIndex()));
  listener->SetPlayerRoomIndex(-1);
}

}  // namespace game
