/*
 * Answers questions about places and paths on a Detour mesh. A search first uses Locate to find
 * the polygon under its starting point, since Detour's queries need both. FindPath works in
 * stages: a chain of polygons, then the corners through them, then CutCorners to drop needless
 * bends.
 */
#include "engine/navigation/walkable_surface.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 2048;
// Also the limit for the corners of a path; a longer one is cut short.
constexpr int kMaxPolygons = 256;
/// For points that are on the surface but for rounding.
constexpr float kOnSurfaceReach = 0.25f;
constexpr float kAnyReach = 1000;

}  // namespace

WalkableSurface::WalkableSurface(std::shared_ptr<dtNavMesh> mesh)
    : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  query_->init(mesh_.get(), kMaxSearchNodes);
}

WalkableSurface::Place WalkableSurface::Locate(Vec3 point, float reach) const {
  const Vec3 extents(std::min(reach, kAnyReach));
  const dtQueryFilter filter;
  Place place;
  // Detour takes points as three floats in a row, which the address of x provides. With nothing in
  // reach the polygon stays 0.
  query_->findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.position.x);
  return place;
}

std::optional<Vec3> WalkableSurface::Nearest(Vec3 point, float max_distance) const {
  const Place place = Locate(point, max_distance);
  // The search covers a box, so its corners lie beyond the reach: at a reach of 1 it can find a
  // point 0.9 away in both x and z, which is 1.27 away.
  if (!place.polygon || glm::distance(place.position, point) > max_distance) return std::nullopt;
  return place.position;
}

Vec3 WalkableSurface::Slide(Vec3 from, Vec3 to) const {
  const Place start = Locate(from, kOnSurfaceReach);
  const dtQueryFilter filter;
  std::array<dtPolyRef, kMaxPolygons> visited;
  int count = 0;
  Vec3 end = from;
  query_->moveAlongSurface(start.polygon, &start.position.x, &to.x, &filter, &end.x, visited.data(), &count,
                           kMaxPolygons);
  // Detour does not fit the result to the floor's height. The floor is level, so the height of
  // `from` still holds.
  return {end.x, from.y, end.z};
}

std::vector<PathCorner> WalkableSurface::FindPath(Vec3 from, Vec3 to) const {
  const Place start = Locate(from, kOnSurfaceReach);
  const Place end = Locate(to, kAnyReach);
  const dtQueryFilter filter;
  std::array<dtPolyRef, kMaxPolygons> polygons;
  int polygon_count = 0;
  query_->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, polygons.data(),
                   &polygon_count, kMaxPolygons);
  if (polygon_count == 0) return {};

  std::array<Vec3, kMaxPolygons> points;
  std::array<unsigned char, kMaxPolygons> flags;
  int point_count = 0;
  query_->findStraightPath(&start.position.x, &end.position.x, polygons.data(), polygon_count, &points[0].x,
                           flags.data(), nullptr, &point_count, kMaxPolygons);
  std::vector<PathCorner> path;
  // Point 0 is the start itself. Detour flags the point where a link begins, so the flag of the
  // point before tells whether a link leads to this one.
  for (int i = 1; i < point_count; ++i) {
    path.push_back({points[i], (flags[i - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0});
  }
  CutCorners(from, path);
  return path;
}

bool WalkableSurface::InSight(Vec3 from, Vec3 to) const {
  const Place start = Locate(from, kOnSurfaceReach);
  const dtQueryFilter filter;
  dtRaycastHit hit{};
  // For a ray that meets no wall, Detour sets t to the largest float; otherwise t is the part
  // covered, such as 0.5 for a wall halfway.
  return dtStatusSucceed(query_->raycast(start.polygon, &start.position.x, &to.x, &filter, 0, &hit)) && hit.t >= 1;
}

// The search weighs polygons by the middles of their edges, which can bend a path in an open room.
void WalkableSurface::CutCorners(Vec3 from, std::vector<PathCorner>& path) const {
  for (size_t i = 0; i + 1 < path.size();) {
    // Both ends of a link must stay, or the agent would miss the crossing.
    if (!path[i].by_link && !path[i + 1].by_link && InSight(from, path[i + 1].position)) {
      // Neither `i` nor `from` moves on here, so the next corner is tried from the same spot and a
      // whole run of bends can go.
      path.erase(path.begin() + i);
    } else {
      from = path[i++].position;
    }
  }
}

}  // namespace engine
