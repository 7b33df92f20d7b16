/*
 * Keeps enabled colliders in a roster and derives a world shape on demand from the collider's
 * fields and its object's transform. The shape and the list of trigger listeners are both cached
 * and rebuilt only when their sources differ.
 */
#include "engine/physics/collider.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

struct Serials {
  int last = 0;
};

/// Round forms stay round, taking the largest scale of their round axes.
Vec3 ScaledHalfSize(const Volume& volume, Vec3 scale) {
  // A mirrored object has a negative scale, hence the abs. A capsule of radius 0.5 and height 2
  // scaled by (2, 1, 1) gets half sizes 1, 1 and 0.5, so its radius becomes 1 and it ends up as a
  // sphere.
  const Vec3 half = glm::abs(volume.half_size * scale);
  const float radius = std::max(half.x, half.z);
  switch (volume.form) {
    case Volume::Form::Sphere:
      return Vec3(std::max(radius, half.y));
    case Volume::Form::Capsule:
      return {radius, std::max(radius, half.y), radius};
    case Volume::Form::Box:
      break;
  }
  return half;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center).Field("is_trigger", &Collider::is_trigger);
}

void Collider::OnEnable() {
  serial_ = ++RunWide<Serials>().last;
  Roster<Collider>::Join(*this);
}

void Collider::OnDisable() { Roster<Collider>::Leave(*this); }

const Shape& Collider::WorldShape() {
  Volume local = LocalVolume();
  // Part of the cache key, so that a changed center rebuilds the shape even while the transform
  // stands still.
  local.center = center;
  const unsigned version = object().TransformVersion();
  if (shape_.Native() && version == shaped_version_ && local == shaped_from_) return shape_;
  shaped_version_ = version;
  shaped_from_ = local;
  // Or-ed, so that a rebuild that changes nothing cannot wipe out an earlier move.
  moved_ |= shape_.Set(
      {local.form, ScaledHalfSize(local, object().WorldScale()), object().ToWorldPoint(center), object().Rotation()});
  return shape_;
}

void Collider::RefreshListeners() {
  // Comparing the pointers spares a dynamic_cast per component while the object's components stay
  // the same.
  if (listeners_from_ == object().Components()) return;
  listeners_from_ = object().Components();
  listeners_.clear();
  for (Component* component : listeners_from_) {
    if (auto* listener = dynamic_cast<TriggerListener*>(component)) listeners_.push_back({component, listener});
  }
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider>().Field("size", &BoxCollider2D::size); }

}  // namespace engine
