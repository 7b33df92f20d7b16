/*
 * Runs the fall of the cabin in two halves and adds two small helpers. The timeline clip
 * FallHouseBehaviour finds its objects in OnGraphStart and releases the cabin in OnPlay. When the
 * cabin then hits the object with FallHouseTrigger, the collision handler starts Shatter, which
 * swaps the whole cabin and chair for loose pieces. Both halves look for the name "Cabin", so the
 * object must keep it.
 */
#include "game/scenes/story/timeline_props.h"

#include "engine/sequencer/director.h"

namespace game {

namespace {

void MakeFall(engine::SceneObject* piece) {
  if (!piece) return;
  // A kinematic body ignores gravity, so clearing this lets the piece drop; a piece without a body
  // gets one here.
  piece->GetOrAdd<engine::Body2D>().kinematic = false;
  if (auto* image = piece->Get<engine::SpriteRenderer>()) image->SetEnabled(true);
  piece->SetActive(true);
}

}  // namespace

void FallHouseBehaviour::Describe(engine::Type<FallHouseBehaviour>& type) {
  type.Base<engine::Clip>()
      .Field("RootTf", &FallHouseBehaviour::RootTf)
      .Field("RoomImageTf", &FallHouseBehaviour::RoomImageTf);
}

void FallHouseBehaviour::OnGraphStart() {
  _RootTf = director().Resolve(RootTf);
  engine::SceneObject* room = director().Resolve(RoomImageTf);
  // Set before the root is checked, so OnPlay can hide the room image even when RootTf resolves to
  // nothing.
  _RootImage = room ? room->Get<engine::SpriteRenderer>() : nullptr;
  if (!_RootTf) return;
  if (engine::SceneObject* cabin = _RootTf->Find("Cabin")) {
    _HouseRigid = cabin->Get<engine::Body2D>();
    _HouseImage = cabin->Get<engine::SpriteRenderer>();
  }
  _RopeBaseColliderGo = _RootTf->Find("Pulley/RopeBaseCollider");
  _RopeHandleGo = _RootTf->Find("Pulley/RopeHandle");
}

void FallHouseBehaviour::OnPlay() {
  if (_RopeBaseColliderGo) _RopeBaseColliderGo->SetActive(false);
  if (_RopeHandleGo) _RopeHandleGo->SetActive(false);
  if (_HouseRigid) _HouseRigid->kinematic = false;
  // The room picture gives way to the cabin's own sprite in the same call that frees the body.
  if (_RootImage) _RootImage->SetEnabled(false);
  if (_HouseImage) _HouseImage->SetEnabled(true);
}

void FallHouseTrigger::Describe(engine::Type<FallHouseTrigger>& type) {
  type.Field("RootTf", &FallHouseTrigger::RootTf).Field("ChairGo", &FallHouseTrigger::ChairGo);
}

void FallHouseTrigger::OnStart() {
  if (!RootTf) return;
  if (engine::SceneObject* cabin = RootTf->Find("Cabin")) {
    for (engine::SceneObject* piece : cabin->Children()) HousePieceGoList.push_back(piece);
    HouseImage = cabin->Get<engine::SpriteRenderer>();
    HouseCollider = cabin->Get<engine::BoxCollider2D>();
  }
  if (engine::SceneObject* chair = RootTf->Find("Chair")) {
    for (engine::SceneObject* piece : chair->Children()) ChairPieceGoList.push_back(piece);
    ChairImage = chair->Get<engine::SpriteRenderer>();
    ChairCollider = chair->Get<engine::BoxCollider2D>();
  }
  SmokeParticle = RootTf->Find<engine::ParticleEmitter>("Smoke");
}

void FallHouseTrigger::OnCollisionEnter2D(engine::Collider& other) {
  if (other.object().name == "Cabin") StartRoutine(Shatter(), "Shatter");
}

engine::Routine FallHouseTrigger::Shatter() {
  for (const auto& piece : HousePieceGoList) MakeFall(piece.Get());
  if (ChairGo) ChairGo->SetActive(false);
  // Only the sprite goes, not the object: the pieces are the cabin's children and would go
  // inactive with it.
  if (HouseImage) HouseImage->SetEnabled(false);
  // The cabin keeps its collider for half a second after breaking, and the chair's pieces are
  // freed only then.
  co_await engine::Seconds(0.5);
  if (HouseCollider) HouseCollider->SetEnabled(false);
  for (const auto& piece : ChairPieceGoList) MakeFall(piece.Get());
  if (ChairImage) ChairImage->SetEnabled(false);
  if (ChairCollider) ChairCollider->SetEnabled(false);
  if (SmokeParticle) SmokeParticle->Play();
}

void AlwaysRotation::Describe(engine::Type<AlwaysRotation>& type) {
  type.Field("RotateDirection", &AlwaysRotation::RotateDirection);
}

// Sets the angles rather than adding to them: (0, 0, 30) stays at 30 and does not grow each frame.
void AlwaysRotation::OnFrame() { object().SetEuler(RotateDirection); }

void AutoDestroyLifeTime::Describe(engine::Type<AutoDestroyLifeTime>& type) {
  type.Field("duration", &AutoDestroyLifeTime::duration);
}

void AutoDestroyLifeTime::OnStart() { timeStamp_birth = engine::Time().now; }

void AutoDestroyLifeTime::OnFrame() {
  // Life counts from OnStart: started at 12 with a duration of 1, the object goes in the first
  // frame at 13 or later.
  if (engine::Time().now >= timeStamp_birth + duration) engine::Destroy(&object());
}

}  // namespace game
