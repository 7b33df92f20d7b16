#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace game {

/// A character's card as data; nothing reads it.
class ActorData final : public engine::Asset {
 public:
  static void Describe(engine::Type<ActorData>& type) {
    type.Field("myName", &ActorData::myName)
        .Field("myLevel", &ActorData::myLevel)
        .Field("UITransform", &ActorData::UITransform);
  }

  std::string myName;
  int myLevel = 0;
  engine::Ref<engine::SceneObject> UITransform;
};

}  // namespace game
