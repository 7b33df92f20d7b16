/*
 * Bakes a walkable surface from the component's rectangles and links when it is first asked for,
 * and serves it to callers through the first mesh in the roster. CheckContent asks for it just to
 * bring on the bake and its fault message.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/scene/roster.h"

namespace engine {

void FloorPlan::Link::Describe(Type<Link>& type) { type.Field("from", &Link::from).Field("to", &Link::to); }

void NavMesh::Describe(Type<NavMesh>& type) {
  type.Field("floors", &NavMesh::floors)
      .Field("obstacles", &NavMesh::obstacles)
      .Field("links", &NavMesh::links)
      .Field("clearance", &NavMesh::clearance)
      .Field("cell_size", &NavMesh::cell_size);
}

void NavMesh::OnEnable() { Roster<NavMesh>::Join(*this); }
void NavMesh::OnDisable() { Roster<NavMesh>::Leave(*this); }
void NavMesh::CheckContent() { Surface(); }

const WalkableSurface* NavMesh::Current() {
  NavMesh* mesh = At(Roster<NavMesh>::Members(), 0);
  return mesh ? mesh->Surface() : nullptr;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float max_distance) {
  const WalkableSurface* surface = Current();
  return surface ? surface->Nearest(point, max_distance) : std::nullopt;
}

const WalkableSurface* NavMesh::Surface() {
  // The flag is set before the bake, so a failed one is neither tried nor reported again. Later
  // changes to the floors or other fields have no effect on the surface.
  if (!std::exchange(baked_, true)) {
    surface_ = WalkableSurface::Bake({floors, obstacles, links, object().Position().y, clearance, cell_size});
    if (!surface_) LogFault("{}: the navigation mesh has no place to stand", object().Path());
  }
  return surface_.get();
}

}  // namespace engine
