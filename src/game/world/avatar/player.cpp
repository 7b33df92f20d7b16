/*
 * Keeps track of the room the player is in and passes changes on to the rest of the level.
 * SetPlayerRoomIndex stores the room and announces it at once; OnFrame later notices that
 * CurrentRoomIndex and LastRoomIndex differ and clears the actors' highlights. OnStart must run
 * first, as it finds the child objects and the actors that the frame code uses. The remaining
 * methods hide the body, measure distance to sounds and turn footprints.
 */
#include "game/world/avatar/player.h"

#include <numbers>

#include "engine/audio/sound_room.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/ui_fallback.h"
#include "game/framework/game_mgr.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/coverage/actor_voice_collector.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player_detection_range.h"
#include "game/world/rooms/room_event.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/ambient_controller.h"

namespace game {

void Player::Describe(engine::Type<Player>& type) {
  type.Field("DisableObjects", &Player::DisableObjects)
      .Field("CanMove", &Player::CanMove)
      .Field("CurrentRoomIndex", &Player::CurrentRoomIndex)
      .Field("m_acVoiceCollect", &Player::m_acVoiceCollect)
      .Method("SetPlayerRoomIndex", &Player::SetPlayerRoomIndex)
      .Method("GetPlayerRoomIndex", &Player::GetPlayerRoomIndex)
      .Method("SetInvisible", &Player::SetInvisible)
      .Method("DisablePlayer", &Player::DisablePlayer);
}

// Null when there is no level, when the level has no player object, or when that object lacks this
// component.
Player* LevelPlayer() {
  const GameMgr* level = GameMgr::GetInstance();
  return level && level->Player ? level->Player->Get<Player>() : nullptr;
}

void Player::OnStart() {
  CurrentRoomIndex = -1;
  if (RoomManager* rooms = RoomManager::GetInstance()) rooms->RefreshRoomCover();
  prevTime = static_cast<float>(engine::Time().now);
  FindParts();
  OutlineModel();
  actors.clear();
  // The list is taken once, so an actor created later is not reached by DropSelection.
  for (Actor* actor : engine::FindComponents<Actor>()) actors.emplace_back(actor);
  // Matching the two indices here keeps the start itself from counting as a change of room.
  LastRoomIndex = CurrentRoomIndex;
}

// The arrow and the tip are looked up beneath Start, so without it both stay unset.
void Player::FindParts() {
  PlayGo = object().Find("Start");
  ListenerGo = object().Find("QuilListener");
  BodyGo = object().Find("TamloBody");
  if (!PlayGo) return;
  SpriteTf = PlayGo->Find("ArrowImage");
  TextTf = PlayGo->Find("TipText");
  PlayGo->SetActive(false);
}

// Any missing piece is logged and leaves the model with the materials it had.
void Player::OutlineModel() {
  engine::SceneObject* model = object().Find("a1_01");
  if (!model) {
    engine::LogError("seek 'player' child object 'al_01' failed");
    return;
  }
  auto* renderer = model->Get<engine::MeshRenderer>();
  if (!renderer) {
    engine::LogError("seek 'player' child object 'a1_01' has no MeshRenderer for Player");
    return;
  }
  engine::Shader* shader = engine::Shader::Find(kOutlineShader);
  if (!shader) {
    engine::LogError("seek shader failed or shader not support the platform!!! ; shader path -> Toon/ToonALit");
    return;
  }
  outline_ = std::make_unique<engine::Material>(shader);
  outline_->SetColor("_OutlineColor", engine::kWhite);
  // Both slots share the one material that outline_ owns, so a change to it shows in both.
  renderer->materials.assign(2, engine::Ref<engine::Material>(outline_.get()));
}

void Player::OnFrame() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  const GuideManager* guide = GuideManager::GetInstance();
  const bool guiding = guide && guide->IsInGuide1Situation();
  engine::SetActive(SpriteTf.Get(), guiding);
  engine::SetActive(TextTf.Get(), guiding);
  FeedCollector();
  // Runs on each frame that has a level, whether or not the room has changed.
  UIFallback::Instance().Running(UIFallback::kPlayerChangeRoom, nullptr);
  if (CurrentRoomIndex != LastRoomIndex) DropSelection();
}

