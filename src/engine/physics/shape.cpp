/*
 * Holds one volume together with its Bullet shape and its world bounds, and answers whether and
 * how deep it overlaps another and where a ray enters it. Set must come before the queries, as
 * they use the shape it makes. The overlap tests compare bounds first and ask Bullet only if these
 * meet. A ray is clipped to the volume's box in local space, which settles boxes at once and
 * shortens Bullet's cast for round forms.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// Gives a flat box, whose half size in z is zero, some thickness for Bullet.
constexpr float kSmallestHalfSize = 0.002f;
// Lies inside the half size, so it must stay below the smallest one to leave the box a core.
constexpr float kBoxMargin = 0.001f;
/// A cast starts this far before the bounds, and ends this far behind them.
constexpr float kCastLead = 0.1f;

std::shared_ptr<btConvexInternalShape> MakeNative(const Volume& volume) {
  const Vec3 half = glm::max(volume.half_size, kSmallestHalfSize);
  if (volume.form == Volume::Form::Sphere) return std::make_shared<btSphereShape>(half.x);
  if (volume.form == Volume::Form::Capsule) {
    // Bullet counts a capsule's height between the centers of its caps: a half height of 1 with
    // radius 0.5 gives 1, not 2. One no taller than it is wide gets 0, which is a sphere.
    return std::make_shared<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f));
  }
  auto box = std::make_shared<btBoxShape>(ToBullet(half));
  box->setMargin(kBoxMargin);
  return box;
}

/// The stretch of a ray that lies inside a box, and the face that it enters by.
struct Crossing {
  float enter = -INFINITY;
  float leave = INFINITY;
  Vec3 normal{0};
};

std::optional<Crossing> CrossBox(const Ray& ray, Vec3 half_size) {
  Crossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    const float from = ray.origin[axis];
    const float pace = ray.direction[axis];
    // A ray parallel to these faces never crosses them, and dividing by zero could give NaN; it
    // only has to run between them.
    if (pace == 0) {
      if (std::abs(from) > half_size[axis]) return std::nullopt;
      continue;
    }
    // The face met first lies against the direction. From -3 at pace 1 towards a half size of 1 it
    // is -1, so the ray enters at 2, leaves at 4 and the normal points to -1.
    const float near_face = -std::copysign(half_size[axis], pace);
    crossing.leave = std::min(crossing.leave, (-near_face - from) / pace);
    if (const float enter = (near_face - from) / pace; enter > crossing.enter) {
      crossing.enter = enter;
      crossing.normal = Vec3(0);
      crossing.normal[axis] = -std::copysign(1.0f, pace);
    }
  }
  // The ray misses if it leaves one pair of faces before entering another, or if the box is behind
  // it. A start inside still passes, with a negative enter.
  if (crossing.enter > crossing.leave || crossing.leave < 0) return std::nullopt;
  return crossing;
}

/// Bullet's cast loses precision with length, so it is given only the stretch that crosses the shape's box.
std::optional<Shape::Touch> CastRound(const btConvexShape& shape, const Ray& ray, const Crossing& crossing) {
  // The lead must not reach behind the ray's origin.
  const float from = std::max(crossing.enter - kCastLead, 0.0f);
  const float to = crossing.leave + kCastLead;
  const btTransform& identity = btTransform::getIdentity();
  const btSphereShape point(0);
  btVoronoiSimplexSolver simplex;
  btConvexCast::CastResult result;
  const bool hit =
      btSubsimplexConvexCast(&point, &shape, &simplex)
          .calcTimeOfImpact(btTransform(identity.getBasis(), ToBullet(ray.At(from))),
                            btTransform(identity.getBasis(), ToBullet(ray.At(to))), identity, identity, result);
  // A fraction of zero means that the sweep began inside the shape, which is no hit. Otherwise it
  // is a share of the stretch: entering at 2 and leaving at 4 gives 1.9 to 4.1, so 0.25 lies at
  // 2.45.
  if (!hit || result.m_fraction <= 0 || result.m_fraction > 1) return std::nullopt;
  return Shape::Touch{FromBullet(result.m_normal), Lerp(from, to, result.m_fraction)};
}

}  // namespace

Shape::Shape() = default;
Shape::~Shape() = default;

bool Shape::Set(const Volume& volume) {
  if (native_ && volume == volume_) return false;
  // A move or turn keeps the native, and RigidWorld relies on that to keep its mirror.
  if (!native_ || volume.form != volume_.form || volume.half_size != volume_.half_size) native_ = MakeNative(volume);
  volume_ = volume;
  btVector3 min, max;
  native_->getAabb(PoseOf(volume), min, max);
  bounds_ = {FromBullet(min), FromBullet(max)};
  return true;
}

std::optional<Shape::Touch> Shape::Penetration(const Shape& other) const {
  if (!bounds_.Overlaps(other.bounds_)) return std::nullopt;
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = PoseOf(volume_);
  input.m_transformB = PoseOf(other.volume_);
  btPointCollector closest;
  // The normal points from the other shape towards this one, so moving this one along it by the
  // distance parts them. Bullet reports overlap as a negative distance, hence the sign change
  // below.
  btGjkPairDetector(native_.get(), other.native_.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult || closest.m_distance >= 0) return std::nullopt;
  return Touch{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

bool Shape::Overlaps(const Shape& other) const {
  if (!bounds_.Overlaps(other.bounds_)) return false;
  // Measures between the cores without their rounding, which spares the costly search for the depth.
  btGjkEpaSolver2::sResults cores;
  const bool apart = btGjkEpaSolver2::Distance(native_.get(), PoseOf(volume_), other.native_.get(),
                                               PoseOf(other.volume_), btVector3(1, 0, 0), cores);
  // Two spheres of radius 0.5 have points as cores; 0.8 apart is less than 0.5 + 0.5, so they
  // overlap.
  return !apart || cores.distance < native_->getMargin() + other.native_->getMargin();
}

std::optional<Shape::Touch> Shape::Cast(const Ray& ray, float max_distance) const {
  // The conjugate undoes a unit rotation. Turning and shifting keep lengths, so the local distance
  // is returned as it is and only the normal is turned back.
  const Quat to_local = glm::conjugate(volume_.rotation);
  const Ray local{to_local * (ray.origin - volume_.center), to_local * ray.direction};
  // Takes the true half size, so a flat box is hit in its plane: from z = -5 straight along z,
  // enter and leave are both 5.
  const std::optional<Crossing> crossing = CrossBox(local, volume_.half_size);
  if (!crossing) return std::nullopt;
  const std::optional<Touch> touch = volume_.form == Volume::Form::Box ? Touch{crossing->normal, crossing->enter}
                                                                       : CastRound(*native_, local, *crossing);
  // A negative distance is a box that the ray starts in.
  if (!touch || touch->distance < 0 || touch->distance > max_distance) return std::nullopt;
  return Touch{volume_.rotation * touch->normal, touch->distance};
}

}  // namespace engine
