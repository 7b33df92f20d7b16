#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

class btConvexInternalShape;

namespace engine {

/// A box along the world's axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
};

/// The form of a convex volume and its place in the world. A capsule stands along its own y.
struct Volume {
  enum class Form { Box, Sphere, Capsule };

  Form form = Form::Box;
  /// For the round forms x is the radius.
  Vec3 half_size{0};
  Vec3 center{0};
  Quat rotation = kNoRotation;

  friend bool operator==(const Volume&, const Volume&) = default;
};

/// A volume made ready for geometric questions.
class Shape {
 public:
  /// A place on a surface, or the way out of one: `distance` along the ray, or along `normal`.
  struct Touch {
    Vec3 normal;
    float distance;
  };

  Shape();
  ~Shape();

  /// Returns whether anything changed.
  bool Set(const Volume& volume);
  const Volume& GetVolume() const { return volume_; }
  const Bounds& GetBounds() const { return bounds_; }

  /// The shortest move that takes this shape out of `other`; nothing when they are apart.
  std::optional<Touch> Penetration(const Shape& other) const;
  bool Overlaps(const Shape& other) const;
  /// Where a ray with a direction of length 1 enters. A ray that starts inside does not hit.
  std::optional<Touch> Cast(const Ray& ray, float max_distance) const;

  /// Replaced whenever the form or size changes.
  const std::shared_ptr<btConvexInternalShape>& Native() const { return native_; }

 private:
  Volume volume_;
  Bounds bounds_;
  std::shared_ptr<btConvexInternalShape> native_;
};

}  // namespace engine
