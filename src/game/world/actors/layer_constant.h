#pragma once

#include "engine/scene/run_wide.h"
#include "engine/scene/scene_object.h"

namespace game {

/// The layers that tell what the listener can see: `LayerConstant::Get().kActorLayer`.
struct LayerConstant {
  static const LayerConstant& Get() { return engine::RunWide<LayerConstant>(); }

  const int kUnConnectedLayer = engine::LayerIndex("UnConnected");
  const int kActorLayer = engine::LayerIndex("Actor");
  const int kEffectLayer = engine::LayerIndex("Effect");
};

}  // namespace game
