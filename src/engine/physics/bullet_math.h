#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/shape.h"

// Only for the sources of this folder that talk to Bullet.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform PoseOf(const Volume& volume) {
  return btTransform(ToBullet(volume.rotation), ToBullet(volume.center));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine
