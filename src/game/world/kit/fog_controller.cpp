/*
 * Clears fog by lowering the alpha of the plane's vertices around the point where a ray from this
 * object toward the player hits the fog layer. OnStart takes the vertices and makes the colours
 * that OnFrame then edits and writes back, index for index.
 */
#include "game/world/kit/fog_controller.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace game {

void FogController::Describe(engine::Type<FogController>& type) {
  type.Field("m_fogOfWarPlane", &FogController::m_fogOfWarPlane)
      .Field("m_player", &FogController::m_player)
      .Field("m_fogLayer", &FogController::m_fogLayer)
      .Field("m_radius", &FogController::m_radius);
}

void FogController::OnStart() {
  renderer_ = m_fogOfWarPlane ? m_fogOfWarPlane->Get<engine::MeshRenderer>() : nullptr;
  if (!renderer_ || !renderer_->GetMesh()) return;
  mesh_ = &renderer_->OwnMesh();
  vertices_ = mesh_->vertices;
  colors_.assign(vertices_.size(), engine::kBlack);
  mesh_->colors = colors_;
}

void FogController::OnFrame() {
  if (!renderer_ || !mesh_ || !m_player) return;
  const engine::Vec3 from = object().Position();
  const engine::Vec3 toward = m_player->Position() - from;
  if (glm::length(toward) <= 0) return;
  const std::optional<engine::RayHit> hit =
      engine::Physics::Raycast({from, glm::normalize(toward)}, 1000, m_fogLayer, engine::Triggers::Hit);
  if (!hit) return;
  const float limit = m_radiusSqr();
  // Squared distances are compared, which saves a root. With radius 5 the limit is 25, so a vertex
  // 2 away gets alpha 4 / 25 = 0.16. Taking the minimum means that cleared fog never thickens
  // again.
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const engine::Vec3 vertex = m_fogOfWarPlane->ToWorldPoint(vertices_[i]);
    const float distance = glm::dot(vertex - hit->point, vertex - hit->point);
    if (distance < limit) colors_[i].a = std::min(colors_[i].a, distance / limit);
  }
  mesh_->colors = colors_;
}

}  // namespace game
