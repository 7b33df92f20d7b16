/*
 * Enabled drawables join a roster that the painter walks for each camera, and leave it when
 * disabled; layer names become the ranks it sorts by.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace engine {

int SortingLayerRank(std::string_view name) {
  constexpr std::string_view kLayers[] = {"Background", "Default", "Effect", "UI"};
  const auto* found = std::ranges::find(kLayers, name);
  // An unknown name takes the rank of "Default", which is 1; the nested call finds its name, so it
  // goes one level deep.
  return found == std::end(kLayers) ? SortingLayerRank("Default") : static_cast<int>(found - kLayers);
}

void Drawable::Describe(Type<Drawable>& type) {
  type.Field("sorting_layer", &Drawable::sorting_layer).Field("sorting_order", &Drawable::sorting_order);
}

void Drawable::OnEnable() { Roster<Drawable>::Join(*this); }

void Drawable::OnDisable() { Roster<Drawable>::Leave(*this); }

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.culling_mask.Has(object().layer); }

}  // namespace engine
