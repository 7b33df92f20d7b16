/*
 * Keeps one run-wide list of running changes and moves them on in one pass per frame. The public
 * functions capture the start value and wrap the change in a closure over the stage; Begin ends a
 * running tween of the same kind on the object and appends the new one. Ending a tween only nulls
 * its object, and AdvanceAll erases such entries after its pass, so a callback may start or stop
 * tweens while the pass is going on.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tint.h"
#include "engine/scene/run_wide.h"

namespace engine {
namespace {

enum class Kind { Move, Turn, Tint };

/// Shows the change at a stage, which is 0 at its start and 1 at its end.
using Apply = std::function<void(SceneObject&, float stage)>;

struct RunningTween {
  /// Null once it has ended, for whatever reason.
  Ref<SceneObject> object;
  Kind kind;
  TweenOptions options;
  Apply apply;
  float elapsed = 0;
};

struct Tweens {
  std::vector<std::shared_ptr<RunningTween>> running;
};

// A null object matches nothing, not even the ended tweens, whose reference is null as well.
template <class Visit>
void ForEachOn(const SceneObject* object, Visit visit) {
  for (const auto& tween : RunWide<Tweens>().running) {
    if (object && tween->object == object) visit(*tween);
  }
}

void Begin(SceneObject& object, Kind kind, TweenOptions options, Apply apply) {
  ForEachOn(&object, [kind](RunningTween& old) {
    if (old.kind == kind) old.object = nullptr;
  });
  RunWide<Tweens>().running.push_back(
      std::make_shared<RunningTween>(RunningTween{&object, kind, std::move(options), std::move(apply)}));
}

/// `blend` gets the colour at the start, the present one and the stage.
void BeginTint(SceneObject* object, TweenOptions options, std::function<Color(Color, Color, float)> blend) {
  if (!object) return;
  std::vector<std::pair<Tint, Color>> starts;
  // The components are gathered once, so one that is added during the tween keeps its own colour.
  for (const Tint& tint : Tint::AllBelow(*object)) starts.emplace_back(tint, tint.Get());
  Begin(*object, Kind::Tint, std::move(options), [starts, blend](SceneObject&, float stage) {
    for (const auto& [tint, start] : starts) tint.Set(blend(start, tint.Get(), stage));
  });
}

void Advance(RunningTween& tween) {
  const Ref<SceneObject> object = tween.object;
  if (!object || !object->IsActive()) return;
  const TweenOptions& options = tween.options;
  tween.elapsed += options.unscaled_time ? Time().unscaled_delta : Time().delta;
  // With 0 seconds the first pass completes, and the division below is not reached. With 2
  // seconds, 0.5 elapsed gives Eased a share of 0.25.
  const bool complete = tween.elapsed >= options.seconds;
  tween.apply(*object, complete ? 1 : Eased(options.ease, tween.elapsed / options.seconds));
  if (!complete) return;
  // Cleared before the callbacks, so that a tween begun in one of them finds this one already
  // ended.
  tween.object = nullptr;
  options.on_complete();
  // The callback may have destroyed the object, so the reference is tested again.
  if (object && !options.on_complete_method.empty()) object->Send(options.on_complete_method);
}

}  // namespace

void Tween::MoveTo(SceneObject* object, Vec3 position, TweenOptions options) {
  MoveAxesTo(object, {position.x, position.y, position.z}, std::move(options));
}

void Tween::MoveAxesTo(SceneObject* object, TweenAxes position, TweenOptions options) {
  if (!object) return;
  // Both accessors are picked here because options is moved into Begin below.
  const auto get = options.local ? &SceneObject::LocalPosition : &SceneObject::Position;
  const auto set = options.local ? &SceneObject::SetLocalPosition : &SceneObject::SetPosition;
  const Vec3 start = (object->*get)();
  Begin(*object, Kind::Move, std::move(options), [=](SceneObject& moved, float stage) {
    // Reading the present position each time lets other code move the axes that are not set. An x
    // from 2 to 6 is at 3 at stage 0.25.
    Vec3 now = (moved.*get)();
    if (position.x) now.x = std::lerp(start.x, *position.x, stage);
    if (position.y) now.y = std::lerp(start.y, *position.y, stage);
    if (position.z) now.z = std::lerp(start.z, *position.z, stage);
    (moved.*set)(now);
  });
}

void Tween::RotateTo(SceneObject* object, Vec3 euler, TweenOptions options) {
  if (!object) return;
  const auto set = options.local ? &SceneObject::SetLocalRotation : &SceneObject::SetRotation;
  const Quat start = options.local ? object->LocalRotation() : object->Rotation();
  const Quat end = FromEuler(euler);
  Begin(*object, Kind::Turn, std::move(options),
        [=](SceneObject& turned, float stage) { (turned.*set)(Slerp(start, end, stage)); });
}

void Tween::ColorTo(SceneObject* object, Color color, TweenOptions options) {
  BeginTint(object, std::move(options), [color](Color start, Color, float stage) { return Lerp(start, color, stage); });
}

void Tween::FadeTo(SceneObject* object, float alpha, TweenOptions options) {
  // Only alpha comes from the tween; the rest is the present colour. Fades and colour changes are
  // of one kind, so either ends the other.
  BeginTint(object, std::move(options),
            [alpha](Color start, Color now, float stage) { return now.WithAlpha(Lerp(start.a, alpha, stage)); });
}

void Tween::Stop(const SceneObject* object) {
  ForEachOn(object, [](RunningTween& tween) { tween.object = nullptr; });
}

void Tween::AdvanceAll() {
  auto& running = RunWide<Tweens>().running;
  // The loop runs over a copy, since a callback may add to the list. A tween added that way waits
  // for the next pass.
  for (const auto& tween : std::vector(running)) Advance(*tween);
  std::erase_if(running, [](const auto& tween) { return !tween->object; });
}

}  // namespace engine
