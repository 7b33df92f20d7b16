#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Keeps a person's name tag clear on the plan, of the listener, of the other people and their tags and of the rooms'
/// names, and inside its person's room. The tag's place as the scene sets it is its home, below the person; when
/// something lies there it goes to the mirror place on the person's far side, or to either of those drawn aside a
/// little, or beside the person, whichever is clear first (else the least crowded), and it comes back home once that
/// is clear.
/// The person is its parent, drawn without turn or scale.
class NameTagPlace final : public engine::Component {
 public:
  static void Describe(engine::Type<NameTagPlace>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Whether the tag now lies away from its home.
  bool Moved() const { return moved_; }

  engine::Ref<engine::SceneObject> Listener;
  /// How near the listener's middle may come to the tag's middle, along the plan's width and depth, before the tag
  /// gives way: half the tag's size and half the listener's.
  engine::Vec2 Reach{0.9f, 0.4f};
  /// The cast; each other person's middle may come no nearer than `PersonReach` (half the tag and half the person's
  /// sound ring), and their tag, while it shows, must not touch this one.
  std::vector<engine::Ref<engine::SceneObject>> People;
  engine::Vec2 PersonReach{0, 0};
  /// What else the tag keeps off, such as the rooms' names, by what they draw.
  std::vector<engine::Ref<engine::SceneObject>> Labels;
  /// The rooms' floors: the tag keeps inside the one its person stands on.
  std::vector<engine::Ref<engine::SceneObject>> Floors;
  /// Kept between the tag and what it keeps off, so that they do not touch.
  float Gap = 0;

 private:
  engine::Vec3 home_{0};
  /// Half the tag's size along the plan's width and depth.
  engine::Vec2 half_{0};
  bool moved_ = false;
};

}  // namespace game
