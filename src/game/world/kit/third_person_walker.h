#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_event.h"

namespace game {

/// A character that turns toward where it is sent, keeps to the ground and shows its walk through its animator.
class ThirdPersonCharacterEx final : public engine::Component, public engine::RootMotionListener {
 public:
  static constexpr float k_Half = 0.5f;

  static void Describe(engine::Type<ThirdPersonCharacterEx>& type);
  void OnStart() override;
  void OnRootMotion(engine::Animator& animator) override;

  /// One step toward `move`; the character never crouches or jumps.
  void Move(engine::Vec3 move, bool crouch, bool jump);
  void Stop();
  void HandleGroundedMovement(bool crouch, bool jump);

  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  float m_JumpPower = 12;
  float m_GravityMultiplier = 2;
  float m_RunCycleLegOffset = 0.2f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_GroundCheckDistance = 0.1f;

  bool m_IsGrounded = false;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;

 private:
  void CheckGroundStatus();

  engine::Ref<engine::Body> m_Rigidbody;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::CapsuleCollider> m_Capsule;
  float m_OrigGroundCheckDistance = 0.1f;
  engine::Vec3 m_GroundNormal{0, 1, 0};
  float m_CapsuleHeight = 0;
  engine::Vec3 m_CapsuleCenter{0};
  bool m_Crouching = false;
};

/// Walks the avatar to a clicked point over the navigation mesh, or steers it with the Move action, and hands each
/// movement to its character.
class ThirdPersonUseController final : public engine::Component {
 public:
  static constexpr float stopDistanceProportion = 0.1f;
  static constexpr float navMeshSampleDistance = 4;

  static void Describe(engine::Type<ThirdPersonUseController>& type);
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

  void OnClickMove(engine::Vec3 destPos);
  void OnGroundClick(const engine::PointerEvent& data);
  void Stop();

  float turnSmoothing = 15;
  float speedDampTime = 0.1f;
  float slowingSpeed = 0.175f;
  float turnSpeedThreshold = 0.5f;
  float inputHoldDelay = 0.5f;
  engine::Ref<engine::SceneObject> DestFlagTemplate;
  engine::Ref<engine::SceneObject> DestFlag;
  engine::Ref<engine::SceneObject> DestSpriteFlagTemplate;
  engine::Ref<engine::SceneObject> DestSpriteFlag;
  engine::Vec3 m_Move{0};

 private:
  bool AvatarCanMove() const;
  void ShowMarker(bool shown, engine::Vec3 position);
  void Hand(engine::Vec3 move);
  engine::Vec3 Snap(engine::Vec3 point) const;

  engine::Ref<ThirdPersonCharacterEx> m_Character;
  engine::Ref<engine::SceneObject> m_Cam;
  engine::Vec3 m_CamForward{0};
  bool m_Jump = false;
  engine::Ref<engine::NavAgent> agent;
  engine::Vec3 destinationPosition{0};
  std::string first_animationName;
};

}  // namespace game
