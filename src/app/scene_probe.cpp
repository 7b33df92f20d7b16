/*
 * Lets small scenes hear an event of the game's bus and ask for a fade. OnStart subscribes with
 * the method's name as text, so "OnHeard" there must match the name that Describe registers.
 */
#include "app/scene_probe.h"

#include "game/framework/events/event_manager.h"
#include "game/framework/fader.h"

namespace app {

void SceneProbe::Describe(engine::Type<SceneProbe>& type) {
  type.Field("ListenFor", &SceneProbe::ListenFor)
      .Field("Heard", &SceneProbe::Heard)
      .Method("OnHeard", &SceneProbe::OnHeard)
      .Method("FadeTo", &SceneProbe::FadeTo);
}

void SceneProbe::OnStart() {
  if (!ListenFor.empty()) game::Listen(*this, ListenFor, "OnHeard");
}

void SceneProbe::OnHeard(const game::CustomEvent& event) {
  ++Heard;
  engine::LogInfo("{} heard {}", object().name, event.type);
}

void SceneProbe::FadeTo(std::string scene) { game::Initiate::Fade(std::move(scene)); }

}  // namespace app
