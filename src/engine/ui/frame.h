#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Camera;

/// The rectangle of a UI object, anchored in its parent's. The object's position is where the pivot lies, so moving the
/// object moves the rectangle and the other way round. Every change shows at once, here and in the frames below.
class Frame final : public Component {
 public:
  static void Describe(Type<Frame>& type);

  /// Fractions of the parent's rectangle, from its bottom left corner.
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchor_max_); }
  void SetAnchorMax(Vec2 anchor) { SetAnchors(anchor_min_, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);
  /// A fraction of its own rectangle.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// With the object's local z.
  Vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 position);
  /// How much larger it is than the space between the anchors; the size itself when they coincide.
  Vec2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 delta);

  /// From the lower left anchor to the lower left corner.
  Vec2 OffsetMin() const;
  /// Moves the upper right corner to this offset from the upper right anchor, keeping the lower left one.
  void SetOffsetMax(Vec2 offset);

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// These keep the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;

  /// Where a screen point falls in the object's own space, as seen through its canvas. Nothing when the view misses the
  /// rectangle's plane.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  /// The same through a given camera; with none, world units are taken to be pixels.
  std::optional<Vec2> ScreenToLocal(Vec2 screen, const Camera* camera) const;
  Vec2 LocalToScreen(Vec2 local) const;
  Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMovedInTree(bool kept_world_transform) override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Place();
  void PlaceChildren();

  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchored_position_{0};
  Vec2 size_delta_{100};

  /// As of the last placing. The object's own position, less this, is the anchored position.
  Vec2 anchor_point_{0};
  bool placed_ = false;
  bool woke_ = false;
  /// Content gave the anchored position; otherwise an object's own position, if it has one, is taken over when it
  /// wakes.
  bool position_given_ = false;
};

}  // namespace engine
