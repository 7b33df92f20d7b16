#pragma once

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/sequencer/timeline.h"

namespace game {

/// A timeline clip that lets the cabin hanging on its rope fall.
class FallHouseBehaviour final : public engine::ScriptedClip<FallHouseBehaviour> {
 public:
  static void Describe(engine::Type<FallHouseBehaviour>& type);
  void OnGraphStart() override;
  void OnPlay() override;

  engine::ExposedReference RootTf;
  engine::ExposedReference RoomImageTf;
  engine::Ref<engine::SceneObject> _RootTf;
  engine::Ref<engine::SpriteRenderer> _RootImage;
  engine::Ref<engine::Body2D> _HouseRigid;
  engine::Ref<engine::SceneObject> _RopeBaseColliderGo;
  engine::Ref<engine::SceneObject> _RopeHandleGo;
  engine::Ref<engine::SpriteRenderer> _HouseImage;
};

/// Shatters the cabin and the chair when the falling cabin lands.
class FallHouseTrigger final : public engine::Component, public engine::CollisionListener2D {
 public:
  static void Describe(engine::Type<FallHouseTrigger>& type);
  void OnStart() override;
  void OnCollisionEnter2D(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> RootTf;
  engine::Ref<engine::SceneObject> ChairGo;
  std::vector<engine::Ref<engine::SceneObject>> HousePieceGoList;
  std::vector<engine::Ref<engine::SceneObject>> ChairPieceGoList;
  engine::Ref<engine::SpriteRenderer> HouseImage;
  engine::Ref<engine::SpriteRenderer> ChairImage;
  engine::Ref<engine::BoxCollider2D> HouseCollider;
  engine::Ref<engine::BoxCollider2D> ChairCollider;
  engine::Ref<engine::ParticleEmitter> SmokeParticle;

 private:
  engine::Routine Shatter();
};

/// Holds its object at one orientation, whatever turns it.
class AlwaysRotation final : public engine::Component {
 public:
  static void Describe(engine::Type<AlwaysRotation>& type);
  void OnFrame() override;

  engine::Vec3 RotateDirection{0};
};

/// Destroys its object once it has lived `duration` seconds.
class AutoDestroyLifeTime final : public engine::Component {
 public:
  static void Describe(engine::Type<AutoDestroyLifeTime>& type);
  void OnStart() override;
  void OnFrame() override;

  float duration = 1;
  double timeStamp_birth = 0;
};

}  // namespace game
