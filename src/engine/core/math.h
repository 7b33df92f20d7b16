#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. On screen, (0, 0) is the bottom left corner.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// In content: "#rrggbb", "#rrggbbaa" or three or four numbers from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Not-a-number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

/// How far `part` is through `whole`; 0 when there is no whole.
constexpr float Fraction(double part, double whole) { return whole == 0 ? 0.0f : static_cast<float>(part / whole); }

/// Blends with `t` limited to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
Quat Slerp(Quat from, Quat to, float t);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360, with x on the side of the half turn that keeps it within 90 of level.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
