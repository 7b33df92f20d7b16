#include "game/world/actors/name_tag_place.h"

#include <cmath>

#include "engine/scene/type.h"

namespace game {

void NameTagPlace::Describe(engine::Type<NameTagPlace>& type) {
  type.Field("Listener", &NameTagPlace::Listener).Field("Reach", &NameTagPlace::Reach);
}

void NameTagPlace::OnStart() { home_ = object().LocalPosition(); }

void NameTagPlace::OnFrame() {
  const engine::SceneObject* person = object().Parent();
  if (!Listener || !person) return;
  // The plan is seen from above: its width is x and its depth z.
  const engine::Vec3 from_person = Listener->Position() - person->Position();
  const bool in_the_way = std::abs(from_person.x - home_.x) < Reach.x && std::abs(from_person.z - home_.z) < Reach.y;
  if (in_the_way == moved_) return;
  moved_ = in_the_way;
  object().SetLocalPosition(moved_ ? engine::Vec3(-home_.x, home_.y, -home_.z) : home_);
}

}  // namespace game
