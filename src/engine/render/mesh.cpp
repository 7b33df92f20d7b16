/*
 * The built-in shapes are made of grids appended to one mesh. Flat sides are grids of squares;
 * round shapes turn an outline about the y axis, with a column for each step of the turn. Build
 * picks the pieces, and Of runs it on the first request for a shape, then hands out the same mesh
 * again.
 */
#include "engine/render/mesh.h"

#include <map>

#include "engine/scene/run_wide.h"

namespace engine {
namespace {

constexpr int kRoundSteps = 32;
constexpr int kQuarterSteps = 8;
constexpr int kPlaneCells = 10;
constexpr float kRadius = 0.5f;

struct SurfacePoint {
  Vec3 position, normal;
};

/// `point` gives the surface at a column and a row.
template <class Point>
void AddGrid(Mesh& mesh, int columns, int rows, Point point) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // Counted from the vertices already there, so that several grids can share a mesh. A single
      // cell in an empty mesh gives vertices 0 to 3 and the triangles 0, 2, 3 and 0, 3, 1.
      const int here = static_cast<int>(mesh.vertices.size());
      const int above = here + columns + 1;
      const SurfacePoint surface = point(column, row);
      mesh.vertices.push_back(surface.position);
      mesh.normals.push_back(surface.normal);
      mesh.uvs.emplace_back(Fraction(column, columns), Fraction(row, rows));
      if (row < rows && column < columns) {
        mesh.triangles.insert(mesh.triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
      }
    }
  }
}

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal, int cells = 1) {
  // up must not be parallel to the normal, or the cross product below would be zero.
  const Vec3 up = normal.y == 0 ? kUp : kForward;
  const Vec3 right = glm::cross(normal, up);
  AddGrid(mesh, cells, cells, [&](int column, int row) {
    return SurfacePoint{center + right * (column - cells / 2.0f) + up * (row - cells / 2.0f), normal};
  });
}

/// Turns an outline in the x-y plane about the y axis.
void AddTurned(Mesh& mesh, const std::vector<SurfacePoint>& outline) {
  AddGrid(mesh, kRoundSteps, static_cast<int>(outline.size()) - 1, [&](int column, int row) {
    // The last column lands on the first but has u = 1 instead of 0, so a texture closes without
    // running backwards.
    const Quat turn = AngleAxis(-360 * Fraction(column, kRoundSteps), kUp);
    return SurfacePoint{turn * outline[row].position, turn * outline[row].normal};
  });
}

/// Two half spheres, each moved `apart` from the centre.
void AddRounded(Mesh& mesh, float apart) {
  std::vector<SurfacePoint> outline;
  for (const int half : {0, 1}) {
    for (int step = 0; step <= kQuarterSteps; ++step) {
      // Half 0 runs from -90 to 0 degrees, half 1 from 0 to 90. The outline thus holds the equator
      // twice, and in a capsule the stretch between the two is the straight wall.
      const float angle = (Fraction(step, kQuarterSteps) + half - 1) * kPi / 2;
      const Vec3 normal{std::cos(angle), std::sin(angle), 0};
      outline.push_back({normal * kRadius + kUp * (half ? apart : -apart), normal});
    }
  }
  AddTurned(mesh, outline);
}

void Build(Mesh& mesh, MeshShape shape) {
  const Vec3 rim = kRight * kRadius;
  switch (shape) {
    case MeshShape::Cube:
      for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) AddSquare(mesh, side / 2.0f, side);
      return;
    case MeshShape::Cylinder:
      // Three outlines instead of one give the rims separate normals for cap and wall, which keeps
      // their edges sharp.
      AddTurned(mesh, {{-kUp, -kUp}, {rim - kUp, -kUp}});
      AddTurned(mesh, {{rim - kUp, kRight}, {rim + kUp, kRight}});
      return AddTurned(mesh, {{rim + kUp, kUp}, {kUp, kUp}});
    case MeshShape::Sphere:
      return AddRounded(mesh, 0);
    case MeshShape::Capsule:
      return AddRounded(mesh, kRadius);
    case MeshShape::Quad:
      return AddSquare(mesh, Vec3(0), -kForward);
    case MeshShape::Plane:
      return AddSquare(mesh, Vec3(0), kUp, kPlaneCells);
    case MeshShape::None:
      return;
  }
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("vertices", &Mesh::vertices)
      .Field("triangles", &Mesh::triangles)
      .Field("normals", &Mesh::normals)
      .Field("uvs", &Mesh::uvs)
      .Field("colors", &Mesh::colors);
}

const Mesh* Mesh::Of(MeshShape shape) {
  if (shape == MeshShape::None) return nullptr;
  // Entries of a std::map stay in place, so pointers given out survive the adding of other shapes.
  Mesh& mesh = RunWide<std::map<MeshShape, Mesh>>()[shape];
  if (mesh.vertices.empty()) Build(mesh, shape);
  return &mesh;
}

}  // namespace engine
