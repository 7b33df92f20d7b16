#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/walkable_surface.h"
#include "engine/scene/component.h"

namespace engine {

/// The level floor that agents walk on, baked on first use. It lies at its object's height; everything else is given
/// in world x and z: rectangles as [x, z, width, depth], links as {from: [x, z], to: [x, z]}.
class NavMesh final : public Component {
 public:
  static void Describe(Type<NavMesh>& type);
  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() override;

  /// The surface of the scene's first enabled mesh, or null.
  static const WalkableSurface* Current();
  /// The nearest place to stand, when there is one within `max_distance`.
  static std::optional<Vec3> NearestPoint(Vec3 point, float max_distance);

  /// Floors that touch or overlap are joined, so a doorway is a small floor between two rooms.
  std::vector<Rect> floors;
  std::vector<Rect> obstacles;
  std::vector<FloorPlan::Link> links;
  /// How far an agent's middle keeps from every edge. A passage must be wider than twice this and two cells.
  float clearance = 0.3f;
  float cell_size = 0.15f;

 private:
  const WalkableSurface* Surface();

  std::unique_ptr<WalkableSurface> surface_;
  bool baked_ = false;
};

}  // namespace engine
