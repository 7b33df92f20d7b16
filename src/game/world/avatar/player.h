#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

class Actor;
class ActorVoiceCollector;

/// The listener: the avatar whose room decides what the player hears.
class Player final : public engine::Component {
 public:
  static void Describe(engine::Type<Player>& type);

  void OnStart() override;
  void OnFrame() override;

  int GetPlayerRoomIndex() const { return CurrentRoomIndex; }
  /// Announces the room on the event bus, -1 too.
  void SetPlayerRoomIndex(int nRoomIdx);
  /// In the ending scenes the body can only be hidden.
  void SetInvisible(bool flag);
  /// In the ending scenes, hides DisableObjects.
  void DisablePlayer();
  void RefreshActorSoundEventMute();
  void SetListenerEnabled(bool /*enabled*/) {}

  bool IsPlayerInAudioSouce(engine::Vec3 point, float audioSize) const;
  /// 1 when the sound and the hearing fan each reach the other's centre, 2 when they merely meet, else 0.
  int IsInnersectWithAudio(engine::Vec3 point, float audioSize, float& waveDis) const;
  /// Rolls the footprint about its forward axis until its up axis points to the target.
  static void LookAtTarget(engine::SceneObject& footPrint, const engine::SceneObject& target);

  int LastRoomIndex = -1;
  /// -1 in no room.
  int CurrentRoomIndex = -1;
  float prevTime = 0;
  /// The start arrow and its tip.
  engine::Ref<engine::SceneObject> PlayGo, SpriteTf, TextTf;
  std::vector<engine::Ref<engine::SceneObject>> DisableObjects;
  bool CanMove = true;
  /// It has just arrived in the other teleport of a pair.
  bool IsInTeleportTrans = false;
  engine::Ref<ActorVoiceCollector> m_acVoiceCollect;
  engine::Ref<engine::SceneObject> ListenerGo, BodyGo;
  /// How far from a wanted point the walkable floor is looked for.
  static constexpr float navMeshSampleDistance = 4;
  /// Drawn on the model "a1_01", which is made for it.
  static constexpr std::string_view kOutlineShader = "Toon/Outline";
  /// The model's material while the avatar lives; null when the model or the shader is missing.
  const engine::Material* OutlineMaterial() const { return outline_.get(); }

 private:
  void FindParts();
  void OutlineModel();
  void FeedCollector();
  void DropSelection();

  std::vector<engine::Ref<Actor>> actors;
  std::unique_ptr<engine::Material> outline_;
};

/// The Player on the level manager's avatar; null when any of them is missing.
Player* LevelPlayer();

/// The distance on the floor plan, whatever the heights.
inline float GroundDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace game
