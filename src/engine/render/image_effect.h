#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// While enabled, passes the picture of the camera on its object through a material, whose shader gets it as
/// `_MainTex`. Several run in the order of the components. Content can use this class as it is, with a material.
class ImageEffect : public Component {
 public:
  static void Describe(Type<ImageEffect>& type);

  /// Sets this frame's parameters and gives the material; null leaves the picture unchanged at no cost. Only called in
  /// frames that somebody looks at.
  virtual const Material* OnImage() { return effect_material; }

  Ref<Material> effect_material;
};

}  // namespace engine
