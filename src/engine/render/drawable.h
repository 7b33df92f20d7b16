#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// The place of a sorting layer among "Background", "Default", "Effect" and "UI", from the back. Others count as
/// "Default".
int SortingLayerRank(std::string_view name);

/// A component that shows up in the picture while it is enabled. A camera draws the solid ones first, then the rest by
/// sorting layer, sorting order and from far to near. Screen overlays follow all cameras, by layer and order.
class Drawable : public Component {
 public:
  static void Describe(Type<Drawable>& type);

  /// An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

  /// Drawn in screen pixels, and by no camera.
  virtual bool IsScreenOverlay() const { return false; }
  /// By default, when the camera's mask has the object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  virtual bool IsSolid() const { return false; }
  /// Only called in frames that somebody looks at, so it changes nothing that the game can notice. The list's
  /// transform starts as the object's world matrix.
  virtual void Draw(DrawList& list) = 0;

  std::string sorting_layer = "Default";
  int sorting_order = 0;
};

}  // namespace engine
