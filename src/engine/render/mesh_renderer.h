#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh. Without a material it is lit, in its `color`.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// `mesh`, or else the built-in `shape`; may be null.
  const Mesh* GetMesh() const { return mesh ? mesh.Get() : Mesh::Of(shape); }
  /// Replaces the mesh by a copy of this renderer's own, once, to be changed freely.
  Mesh& OwnMesh();

  bool IsSolid() const override;
  void Draw(DrawList& list) override;

  Ref<Mesh> mesh;
  MeshShape shape = MeshShape::None;

 private:
  void DrawWith(DrawList& list, const Mesh& shown, const Material& material);

  std::unique_ptr<Mesh> own_mesh_;
};

}  // namespace engine
