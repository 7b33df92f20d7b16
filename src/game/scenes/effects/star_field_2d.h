#pragma once

#include "engine/scene/component.h"

namespace game {

/// The decorative stars behind a level's screen, which draw lines to a name flag that is being dragged.
class StarField2D final : public engine::Component {
 public:
  static void Describe(engine::Type<StarField2D>& type);

  /// Replaces the earlier lines; the same flag again changes nothing.
  void CreateDynamicLines(engine::SceneObject* flag);
  void DestroyDynamicLines();
};

}  // namespace game
