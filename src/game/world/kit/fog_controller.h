#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/sequencer/timeline.h"

namespace game {

/// A plane of fog that clears, for good, around where the line from the fog toward the player meets it.
class FogController final : public engine::Component {
 public:
  static void Describe(engine::Type<FogController>& type);
  void OnStart() override;
  void OnFrame() override;
  float m_radiusSqr() const { return m_radius * m_radius; }

  engine::Ref<engine::SceneObject> m_fogOfWarPlane;
  engine::Ref<engine::SceneObject> m_player;
  engine::LayerMask m_fogLayer;
  float m_radius = 5;

 private:
  engine::Mesh* mesh_ = nullptr;
  engine::Ref<engine::MeshRenderer> renderer_;
  std::vector<engine::Vec3> vertices_;
  std::vector<engine::Color> colors_;
};

/// A timeline clip kept for the fog's story track; it does nothing.
class FogBehaviour final : public engine::ScriptedClip<FogBehaviour> {
 public:
  static void Describe(engine::Type<FogBehaviour>& type) { type.Base<engine::Clip>(); }
};

}  // namespace game