// Relies on OnFrame having checked that the level exists. A negative room index means no room has
// been set, and then nothing is collected.
void Player::FeedCollector() {
  const GameMgr* level = GameMgr::GetInstance();
  if (level->CurrentGameState() != GameMgr::GameState_Play || CurrentRoomIndex < 0 || !m_acVoiceCollect) return;
  if (level->IsForward || level->IsRewind) {
    m_acVoiceCollect->ForwardOrBackward();
  } else {
    m_acVoiceCollect->UpdatePlayerRoomIndex(CurrentRoomIndex);
  }
}

void Player::DropSelection() {
  for (const auto& actor : actors) {
    if (actor) actor->SetHighLight(false);
  }
  if (UIRoot* screen = UIRoot::GetInstance()) screen->SetNamePanelCanInteracted(false);
  // Marks the change as handled; otherwise the highlights would be cleared again on each frame.
  LastRoomIndex = CurrentRoomIndex;
}

void Player::SetPlayerRoomIndex(int nRoomIdx) {
  // Stored before the event goes out, so that a listener reading CurrentRoomIndex finds the new
  // room. The event is sent even when the index is the same as before.
  CurrentRoomIndex = nRoomIdx;
  RoomEvent event(RoomEvent::EVENT_ID_ROOM_PLAYER_ENTER);
  event.myCustomEventVar1 = nRoomIdx;
  Dispatch(event);
}

void Player::SetInvisible(bool flag) {
  if (!BodyGo) return;
  const GameMgr* level = GameMgr::GetInstance();
  const bool ending = level && (level->IsLevelEnding1() || level->IsLevelEnding2() || level->IsLevelEnding3());
  // In an ending the body can still be hidden, but this method no longer brings it back.
  if (ending && !flag) return;
  BodyGo->SetActive(!flag);
}

void Player::DisablePlayer() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level || !(level->IsLevelEnding1() || level->IsLevelEnding2() || level->IsLevelEnding3())) return;
  for (const auto& hidden : DisableObjects) engine::SetActive(hidden.Get(), false);
}

void Player::RefreshActorSoundEventMute() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  for (const auto& ambience : level->AmbientList) {
    if (ambience) ambience->RefreshSoundEventMute();
  }
}

bool Player::IsPlayerInAudioSouce(engine::Vec3 point, float audioSize) const {
  return GroundDistance(object().Position(), point) <= audioSize;
}

// Compares two circles on the ground: 1 when each middle lies inside the other circle, 2 when they
// merely overlap or touch, 0 when they are apart. With radius 5 and audioSize 3, a distance of 2
// gives 1, 4 and 8 give 2, and 9 gives 0. waveDis is set to 0 in all cases.
int Player::IsInnersectWithAudio(engine::Vec3 point, float audioSize, float& waveDis) const {
  waveDis = 0;
  const auto* range = Get<PlayerDetectionRange>();
  if (!range) return 0;
  const float distance = GroundDistance(object().Position(), point);
  if (distance < audioSize && distance < range->radius) return 1;
  if (distance <= range->radius + audioSize) return 2;
  return 0;
}

// Rolls the footprint about its own forward axis until its up side points towards the target, as
// far as that axis allows.
void Player::LookAtTarget(engine::SceneObject& footPrint, const engine::SceneObject& target) {
  const engine::Vec3 direction = target.Position() - footPrint.Position();
  if (glm::length(direction) == 0) return;
  const engine::Vec3 forward = footPrint.Forward();
  // Removes the part of the direction that lies along the axis, since a roll cannot follow it. A
  // target straight along the axis leaves nothing to turn to, and the test below avoids
  // normalizing a zero vector.
  const engine::Vec3 across = direction - forward * glm::dot(direction, forward);
  const engine::Vec3 up = footPrint.Up();
  if (glm::length(across) == 0) return;
  // Rounding can push the dot product slightly past 1, where acos would give NaN.
  const float cosine = glm::clamp(glm::dot(glm::normalize(across), up), -1.0f, 1.0f);
  float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
  const engine::Vec3 cross = glm::cross(glm::normalize(across), up);
  // acos gives no sign, so the cross product supplies it. With forward z, up y and the target
  // towards x, the cross product equals forward and 90 becomes -90, which turns y onto x.
  if (glm::length(cross) > 0 && glm::length(glm::normalize(cross) - forward) < 1e-4f) angle = -angle;
  // forward is a world axis, so the roll is multiplied on the left of the present rotation.
  footPrint.SetRotation(glm::angleAxis(glm::radians(angle), forward) * footPrint.Rotation());
}

}  // namespace game
