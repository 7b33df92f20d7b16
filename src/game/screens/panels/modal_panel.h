#pragma once

#include "engine/scene/component.h"

namespace game {

/// A panel that, while it shows, has a mask just below it to keep clicks from the rest of the screen. A subclass that
/// overrides OnEnable and OnDisable has no mask unless it asks for one.
class ModalPanel : public engine::Component {
 public:
  static void Describe(engine::Type<ModalPanel>& type);

  void OnEnable() override { CreateModalPanel(); }
  void OnDisable() override { DeleteModalPanel(); }

  void CreateModalPanel();
  void DeleteModalPanel();

 private:
  engine::Ref<engine::SceneObject> MaskGo;
};

}  // namespace game
