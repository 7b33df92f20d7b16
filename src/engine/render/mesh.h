#pragma once

#include <vector>

#include "engine/scene/asset.h"

namespace engine {

/// The built-in meshes, centred on the origin. Cube and Sphere are 1 across; Cylinder and Capsule are 1 across and 2
/// high; Quad is 1 by 1 and faces -z; Plane is 10 by 10 in a grid of 10 by 10 and faces up.
enum class MeshShape { None, Cube, Sphere, Cylinder, Capsule, Quad, Plane };

/// Triangles, from content or built at run time. Both sides of a triangle are drawn.
class Mesh final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".mesh";
  static void Describe(Type<Mesh>& type);

  /// Shared by the whole run. Null for None.
  static const Mesh* Of(MeshShape shape);

  std::vector<Vec3> vertices;
  /// Three vertex indices each.
  std::vector<int> triangles;
  /// These three have an entry for each vertex, or none. Without normals, each triangle is lit as a flat face.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
};

}  // namespace engine
