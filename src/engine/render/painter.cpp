/*
 * PaintFrame gathers the lights, paints cameras with a target of their own one by one, then those
 * of the screen together, and the overlays last. For each camera, Plan collects the sorted
 * drawables and the effects, and PaintCameras decides which pictures must pass through spare
 * textures. All drawing shares one list and one pass, which each step sets up anew before it calls
 * the driver.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr Vec3 kDefaultAmbient{0.35f, 0.36f, 0.42f};
constexpr Vec3 kDefaultSunlight{0.7f, 0.68f, 0.62f};
constexpr Vec3 kTowardsDefaultSun{-0.36f, 0.8f, -0.48f};
constexpr float kShortestRange = 0.001f;

Lighting Gather(const std::vector<Light*>& lights) {
  if (lights.empty()) return {kDefaultAmbient, {Vec4(kTowardsDefaultSun, 0)}, {kDefaultSunlight}};
  Lighting lighting;
  // Empty means that no Ambient light exists, and the default applies; an Ambient light of black
  // still replaces the default.
  std::optional<Vec3> ambient;
  for (const Light* light : lights) {
    const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    if (light->kind == Light::Kind::Ambient) {
      ambient = ambient.value_or(Vec3(0)) + color;
    } else if (lighting.places.size() < Lighting::kMaxLights) {
      // The first four in roster order count and later ones are left out; Ambient lights take up
      // no place. A range of 10 is stored as 0.1, and the lower bound avoids a division by zero.
      lighting.places.push_back(light->kind == Light::Kind::Point
                                    ? Vec4(light->object().Position(), 1 / std::max(light->range, kShortestRange))
                                    : Vec4(-light->object().Forward(), 0));
      lighting.colors.push_back(color);
    }
  }
  lighting.ambient = ambient.value_or(kDefaultAmbient);
  return lighting;
}

/// Those that `camera` sees, or the screen overlays, in drawing order. Solid ones go from near to far, which spares
/// the colouring of hidden pixels.
std::vector<Drawable*> InDrawingOrder(const Camera* camera) {
  const Vec3 forward = camera ? camera->object().Forward() : Vec3(0);
  std::vector<std::pair<std::tuple<int, int, float, int>, Drawable*>> ranked;
  for (Drawable* drawable : Roster<Drawable>::Members()) {
    if (drawable->IsScreenOverlay() ? camera != nullptr : !camera || !drawable->IsSeenBy(*camera)) continue;
    // The camera's own position is left out, as it would shift all distances alike. For screen
    // overlays forward is zero, so distance plays no part.
    const float along = glm::dot(drawable->object().Position(), forward);
    // NaN compares false with everything, which would break the ordering that the sort relies on.
    const float distance = std::isnan(along) ? 0 : along;
    const int id = drawable->object().InstanceId();
    // -1 puts solid ones ahead of "Background", which is 0. At distances 5 and 8 the solid ones
    // sort as 5, 8 and the others as -8, -5, so the far one comes first. The id settles ties the
    // same way in each frame.
    ranked.emplace_back(drawable->IsSolid() ? std::tuple(-1, 0, distance, id)
                                            : std::tuple(SortingLayerRank(drawable->sorting_layer),
                                                         drawable->sorting_order, -distance, id),
                        drawable);
  }
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Drawable*> ordered;
  ordered.reserve(ranked.size());
  for (const auto& [rank, drawable] : ranked) ordered.push_back(drawable);
  return ordered;
}

}  // namespace

bool Painter::PaintFrame() {
  if (!stage_.graphics || !stage_.graphics->BeginFrame(stage_.window->Size())) return false;
  // Spares are stored by size, so those of the former window size would otherwise pile up.
  if (std::exchange(screen_size_, stage_.window->Size()) != stage_.window->Size()) spares_.clear();
  // Must come before anything is drawn, since it can delete pages that atlas entries point to.
  stage_.atlas.Trim();
  pass_.lighting = Gather(Roster<Light>::Members());
  pass_.seconds = static_cast<float>(Time().now);

  std::vector<Camera*> on_screen;
  for (Camera* camera : Camera::All()) {
    if (camera->target) {
      PaintCameras({&camera, 1}, camera->target, camera->PixelSize());
      continue;
    }
    // This camera wipes what earlier ones would have left on the screen, so they are not painted
    // at all.
    if (camera->clears) on_screen.clear();
    on_screen.push_back(camera);
  }
  PaintCameras(on_screen, nullptr, screen_size_);
  // With no camera on the screen, nothing has cleared it yet, so the overlays must.
  PaintOverlays(screen_size_, on_screen.empty());
  stage_.graphics->EndFrame();
  return true;
}

Painter::Shot Painter::Plan(const Camera& camera) const {
  Shot shot{&camera, InDrawingOrder(&camera)};
  // Solid ones sort first, so the front one tells whether there are any.
  shot.uses_depth = !shot.drawables.empty() && shot.drawables.front()->IsSolid();
  for (ImageEffect* effect : camera.object().GetAll<ImageEffect>()) {
    if (const Material* material = effect->IsEnabled() ? effect->OnImage() : nullptr) shot.effects.push_back(material);
  }
  return shot;
}

/// The picture grows in a spare texture up to the last camera that needs one, and on the target from there on.
void Painter::PaintCameras(std::span<Camera* const> cameras, const RenderTexture* target, Vec2 size) {
  std::vector<Shot> shots;
  std::size_t indirect = 0;
  for (const Camera* camera : cameras) {
    const Shot& shot = shots.emplace_back(Plan(*camera));
    // The screen has no depth buffer, so solid drawables need a spare there even without effects.
    if (!shot.effects.empty() || (shot.uses_depth && !target)) indirect = shots.size();
  }
  // A null material stands for a plain copy, which brings the picture from the spare to the
  // target.
  if (indirect > 0 && shots[indirect - 1].effects.empty()) shots[indirect - 1].effects.push_back(nullptr);

  // The spare that holds the picture. A copy reads one and writes the other, so two are enough.
  // Say camera A has an effect and B has solid drawables, both on the screen: A goes to spare 0,
  // its effect writes spare 1, B paints over that, and the plain copy reaches the screen.
  int spare = 0;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    PaintShot(shots[i], i < indirect ? &Spare(size, spare) : target, i == 0);
    // Taken by reference because its address marks the last entry, even when one material is
    // listed twice.
    for (const Material* const& effect : shots[i].effects) {
      const bool is_last = i + 1 == indirect && &effect == &shots[i].effects.back();
      Copy(Spare(size, spare), is_last ? target : &Spare(size, 1 - spare), effect);
      spare = 1 - spare;
    }
  }
}

void Painter::PaintShot(const Shot& shot, const RenderTexture* target, bool is_first) {
  list_.Begin(shot.camera->GetView());
  Add(shot.drawables);
  pass_.target = target;
  // Only the first shot clears; later ones add to the picture that is there.
  pass_.clear = is_first ? std::optional(shot.camera->clears ? shot.camera->background : kBlack) : std::nullopt;
  pass_.uses_depth = shot.uses_depth;
  stage_.graphics->Draw(pass_, list_);
}

void Painter::Copy(const RenderTexture& source, const RenderTexture* target, const Material* material) {
  const Vec2 size = source.Size();
  list_.Begin(View::OfPixels(size));
  list_.SetSolid(true);
  list_.AddRect({0, 0, size.x, size.y}, kWhite, {&source, material});
  stage_.graphics->Draw({.target = target, .seconds = pass_.seconds}, list_);
}

void Painter::PaintOverlays(Vec2 size, bool clears) {
  list_.Begin(View::OfPixels(size));
  Add(InDrawingOrder(nullptr));
  // The last drawable left its own matrix behind, while these rectangles are in screen pixels.
  list_.SetTransform(Mat4(1));
  for (const auto& [rect, color, texture] : stage_.overlay) list_.AddRect(rect, color, {texture});
  stage_.graphics->Draw({.clear = clears ? std::optional(kBlack) : std::nullopt, .seconds = pass_.seconds}, list_);
}

void Painter::Add(std::span<Drawable* const> drawables) {
  for (Drawable* drawable : drawables) {
    // Transform and solidity carry over in the list, and a Draw may change the transform, so both
    // are set for each drawable.
    list_.SetTransform(drawable->object().WorldMatrix());
    list_.SetSolid(drawable->IsSolid());
    drawable->Draw(list_);
  }
}

const RenderTexture& Painter::Spare(Vec2 size, int index) {
  const glm::ivec2 pixels = size;
  // The index is part of the key, which keeps the two spares of one size apart; a texture is made
  // only when its key is new.
  return spares_.try_emplace({pixels.x, pixels.y, index}, pixels.x, pixels.y).first->second;
}

}  // namespace engine
