#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Keeps a person's name tag from lying under the listener on the plan: while the listener stands where the tag
/// lies, the tag goes to the mirror place on the person's far side, and it comes back once the listener has moved
/// on. The tag's place as the scene sets it is its home; the person is its parent, drawn without turn or scale.
class NameTagPlace final : public engine::Component {
 public:
  static void Describe(engine::Type<NameTagPlace>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Whether the tag now lies on the far side.
  bool Moved() const { return moved_; }

  engine::Ref<engine::SceneObject> Listener;
  /// How near the listener's middle may come to the tag's middle, along the plan's width and depth, before the tag
  /// gives way: half the tag's size and half the listener's.
  engine::Vec2 Reach{0.9f, 0.4f};

 private:
  engine::Vec3 home_{0};
  bool moved_ = false;
};

}  // namespace game
