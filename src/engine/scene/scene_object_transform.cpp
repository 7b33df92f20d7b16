/*
 * Holds an object's place relative to its parent and works out world values on request. A changed
 * setting marks the cached matrix stale here and in the children below, and the next read of
 * WorldMatrix rebuilds it on top of the parent's. World setters turn their input into the parent's
 * terms and pass through the local ones.
 */
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (rotation_ == rotation) return;
  rotation_ = glm::normalize(rotation);
  InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) InvalidateMatrix();
}

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
  if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!matrix_stale_) return matrix_;
  matrix_ = glm::mat4_cast(rotation_);
  // Scaling the columns applies scale before rotation; the position then goes in unscaled.
  for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= scale_[axis];
  matrix_[3] = Vec4(position_, 1);
  if (parent_) matrix_ = parent_->WorldMatrix() * matrix_;
  matrix_stale_ = false;
  ++version_;
  return matrix_;
}

Vec3 SceneObject::ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }

Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
  // Undone level by level, because a scale of 0 leaves the matrix without an inverse.
  const Vec3 scaled = glm::inverse(rotation_) * ((parent_ ? parent_->ToLocalPoint(world) : world) - position_);
  return {Fraction(scaled.x, scale_.x), Fraction(scaled.y, scale_.y), Fraction(scaled.z, scale_.z)};
}

// Rebuilds first, because the count rises only on a rebuild. Several changes between two reads
// count as one.
unsigned SceneObject::TransformVersion() const {
  WorldMatrix();
  return version_;
}

void SceneObject::InvalidateMatrix() {
  // Stopping here is enough: a child's rebuild refreshes its parent first, so nothing below a
  // stale object is fresh.
  if (std::exchange(matrix_stale_, true)) return;
  for (SceneObject* child : children_) child->InvalidateMatrix();
}

}  // namespace engine
