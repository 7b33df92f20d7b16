/*
 * Turns a floor plan into a Detour navigation mesh. Floors and obstacles are painted onto one flat
 * layer of square cells, which Recast shrinks by the clearance, splits into regions and traces
 * into polygons; Detour then packs these together with the plan's links. Each stage works on the
 * result of the one before, and a failure from the erosion onward makes Bake return null.
 */
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/walkable_surface.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.25f;
constexpr int kHeadroomCells = 3;
constexpr float kSmallestCell = 0.02f;
/// A very wide floor gets coarser cells instead of more.
constexpr float kMostCellsAcross = 1024;
constexpr float kEdgeErrorCells = 0.9f;
constexpr float kLinkReach = 1;
constexpr unsigned short kWalkFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The square cells that the plan is sampled on.
struct Grid {
  Vec2 origin;
  float cell;
  glm::ivec2 count;

  /// Sets the cells whose middles lie in `area` grown by `grow`.
  void Paint(std::vector<char>& cells, const Rect& area, float grow, bool walkable) const {
    // Cell i has its middle at i + 0.5, so both ends round up to the first middle at or past them,
    // and the end is exclusive. With cells of 0.25, an area from 0 to 1 gives ceil(-0.5) = 0 and
    // ceil(3.5) = 4, thus cells 0 to 3. Areas that share an edge neither overlap nor leave a gap.
    const auto index = [&](Vec2 point) {
      return glm::clamp(glm::ivec2(glm::ceil((point - origin) / cell - 0.5f)), glm::ivec2(0), count);
    };
    const glm::ivec2 first = index(area.Min() - grow);
    const glm::ivec2 end = index(area.Max() + grow);
    for (int z = first.y; z < end.y; ++z) {
      for (int x = first.x; x < end.x; ++x) cells[z * count.x + x] = walkable;
    }
  }
};

Grid GridOver(const FloorPlan& plan) {
  // Needs at least one floor, which Bake checks.
  Vec2 min = plan.floors.front().Min();
  Vec2 max = min;
  for (const Rect& floor : plan.floors) {
    min = glm::min(min, floor.Min());
    max = glm::max(max, floor.Max());
  }
  const Vec2 size = max - min;
  // The largest wins: a plan 2048 wide gets cells of 2 even if it asks for 0.25, and a cell size
  // of zero becomes 0.02.
  const float cell = std::max({plan.cell_size, kSmallestCell, std::max(size.x, size.y) / kMostCellsAcross});
  // The division truncates, so one more cell covers the remainder.
  return {min, cell, glm::ivec2(size / cell) + 1};
}

Owned<rcCompactHeightfield> SampleFloor(rcContext& context, const FloorPlan& plan) {
  const Grid grid = GridOver(plan);
  std::vector<char> cells(grid.count.x * grid.count.y);
  // Floors go first, since the last paint on a cell wins and obstacles must cut into them.
  for (const Rect& floor : plan.floors) grid.Paint(cells, floor, 0, true);
  // Grown, so that a wall thinner than a cell still blocks.
  for (const Rect& obstacle : plan.obstacles) grid.Paint(cells, obstacle, grid.cell / 2, false);

  const Vec2 far = grid.origin + Vec2(grid.count) * grid.cell;
  // The box starts one cell height below the floor, so that a span from 0 to 1 has its top exactly
  // at the plan's height.
  const Vec3 min(grid.origin.x, plan.height - kCellHeight, grid.origin.y);
  const Vec3 max(far.x, plan.height + kCellHeight, far.y);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *field, grid.count.x, grid.count.y, &min.x, &max.x, grid.cell, kCellHeight);
  for (int z = 0; z < grid.count.y; ++z) {
    for (int x = 0; x < grid.count.x; ++x) {
      if (cells[z * grid.count.x + x]) rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0);
    }
  }
  Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *field, *compact);
  return compact;
}

Owned<rcPolyMesh> BuildPolygons(const FloorPlan& plan) {
  rcContext context(false);
  const Owned<rcCompactHeightfield> floor = SampleFloor(context, plan);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // The clearance becomes whole cells: 0.4 over cells of 0.25 is 1.6 and erodes 2. The chain stops
  // at the first failure, and a floor that erodes away entirely counts as one because it has no
  // contours.
  const bool built = rcErodeWalkableArea(&context, std::lround(plan.clearance / floor->cs), *floor) &&
                     rcBuildRegionsMonotone(&context, *floor, 0, 0, 0) &&
                     rcBuildContours(&context, *floor, kEdgeErrorCells, 0, *contours) && contours->nconts > 0 &&
                     rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
  if (!built) polygons.reset();
  return polygons;
}

std::shared_ptr<dtNavMesh> BuildMesh(rcPolyMesh& polygons, const FloorPlan& plan) {
  // Recast leaves the flags at zero, and Detour's query filter rejects a polygon without any.
  std::fill_n(polygons.flags, polygons.npolys, kWalkFlag);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableClimb = kCellHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);

  // Detour reads these arrays through raw pointers in params, so they must live until
  // dtCreateNavMeshData returns.
  std::vector<float> ends;
  for (const FloorPlan::Link& link : plan.links) {
    ends.insert(ends.end(), {link.from.x, plan.height, link.from.y, link.to.x, plan.height, link.to.y});
  }
  const std::vector<float> reaches(plan.links.size(), kLinkReach);
  const std::vector<unsigned short> flags(plan.links.size(), kWalkFlag);
  const std::vector<unsigned char> areas(plan.links.size(), RC_WALKABLE_AREA);
  const std::vector<unsigned char> directions(plan.links.size(), DT_OFFMESH_CON_BIDIR);
  params.offMeshConVerts = ends.data();
  params.offMeshConRad = reaches.data();
  params.offMeshConFlags = flags.data();
  params.offMeshConAreas = areas.data();
  params.offMeshConDir = directions.data();
  params.offMeshConCount = static_cast<int>(plan.links.size());

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // Success hands the data to the mesh, which frees it; after a failed init it is still ours to
  // free.
  if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
  dtFree(data);
  return nullptr;
}

}  // namespace

std::unique_ptr<WalkableSurface> WalkableSurface::Bake(const FloorPlan& plan) {
  if (plan.floors.empty()) return nullptr;
  const Owned<rcPolyMesh> polygons = BuildPolygons(plan);
  std::shared_ptr<dtNavMesh> mesh = polygons ? BuildMesh(*polygons, plan) : nullptr;
  return mesh ? std::make_unique<WalkableSurface>(std::move(mesh)) : nullptr;
}

}  // namespace engine
