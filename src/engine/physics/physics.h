#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Whether a ray stops at trigger colliders.
enum class Triggers { Hit, Ignore };

struct RayHit {
  SceneObject& object() const { return collider->object(); }

  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Questions about the enabled colliders, as they stand now. A ray does not hit a collider that it starts in.
class Physics {
 public:
  static std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kEndless, LayerMask layers = {},
                                       Triggers triggers = Triggers::Hit);
  /// The nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance = kEndless, LayerMask layers = {},
                                        Triggers triggers = Triggers::Hit);
};

}  // namespace engine
