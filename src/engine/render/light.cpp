#include "engine/render/light.h"

#include "engine/render/stage.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
  type.Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

void Light::OnEnable() { RunWide<Stage>().lights.push_back(this); }

void Light::OnDisable() { std::erase(RunWide<Stage>().lights, this); }

}  // namespace engine
