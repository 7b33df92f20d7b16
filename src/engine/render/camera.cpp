/*
 * Maps between world, viewport and screen coordinates and builds the view that a draw list works
 * with. The conversions rest on ViewHeightAt, which gives the height of the picture at a distance,
 * and on the aspect of the target or screen. Enabled cameras stand in a roster, from which Main
 * and All pick.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographic_size", &Camera::orthographic_size)
      .Field("field_of_view", &Camera::field_of_view)
      .Field("near_plane", &Camera::near_plane)
      .Field("far_plane", &Camera::far_plane)
      .Field("depth", &Camera::depth)
      .Field("clears", &Camera::clears)
      .Field("background", &Camera::background)
      .Field("culling_mask", &Camera::culling_mask)
      .Field("target", &Camera::target);
}

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Roster<Camera>::Members();
  // The instance id settles equal depths, so the drawing order does not depend on the roster's.
  std::ranges::sort(cameras, {},
                    [](const Camera* each) { return std::pair(each->depth, each->object().InstanceId()); });
  return cameras;
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return Fraction(size.x, size.y);
}

// An orthographic_size of 5 gives 10 at any distance; a field_of_view of 90 gives 20 at distance
// 10.
float Camera::ViewHeightAt(float distance) const {
  return 2 * (orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2));
}

View Camera::GetView() const {
  const Vec2 half = Vec2(Aspect(), 1) * ViewHeightAt(near_plane) / 2.0f;
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
  // The inverse of the camera's placement: the translation applies first, then the conjugate
  // undoes the rotation. The object's scale plays no part.
  const Mat4 to_eye = glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())), -object().Position());
  return {projection * to_eye, PixelSize()};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 eye = glm::conjugate(object().Rotation()) * (world - object().Position());
  // Taking the height at the point's own distance does the perspective division: at height 20, an
  // eye y of 5 lands at 0.75. Behind a perspective camera the height is negative, so the point
  // comes out mirrored, with a negative z.
  const float height = ViewHeightAt(eye.z);
  return {Fraction(eye.x, height * Aspect()) + 0.5f, Fraction(eye.y, height) + 0.5f, eye.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec2 across = (Vec2(viewport) - 0.5f) * Vec2(Aspect(), 1) * ViewHeightAt(viewport.z);
  return object().Position() + object().Rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(PixelSize(), 1)); }

// Orthographic rays are parallel; perspective ones run from the near plane's point to the far
// plane's.
Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, near_plane});
  if (orthographic) return {origin, object().Forward()};
  return {origin, Normalized(ScreenToWorld({screen, far_plane}) - origin)};
}

}  // namespace engine
