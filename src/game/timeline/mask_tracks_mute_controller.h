#pragma once

#include "engine/scene/component.h"

namespace engine {
class Director;
class Timeline;
}  // namespace engine

namespace game {

/// Silences the dialogue of the root group "MaskGroup" but in the mainland edition played in Chinese. It acts on the
/// first story that reaches it.
class MaskTracksMuteController final : public engine::Component {
 public:
  static void Describe(engine::Type<MaskTracksMuteController>& type);
  void OnStart() override;

  void RefreshMaskTracksMuteStatus();

 private:
  engine::Ref<engine::Director> director;
  engine::Ref<engine::Timeline> timeline;
  bool muteDone = false;
};

}  // namespace game
