#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace engine {

class Camera;
class Frame;

enum class CanvasMode {
  /// Over everything that cameras draw. World units are pixels.
  Screen,
  /// Fills the view of `camera`, and is sorted with whatever else that draws. Like Screen while there is no camera.
  Camera,
  /// Stays where the scene puts it.
  World
};

/// The root of a tree of UI objects, which are drawn and hit in sibling order. Disabling it hides the tree. Unless it
/// is in the world, it sizes and scales its own Frame so that the whole reference area is visible on any screen. A
/// canvas inside another keeps its own Frame and takes the outer one's mode and camera, but is sorted by its own order.
class Canvas final : public Drawable {
 public:
  static void Describe(Type<Canvas>& type);

  /// The outermost canvas above the object, or on it.
  static Canvas* RootOf(const SceneObject& object);

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode mode);
  engine::Camera* WorldCamera() const { return camera_; }
  void SetWorldCamera(engine::Camera* camera);
  /// The camera it is seen through: none on the screen, and the main one for a world canvas without its own.
  engine::Camera* ViewCamera() const;
  /// Pixels to one unit of the reference area.
  float ScaleFactor() const;

  /// Follows the screen and the camera. Runs every frame by itself.
  void Fit();

  /// The enabled root canvases, from the frontmost to the one at the back.
  static std::vector<Canvas*> FrontToBack();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsScreenOverlay() const override;
  bool IsSeenBy(const Camera& camera) const override;
  void Draw(DrawList& list) override;

  Vec2 reference_size{1920, 1080};
  float plane_distance = 10;
  bool takes_hits = true;

 private:
  void PaintTree(DrawList& list, SceneObject& object, float alpha, bool is_top);

  CanvasMode mode_ = CanvasMode::Screen;
  Ref<engine::Camera> camera_;
  Ref<Frame> frame_;
};

/// Fades or switches off everything on and below its object.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool takes_hits = true;
};

/// Nothing below its object is drawn or hit outside the object's Frame.
class ClipArea final : public Component {};

}  // namespace engine
