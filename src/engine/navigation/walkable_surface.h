#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

template <class T>
class Type;

/// A level floor seen from above: the x and y of each rectangle and point are the world's x and z.
struct FloorPlan {
  /// A way across a gap or through a wall, good in both directions.
  struct Link {
    static void Describe(Type<Link>& type);

    Vec2 from{0};
    Vec2 to{0};
  };

  std::vector<Rect> floors;
  std::vector<Rect> obstacles;
  std::vector<Link> links;
  float height = 0;
  /// How far a walker keeps from every edge.
  float clearance = 0;
  float cell_size = 0;
};

/// A turn of a path.
struct PathCorner {
  Vec3 position{0};
  /// The stretch that leads to this corner is a link.
  bool by_link = false;
};

/// The polygons baked from a floor plan, and the searches over them.
class WalkableSurface {
 public:
  /// Null when the plan leaves no place to stand.
  static std::unique_ptr<WalkableSurface> Bake(const FloorPlan& plan);
  explicit WalkableSurface(std::shared_ptr<dtNavMesh> mesh);

  std::optional<Vec3> Nearest(Vec3 point, float max_distance) const;
  /// Where a walker at `from` ends up who heads straight for `to` and slides along the edges in the way.
  Vec3 Slide(Vec3 from, Vec3 to) const;
  /// The corners after `from`, up to `to` or as near to it as one can get.
  std::vector<PathCorner> FindPath(Vec3 from, Vec3 to) const;

 private:
  struct Place {
    unsigned polygon = 0;
    Vec3 position{0};
  };

  Place Locate(Vec3 point, float reach) const;
  bool InSight(Vec3 from, Vec3 to) const;
  void CutCorners(Vec3 from, std::vector<PathCorner>& path) const;

  std::shared_ptr<dtNavMesh> mesh_;
  std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace engine
