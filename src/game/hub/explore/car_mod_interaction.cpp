/*
 * Brings a car model to the player's hand, lets the mouse turn it, unlocks a keyword once it is
 * held near a set orientation, and glides it back on closing. Opening and closing only set flags,
 * change the parent and start the trunk; the motion happens later. OnFrame tracks the mouse button
 * and moves the model in, while OnStep turns it, tests the orientation and moves it back. Both
 * moves share one timer, so opening and closing each reset it and leave just one move flag set.
 * OnStart has to record the resting pose before any of this.
 */
#include "game/hub/explore/car_mod_interaction.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/button.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/interact_components.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/hub_helpers.h"

namespace game {

// Gives the shortest distance between two angles in degrees, from 0 to 180, so equal directions
// written differently still match. For 350 and 10 the difference is 340, which becomes 20; for 350
// and -10 it is 360, which wraps to 0.
float AngleBetween(float a, float b) {
  const float difference = std::fmod(std::fabs(a - b), 360.0f);
  return difference > 180 ? 360 - difference : difference;
}

// ---- the moving part

void CarTrunkRotate::Describe(engine::Type<CarTrunkRotate>& type) {
  type.Field("TransTrunk", &CarTrunkRotate::TransTrunk)
      .Field("InteractionTime", &CarTrunkRotate::InteractionTime)
      .Field("LerpToRotate", &CarTrunkRotate::LerpToRotate)
      .Field("AngleToAdd", &CarTrunkRotate::AngleToAdd)
      .Method("IntoInteraction", &CarTrunkRotate::IntoInteraction)
      .Method("OutInteraction", &CarTrunkRotate::OutInteraction);
}

void CarTrunkRotate::OnStart() {
  if (!TransTrunk) return;
  m_rotOriginal = TransTrunk->LocalRotation();
  const engine::Vec3 euler = TransTrunk->LocalEuler();
  // Computed once from the resting pose, so repeated opening does not add the angle again.
  // Changing AngleToAdd after this point has no effect.
  RotDestination = engine::FromEuler({euler.x + AngleToAdd, euler.y, euler.z});
}

// Clears the opposite flag so that OnStep has one target. Restarting the timer gives a reversal
// midway the full InteractionTime, starting from the angle the trunk has then.
void CarTrunkRotate::IntoInteraction() {
  m_bIntoInteraction = true;
  m_bOutInteraction = false;
  m_fCurrentInteractionTime = 0;
}

void CarTrunkRotate::OutInteraction() {
  m_bIntoInteraction = false;
  m_bOutInteraction = true;
  m_fCurrentInteractionTime = 0;
}

void CarTrunkRotate::OnStep() {
  if (!TransTrunk || (!m_bIntoInteraction && !m_bOutInteraction)) return;
  const engine::Quat target = m_bIntoInteraction ? RotDestination : m_rotOriginal;
  m_fCurrentInteractionTime += engine::kPhysicsStep;
  // Slerp covers a fraction of the remaining angle each step and so may never arrive: at 0.5, a
  // gap of 40 degrees shrinks to 20, 10, 5. Setting the target outright when time is up ends the
  // motion exactly there. An InteractionTime of 0 jumps on the first step.
  if (m_fCurrentInteractionTime >= InteractionTime) {
    TransTrunk->SetLocalRotation(target);
    m_bIntoInteraction = m_bOutInteraction = false;
  } else {
    TransTrunk->SetLocalRotation(engine::Slerp(TransTrunk->LocalRotation(), target, LerpToRotate));
  }
}

// ---- the model

void CarModInteraction::Describe(engine::Type<CarModInteraction>& type) {
  type.Field("TransformCarMod", &CarModInteraction::TransformCarMod)
      .Field("SpeedOfRotate", &CarModInteraction::SpeedOfRotate)
      .Field("TimeForInteObjMove", &CarModInteraction::TimeForInteObjMove)
      .Field("LerpOfMove", &CarModInteraction::LerpOfMove)
      .Field("CarModEulerStand", &CarModInteraction::CarModEulerStand)
      .Field("CarModEulerDiff", &CarModInteraction::CarModEulerDiff)
      .Method("OpenCarModInteraction", &CarModInteraction::OpenCarModInteraction)
      .Method("CloseCarModInteraction", &CarModInteraction::CloseCarModInteraction);
}

void CarModInteraction::OnStart() {
  m_cameraMain = engine::Camera::Main();
  // The search includes inactive objects, so the player and canvas are found even if they are
  // switched off at start. Later uses test for null.
  m_rayCastPlayer = engine::FindComponent<PlayerRaycastComponent>(engine::Inactive::Include);
  m_canvas = engine::FindComponent<RadarCanvasController>(engine::Inactive::Include);
  if (m_canvas) m_canvasTrigger = m_canvas->Get<RadarCanvasFloatingWordTrigger>();
  m_IntNotifyCom = Get<InteractObjectNotifyComponent>();
  if (!TransformCarMod) return;
  m_OldParent = TransformCarMod->Parent();
  // This pose is local to m_OldParent and has meaning only under that parent.
  m_vecOriginalLocalPos = TransformCarMod->LocalPosition();
  m_rotOriginal = TransformCarMod->LocalRotation();
}

// Each axis has its own tolerance, and all three must pass. With a target of 0 and a tolerance of
// 15, an angle of 350 is 10 away and passes, while 340 is 20 away and fails. A tolerance of 180 or
// more accepts any angle on that axis. The angles are local, so while the model is held they are
// measured against the hand's parent.
bool CarModInteraction::IsInTargetOrientation() const {
  if (!TransformCarMod) return false;
  const engine::Vec3 euler = TransformCarMod->LocalEuler();
  for (int axis = 0; axis < 3; ++axis) {
    if (AngleBetween(euler[axis], CarModEulerStand[axis]) > CarModEulerDiff[axis]) return false;
  }
  return true;
}

// The trunk is optional: a model without the component is still moved and turned.
void CarModInteraction::Trunk(bool opening) {
  auto* trunk = TransformCarMod ? TransformCarMod->Get<CarTrunkRotate>() : nullptr;
  if (!trunk) return;
  if (opening) {
    trunk->IntoInteraction();
  } else {
    trunk->OutInteraction();
  }
}

void CarModInteraction::OpenCarModInteraction() {
  m_bInteracting = true;
  m_bObjMove = true;
  m_bObjBack = false;
  m_fCurrentObjMove = 0;
  const engine::SceneObject* hand = m_rayCastPlayer ? m_rayCastPlayer->InteractionObjectPoint.Get() : nullptr;
  // Attaches the model beside the hand point, not under it. The two local positions then share one
  // space, which lets OnFrame move straight towards the hand's local position.
  if (TransformCarMod && hand) TransformCarMod->SetParent(hand->Parent(), true);
  if (m_canvas) Show(m_canvas->CloseBtn.Get());
  Trunk(true);
}

void CarModInteraction::CloseCarModInteraction() {
  m_bInteracting = false;
  m_bObjMove = false;
  m_bObjBack = true;
  m_fCurrentObjMove = 0;
  // The old parent must be back before OnStep starts the return, because the saved position and
  // rotation are relative to it.
  if (TransformCarMod) TransformCarMod->SetParent(m_OldParent.Get(), true);
  Trunk(false);
}

void CarModInteraction::OnFrame() {
  if (!m_bInteracting) return;
  if (engine::Input::WasPressed(engine::MouseButton::Left)) {
    m_bMouseDown = true;
    // Starting from the press position keeps the first drag step from measuring against a pointer
    // position left over from an earlier drag.
    m_vecLastPointer = engine::Input::MousePosition();
  } else if (engine::Input::WasReleased(engine::MouseButton::Left)) {
    m_bMouseDown = false;
  }
  if (!m_bObjMove || !TransformCarMod) return;
  m_fCurrentObjMove += engine::DeltaTime();
  const engine::SceneObject* hand = m_rayCastPlayer ? m_rayCastPlayer->InteractionObjectPoint.Get() : nullptr;
  if (hand)
    TransformCarMod->SetLocalPosition(
        engine::Lerp(TransformCarMod->LocalPosition(), hand->LocalPosition(), LerpOfMove));
  // The move ends by time alone, and also ends when there is no hand point. Unlike the return, it
  // leaves the model where the last Lerp put it.
  if (m_fCurrentObjMove >= TimeForInteObjMove) m_bObjMove = false;
}

void CarModInteraction::OnStep() {
  if (m_bInteracting && m_bMouseDown && TransformCarMod) {
    const engine::Vec2 pointer = engine::Input::MousePosition();
    const engine::Vec2 moved = pointer - m_vecLastPointer;
    if (moved != engine::Vec2(0)) {
      engine::Vec3 axis;
      // The larger pointer movement picks one axis, so a drag never mixes the two. A movement of
      // (12, -5) turns the model about the negative up axis, (3, 8) about the camera's right;
      // equal amounts count as vertical.
      if (std::fabs(moved.x) > std::fabs(moved.y)) {
        axis = moved.x > 0 ? -engine::kUp : engine::kUp;
      } else {
        const engine::Vec3 right = m_cameraMain ? m_cameraMain->object().Right() : engine::kRight;
        axis = moved.y > 0 ? right : -right;
      }
      // SpeedOfRotate is in degrees per physics step with movement, however far the pointer went.
      // Multiplying on the left turns the model about the world-space axis, so a drag looks the
      // same whatever way the model already faces.
      TransformCarMod->SetRotation(glm::angleAxis(glm::radians(SpeedOfRotate), axis) * TransformCarMod->Rotation());
      m_vecLastPointer = pointer;
    }
    if (engine::Input::WasReleased(engine::MouseButton::Left)) m_bMouseDown = false;
  }
  if (m_bInteracting && m_IntNotifyCom) {
    KeyWordsSystem* system = KeyWordsSystem::Instance();
    const int cached = m_IntNotifyCom->GetCacheInteractionKeyWord();
    // A cached ID of 0 counts as no keyword.
    const KeyWord* keyword = system && cached ? system->GetKeyWordByID(cached) : nullptr;
    // Skipping unlocked keywords keeps the floating word from being added again on each step while
    // the model stays in the target orientation.
    if (keyword && !keyword->IsUnlocked() && IsInTargetOrientation()) {
      // Only the floating word depends on the canvas; the keyword is unlocked without it too.
      if (m_canvasTrigger) m_canvasTrigger->AddWord(TransformCarMod.Get(), keyword->m_Word, keyword->m_ID);
      system->UnLockKeyWord(cached);
    }
  }
  // Runs outside the interacting checks because closing has already cleared that flag. Position
  // and rotation ease back together, then take the saved values exactly when time is up, so
  // repeated use does not let the model drift.
  if (m_bObjBack && TransformCarMod) {
    m_fCurrentObjMove += engine::kPhysicsStep;
    if (m_fCurrentObjMove >= TimeForInteObjMove) {
      TransformCarMod->SetLocalPosition(m_vecOriginalLocalPos);
      TransformCarMod->SetLocalRotation(m_rotOriginal);
      m_bObjBack = false;
    } else {
      TransformCarMod->SetLocalPosition(
          engine::Lerp(TransformCarMod->LocalPosition(), m_vecOriginalLocalPos, LerpOfMove));
      TransformCarMod->SetLocalRotation(engine::Slerp(TransformCarMod->LocalRotation(), m_rotOriginal, LerpOfMove));
    }
  }
}

}  // namespace game
