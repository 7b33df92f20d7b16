#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace engine {
class NavAgent;
}  // namespace engine

namespace game {

class Player;

/// Walks the listener to a clicked point or by a stick. The walk animation's root motion does the moving.
class PlayerMove final : public engine::Component, public engine::RootMotionListener {
 public:
  static void Describe(engine::Type<PlayerMove>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnRootMotion(engine::Animator& animator) override;

  void OnClickMove(engine::Vec3 destPos);
  /// True when the stick was far enough out to move the avatar.
  bool Moving(engine::Vec2 controlaxis);
  void Stop();
  void SetStopAnim();
  void ShowDestFlag(bool show, engine::Vec3 position);
  /// The heading in degrees, from +z towards +x.
  static float GetPolarEular(engine::Vec3 p);

  /// The animator parameter that the walk blends by.
  static constexpr std::string_view kSpeedId = "Speed";
  /// Within this share of the stopping distance the avatar stands exactly at its destination.
  static constexpr float stopDistanceProportion = 0.5f;
  /// How far from a clicked point the walkable floor is looked for.
  static constexpr float navMeshSampleDistance = 4;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavAgent> agent;
  float turnSmoothing = 15;
  float speedDampTime = 0.1f;
  float slowingSpeed = 0.175f;
  float turnSpeedThreshold = 0.5f;
  /// The destination marker, and its copy in the scene.
  engine::Ref<engine::SceneObject> DestSpriteFlagTemplate, DestSpriteFlag;
  engine::Vec3 destinationPosition{0};

 private:
  static bool InMouseMode();
  void HideDestFlag();

  engine::Ref<Player> player;
  std::string first_animationName;
};

}  // namespace game
