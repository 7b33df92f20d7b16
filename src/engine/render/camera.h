#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

/// Looks along its object's forward. Screen points are pixels from the bottom left corner; their z is the distance in
/// front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);
  /// The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* Main();
  /// The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  void OnEnable() override;
  void OnDisable() override;

  /// The size of its target texture, or of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  /// How many world units the picture is high, that far in front of the camera.
  float ViewHeightAt(float distance) const;
  View GetView() const;

  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 screen) const;
  /// The viewport runs from (0, 0) to (1, 1).
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;

  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographic_size = 5;
  /// Vertical, in degrees.
  float field_of_view = 60;
  float near_plane = 0.3f;
  float far_plane = 1000;
  /// Cameras draw from the lowest depth up.
  float depth = 0;
  /// Without it, the camera draws over the picture of those before it.
  bool clears = true;
  Color background = kBlack;
  LayerMask culling_mask;
  /// Null for the screen.
  Ref<RenderTexture> target;
};

}  // namespace engine
