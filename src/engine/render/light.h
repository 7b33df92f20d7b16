#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lights the meshes whose shader asks for it. A scene without any light gets a soft one from above.
class Light final : public Component {
 public:
  /// A Directional light shines along the object's forward. Ambient light comes from everywhere.
  enum class Kind { Directional, Point, Ambient };

  static void Describe(Type<Light>& type);
  void OnEnable() override;
  void OnDisable() override;

  Kind kind = Kind::Directional;
  Color color = kWhite;
  float intensity = 1;
  /// Where a Point light has faded out.
  float range = 10;
};

}  // namespace engine
