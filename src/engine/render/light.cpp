/*
 * A light is on the roster for as long as it is enabled, and the painter gathers each frame's
 * lighting from there.
 */
#include "engine/render/light.h"

#include "engine/scene/roster.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
  type.Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

void Light::OnEnable() { Roster<Light>::Join(*this); }

void Light::OnDisable() { Roster<Light>::Leave(*this); }

}  // namespace engine
