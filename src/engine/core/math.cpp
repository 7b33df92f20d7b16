/*
 * Builds the vector and rotation helpers on glm, taking and returning degrees where glm works in
 * radians. Vectors too short to have a direction become exactly zero, which AngleAxis and
 * LookRotation test for to return no rotation.
 */
#include "engine/core/math.h"

namespace engine {

namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
  const float length = glm::length(vector);
  // A length that is not a number fails this comparison too and gives zero.
  return length > kTinyLength ? vector / length : Vector(0);
}

/// Rounding noise around 0 must not read back as 360.
float WrappedDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  // Without this, -0.0005 would come out as 359.9995; -90 still becomes 270.
  if (std::abs(degrees) < 1e-3) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec2 Normalized(Vec2 vector) { return NormalizedOrZero(vector); }

Vec3 Normalized(Vec3 vector) { return NormalizedOrZero(vector); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
  const float distance = glm::distance(from, to);
  // From 0 to 10 along one axis with a limit of 4, the factor is 0.4 and the result 4. The test
  // for 0 prevents a division by zero when the limit is negative.
  return distance <= max_distance || distance == 0 ? to : from + (to - from) * (max_distance / distance);
}

// Neither vector needs length 1, and small angles keep the precision that an arc cosine would
// lose.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is the turned forward axis, and its horizontal length is the cosine of the pitch. It
  // is never negative, so a forward of (0, -1, 0) gives a pitch of 90.
  const double cosine = std::hypot(m[2].x, m[2].z);
  const float pitch = WrappedDegrees(std::atan2(-m[2].y, cosine));
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  if (cosine < 1e-4) return {pitch, WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrappedDegrees(std::atan2(m[2].x, m[2].z)), WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward` here. World up takes its place, unless `forward` is
  // nearly vertical itself: then the right axis does, made perpendicular to `forward`.
  if (x == Vec3(0)) x = std::abs(z.y) > 0.99f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
