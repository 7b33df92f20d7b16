/*
 * For each material, the mesh's triangles are expanded into separate vertices with their final
 * colours and world-space normals. Positions stay in the object's space, since the list's
 * transform already holds its world matrix. The mesh comes from GetMesh, which may be the shared
 * built-in one; OwnMesh makes a private copy before anything is changed.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

struct LitMaterial {
  Material material{Shader::Find("Lit")};
};

// Kept for the run so that its memory is reused; each DrawWith overwrites it.
struct Scratch {
  std::vector<Vertex> vertices;
};

/// Keeps normals upright on their surface under any scale, also a flattening one. The results are not of length 1.
glm::mat3 NormalMatrix(const glm::mat3& to_world) {
  // This is the inverse transpose times the determinant, found without a division: a scale of (1,
  // 1, 0) has no inverse, yet the z normal still maps to z.
  const glm::mat3 cofactors{glm::cross(to_world[1], to_world[2]), glm::cross(to_world[2], to_world[0]),
                            glm::cross(to_world[0], to_world[1])};
  // A mirroring transform has a negative determinant, which would otherwise turn the normals
  // round.
  return glm::determinant(to_world) < 0 ? -cofactors : cofactors;
}

template <class T>
T EntryOr(const std::vector<T>& entries, std::size_t index, T fallback) {
  return index < entries.size() ? entries[index] : fallback;
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("shape", &MeshRenderer::shape);
}

Mesh& MeshRenderer::OwnMesh() {
  const Mesh* shared = GetMesh();
  // After the first call GetMesh returns the own copy, so nothing is copied again until `mesh` is
  // set to something else. The new copy then destroys the old one, and references to that one end.
  if (!own_mesh_ || shared != own_mesh_.get()) {
    own_mesh_ = shared ? std::make_unique<Mesh>(*shared) : std::make_unique<Mesh>();
    mesh = own_mesh_.get();
  }
  return *own_mesh_;
}

/// One that draws nothing is not solid: it would only cost its camera a depth buffer and a copy of the picture.
bool MeshRenderer::IsSolid() const {
  const Mesh* shown = GetMesh();
  if (!shown || shown->triangles.empty()) return false;
  return color.a >= 1 && std::ranges::none_of(materials, [](const Material* material) {
           return material && (material->transparent || material->additive || material->color.a < 1);
         });
}

void MeshRenderer::Draw(DrawList& list) {
  const Mesh* shown = GetMesh();
  if (!shown) return;
  if (!GetMaterial()) DrawWith(list, *shown, RunWide<LitMaterial>().material);
  for (const Material* material : materials) {
    if (material) DrawWith(list, *shown, *material);
  }
}

void MeshRenderer::DrawWith(DrawList& list, const Mesh& shown, const Material& material) {
  const glm::mat3 normal_matrix = NormalMatrix(object().WorldMatrix());
  std::vector<Vertex>& vertices = RunWide<Scratch>().vertices;
  vertices.clear();
  for (std::size_t first = 0; first + 3 <= shown.triangles.size(); first += 3) {
    const auto corners = std::span(shown.triangles).subspan(first, 3);
    // As a std::size_t, a negative index becomes huge, so this one test covers both ends.
    if (std::ranges::any_of(corners, [&](std::size_t index) { return index >= shown.vertices.size(); })) continue;
    const Vec3 a = shown.vertices[corners[0]];
    const Vec3 flat = glm::cross(shown.vertices[corners[1]] - a, shown.vertices[corners[2]] - a);
    for (const int index : corners) {
      vertices.push_back({shown.vertices[index], EntryOr(shown.uvs, index, Vec2(0)),
                          EntryOr(shown.colors, index, kWhite) * color,
                          glm::normalize(normal_matrix * EntryOr(shown.normals, index, flat))});
    }
  }
  list.AddTriangles(vertices, {material.texture, &material});
}

}  // namespace engine
