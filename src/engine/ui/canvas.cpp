/*
 * Fits a canvas to the screen or to a camera's view, ranks the enabled canvases, and paints the
 * objects below each. Drawing fits first, so that painting reads current transforms, then gathers
 * the alpha of the groups above and walks down the tree, multiplying as it goes. The walk stops at
 * an enabled inner canvas, which draws itself. The frame is set on waking, and fitting does
 * nothing before that.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_field.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Drawable>()
      .Property("mode", &Canvas::Mode, &Canvas::SetMode)
      .Property("camera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
      .Field("reference_size", &Canvas::reference_size)
      .Field("plane_distance", &Canvas::plane_distance)
      .Field("takes_hits", &Canvas::takes_hits);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("takes_hits", &CanvasGroup::takes_hits);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // Climbs to the top instead of stopping at the first canvas, so the last one found, the
  // outermost, wins.
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    if (Canvas* canvas = each->Get<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::SetMode(CanvasMode mode) {
  mode_ = mode;
  if (frame_) Fit();
}

void Canvas::SetWorldCamera(engine::Camera* camera) {
  camera_ = camera;
  if (frame_) Fit();
}

engine::Camera* Canvas::ViewCamera() const {
  const SceneObject* parent = object().Parent();
  // An inner canvas's own mode and camera are ignored here. The recursion is one step deep, as the
  // outermost canvas has none above it.
  if (const Canvas* outer = parent ? RootOf(*parent) : nullptr) return outer->ViewCamera();
  switch (mode_) {
    case CanvasMode::Screen:
      return nullptr;
    case CanvasMode::Camera:
      return camera_;
    case CanvasMode::World:
      return camera_ ? camera_.Get() : Camera::Main();
  }
  return nullptr;
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = Screen::Size();
  const Vec2 reference = glm::max(reference_size, Vec2(1));
  // The smaller ratio wins, so the whole reference area fits. A 1280 x 1080 screen against 1920 x
  // 1080 gives min(0.667, 1) = 0.667, and Fit() then makes the canvas 1920 x 1620 units. The lower
  // bound keeps Fit() from dividing by 0.
  return std::max(std::min(screen.x / reference.x, screen.y / reference.y), 1e-3f);
}

void Canvas::Fit() {
  if (!frame_ || mode_ == CanvasMode::World) return;
  const SceneObject* parent = object().Parent();
  if (parent && RootOf(*parent)) return;
  const Vec2 screen = Screen::Size();
  const float scale = ScaleFactor();
  const Vec2 size = screen / scale;
  if (frame_->SizeDelta() != size) {
    frame_->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    frame_->SetPivot(Vec2(0.5f));
    frame_->SetSizeDelta(size);
  }
  const Camera* camera = mode_ == CanvasMode::Camera ? camera_.Get() : nullptr;
  // Set only on a change, so that nothing below has to be placed anew.
  const auto place = [this](Vec3 position, Quat rotation, Vec3 scale) {
    if (object().Position() != position) object().SetPosition(position);
    if (object().Rotation() != rotation) object().SetRotation(rotation);
    if (object().LocalScale() != scale) object().SetLocalScale(scale);
  };
  // Also reached in Camera mode while no camera is set. One world unit is a pixel here, so the
  // centre lies at half the screen size.
  if (!camera) return place({screen / 2.0f, 0}, kNoRotation, {scale, scale, 1});
  const SceneObject& eye = camera->object();
  // World units to one canvas unit. A view 10 high at that distance and a canvas 1080 high give
  // about 0.0093, which fills the view's height exactly.
  const float units = camera->ViewHeightAt(plane_distance) / size.y;
  place(eye.Position() + eye.Forward() * plane_distance, eye.Rotation(), Vec3(units));
}

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Roster<Canvas>::Members()) {
    if (canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  }
  // Compared from left to right: overlays beat everything seen through a camera, then layer and
  // order decide. The instance id settles ties, so that equal canvases keep the same order from
  // call to call.
  const auto rank = [](const Canvas* canvas) {
    const bool over_cameras = canvas->IsScreenOverlay();
    return std::tuple(over_cameras, SortingLayerRank(canvas->sorting_layer), canvas->sorting_order,
                      canvas->object().InstanceId());
  };
  std::ranges::sort(canvases, [&](const Canvas* a, const Canvas* b) { return rank(a) > rank(b); });
  return canvases;
}

void Canvas::OnWake() { frame_ = &object().GetOrAdd<Frame>(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Roster<Canvas>::Join(*this);
  Fit();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  Roster<Canvas>::Leave(*this);
}

bool Canvas::IsScreenOverlay() const { return !ViewCamera(); }

bool Canvas::IsSeenBy(const Camera& camera) const {
  // Without a camera this matches none, and the canvas counts as a screen overlay instead.
  if (mode_ == CanvasMode::Camera) return ViewCamera() == &camera;
  return Drawable::IsSeenBy(camera);
}

void Canvas::Draw(DrawList& list) {
  Fit();
  float alpha = 1;
  // Starts at the parent because PaintTree() applies the group on the canvas's own object.
  // Starting here would count it twice, turning 0.5 into 0.25.
  for (const SceneObject* each = object().Parent(); each; each = each->Parent()) {
    if (const CanvasGroup* group = each->Get<CanvasGroup>(); group && group->IsActiveAndEnabled())
      alpha *= group->alpha;
  }
  PaintTree(list, object(), alpha, true);
}

void Canvas::PaintTree(DrawList& list, SceneObject& object, float alpha, bool is_top) {
  if (!object.IsActive()) return;
  // The canvas being drawn must pass this test, or it would find itself and paint nothing.
  if (!is_top) {
    // An inner canvas draws its own tree.
    if (const Canvas* inner = object.Get<Canvas>(); inner && inner->IsActiveAndEnabled()) return;
  }
  if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsActiveAndEnabled()) alpha *= group->alpha;
  // Alpha is only multiplied further down, so after a 0 nothing below could show.
  if (alpha <= 0) return;

  list.SetTransform(object.WorldMatrix());
  for (Component* component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (graphic && graphic->IsActiveAndEnabled()) {
      list.SetTransform(object.WorldMatrix());
      graphic->Paint(list, alpha);
    }
  }
  if (const TextField* field = object.Get<TextField>(); field && field->IsActiveAndEnabled()) {
    list.SetTransform(object.WorldMatrix());
    field->PaintCaret(list, alpha);
  }
  const ClipArea* clip = object.Get<ClipArea>();
  // Decided once, so that push and pop stay paired whatever painting the children does. The
  // object's own graphics are already painted, so the clip holds for its children alone.
  const bool clips = clip && clip->IsActiveAndEnabled() && object.Get<Frame>();
  if (clips) {
    list.SetTransform(object.WorldMatrix());
    list.PushClip(object.Get<Frame>()->LocalRect());
  }
  // Walks a copy, so that a change to the children during painting can't upset the loop.
  for (SceneObject* child : std::vector(object.Children())) PaintTree(list, *child, alpha, false);
  if (clips) list.PopClip();
}

}  // namespace engine
