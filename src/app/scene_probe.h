#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {
class CustomEvent;
}

namespace app {

/// For the engine's own small scenes, which scripts play: it hears one event of the bus by method name, and fades
/// to another scene when it is called.
class SceneProbe final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneProbe>& type);

  void OnHeard(const game::CustomEvent& event);
  void FadeTo(std::string scene);

  /// The event to listen for from the start.
  std::string ListenFor;
  /// How often it has been heard.
  int Heard = 0;

 private:
  void OnStart() override;
};

}  // namespace app
