/*
 * Answers ray queries by testing the enabled colliders one by one and sorting the hits; Raycast
 * gathers the full list too and takes its front.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/roster.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float max_distance, LayerMask layers, Triggers triggers) {
  const std::vector<RayHit> hits = RaycastAll(ray, max_distance, layers, triggers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float max_distance, LayerMask layers, Triggers triggers) {
  // Unit length makes the hit distances comparable with max_distance, whatever length the caller's
  // direction has.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RayHit> hits;
  if (unit.direction == Vec3(0)) return hits;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!layers.Has(collider->object().layer) || (collider->is_trigger && triggers == Triggers::Ignore)) continue;
    if (const auto touch = collider->WorldShape().Cast(unit, max_distance)) {
      hits.push_back({collider, unit.At(touch->distance), touch->normal, touch->distance});
    }
  }
  // Stable, so that hits at equal distance keep the roster's order.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace engine
