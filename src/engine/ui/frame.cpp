/*
 * Turns anchors, pivot, size delta and anchored position into a UI object's local position, and
 * reads them back from it. The setters store their values and end in Place, which finds the anchor
 * point in the parent's rectangle, moves the object and goes on to the child frames. Once placed,
 * the object's own position counts: AnchoredPosition subtracts the cached anchor_point_ from it,
 * so a direct move is seen too. Until OnWake values are only stored, as Place returns at once.
 * Sizes are not cached but worked out up through the parent frames at each call.
 */
#include "engine/ui/frame.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

void Frame::Describe(Type<Frame>& type) {
  type.Property("anchor_min", &Frame::AnchorMin, &Frame::SetAnchorMin)
      .Property("anchor_max", &Frame::AnchorMax, &Frame::SetAnchorMax)
      .Property("pivot", &Frame::Pivot, &Frame::SetPivot)
      .Property("anchored_position", &Frame::AnchoredPosition, &Frame::SetAnchoredPosition)
      .Property("size_delta", &Frame::SizeDelta, &Frame::SetSizeDelta)
      .Method("SetSize", &Frame::SetSize)
      .Method("SetWidth", &Frame::SetWidth)
      .Method("SetHeight", &Frame::SetHeight);
}

void Frame::SetAnchors(Vec2 min, Vec2 max) {
  // Read before Place replaces anchor_point_. It also picks up a direct move of the object, which
  // Place would otherwise undo from the stale anchored_position_. SetPivot and SetSizeDelta do the
  // same.
  const Vec2 position = AnchoredPosition();
  anchor_min_ = min;
  anchor_max_ = max;
  anchored_position_ = position;
  Place();
}

void Frame::SetPivot(Vec2 pivot) {
  const Vec2 position = AnchoredPosition();
  pivot_ = pivot;
  anchored_position_ = position;
  Place();
}

Vec2 Frame::AnchoredPosition() const {
  if (!placed_) return anchored_position_;
  return Vec2(object().LocalPosition()) - anchor_point_;
}

void Frame::SetAnchoredPosition(Vec2 position) {
  anchored_position_ = position;
  position_given_ = true;
  Place();
}

Vec3 Frame::AnchoredPosition3D() const { return {AnchoredPosition(), placed_ ? object().LocalPosition().z : 0}; }

void Frame::SetAnchoredPosition3D(Vec3 position) {
  if (placed_) {
    Vec3 local = object().LocalPosition();
    local.z = position.z;
    object().SetLocalPosition(local);
  }
  SetAnchoredPosition(position);
}

void Frame::SetSizeDelta(Vec2 delta) {
  const Vec2 position = AnchoredPosition();
  size_delta_ = delta;
  anchored_position_ = position;
  Place();
}

Vec2 Frame::OffsetMin() const { return AnchoredPosition() - Size() * pivot_; }

void Frame::SetOffsetMax(Vec2 offset) {
  const Vec2 min = OffsetMin();
  const Vec2 span = (anchor_max_ - anchor_min_) * ParentRect().Size();
  size_delta_ = offset - min - span;
  anchored_position_ = min + Size() * pivot_;
  position_given_ = true;
  Place();
}

Vec2 Frame::Size() const { return (anchor_max_ - anchor_min_) * ParentRect().Size() + size_delta_; }

// The inverse of Size: in a parent 400 wide with anchors at 0 and 1, a width of 300 is stored as a
// delta of -100.
void Frame::SetSize(Vec2 size) { SetSizeDelta(size - (anchor_max_ - anchor_min_) * ParentRect().Size()); }

void Frame::SetWidth(float width) { SetSize({width, Height()}); }

void Frame::SetHeight(float height) { SetSize({Width(), height}); }

Rect Frame::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::optional<Vec2> Frame::ScreenToLocal(Vec2 screen) const {
  const Canvas* canvas = Canvas::RootOf(object());
  return ScreenToLocal(screen, canvas ? canvas->ViewCamera() : nullptr);
}

std::optional<Vec2> Frame::ScreenToLocal(Vec2 screen, const Camera* camera) const {
  if (!camera) return Vec2(object().ToLocalPoint({screen, 0}));
  const Ray ray = camera->ScreenRay(screen);
  const Vec3 origin = object().ToLocalPoint(ray.origin);
  // The difference of two transformed points, so the object's translation cancels out. It is not
  // normalized, which is fine for the division below: from z -10 with a direction z of 2, the
  // plane z = 0 is met at 5.
  const Vec3 direction = object().ToLocalPoint(ray.origin + ray.direction) - origin;
  if (std::abs(direction.z) < 1e-6f) return std::nullopt;
  const float distance = -origin.z / direction.z;
  if (distance < 0) return std::nullopt;
  return Vec2(origin + direction * distance);
}

Vec2 Frame::LocalToScreen(Vec2 local) const {
  const Vec3 world = object().ToWorldPoint({local, 0});
  const Canvas* canvas = Canvas::RootOf(object());
  const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
  return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

void Frame::OnWake() {
  // Must come first, as ParentRect gives an empty rectangle and Place does nothing while this is
  // false.
  woke_ = true;
  // An object that content placed by its own position keeps that place.
  const Vec2 own = object().LocalPosition();
  if (!position_given_ && own != Vec2(0)) anchored_position_ = own - AnchorPoint(ParentRect());
  Place();
}

void Frame::OnEnable() { Place(); }

void Frame::OnDisable() {}

void Frame::OnMovedInTree(bool kept_world_transform) {
  if (!placed_) return;
  if (kept_world_transform) {
    anchored_position_ = Vec2(object().LocalPosition()) - AnchorPoint(ParentRect());
  } else {
    // Still measured from the old parent's anchor point, so the object keeps its offset from the
    // anchors under the new parent.
    anchored_position_ = AnchoredPosition();
  }
  Place();
}

Rect Frame::ParentRect() const {
  const SceneObject* parent = woke_ ? object().Parent() : nullptr;
  const Frame* frame = parent ? parent->Get<Frame>() : nullptr;
  return frame ? frame->LocalRect() : Rect{0, 0, 0, 0};
}

Vec2 Frame::AnchorPoint(const Rect& parent) const {
  // In the parent's own space, where Min is negative for a pivot inside it. A parent 200 wide with
  // pivot 0.5 spans -100 to 100; anchors 0 and 1 with an own pivot of 0.25 give -50.
  const Vec2 min = parent.Min() + anchor_min_ * parent.Size();
  const Vec2 max = parent.Min() + anchor_max_ * parent.Size();
  return min + (max - min) * pivot_;
}

void Frame::Place() {
  if (!woke_) return;
  anchor_point_ = AnchorPoint(ParentRect());
  const Vec3 local = object().LocalPosition();
  const Vec2 wanted = anchor_point_ + anchored_position_;
  placed_ = true;
  if (Vec2(local) != wanted) object().SetLocalPosition({wanted, local.z});
  // Done even when the object did not move, since its size or pivot may have changed.
  PlaceChildren();
}

void Frame::PlaceChildren() {
  for (SceneObject* child : object().Children()) {
    if (Frame* frame = child->Get<Frame>(); frame && frame->placed_) {
      // Must precede Place, which overwrites the anchor point that this is measured from.
      frame->anchored_position_ = frame->AnchoredPosition();
      frame->Place();
    }
  }
}

}  // namespace engine
