#pragma once

#include "engine/scene/component.h"

namespace game {

/// An opening between two rooms, with a value that rises from MaxOccValue to 1 as the listener walks away from it.
class PortalController final : public engine::Component {
 public:
  static void Describe(engine::Type<PortalController>& type);

  void OnStart() override;
  void OnFrame() override;

  /// 0 or less leaves the value alone.
  float Radius = 0;
  float MaxOccValue = 0;
  float CurrentOccValue = 0;
};

}  // namespace game
