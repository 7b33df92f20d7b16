/*
 * Opens the scene named by the caller through a black fade that Initiate runs.
 */
#include "game/devtools/side_scene_menu.h"

#include "game/framework/fader.h"

namespace game {

void SideSceneMenu::Describe(engine::Type<SideSceneMenu>& type) { type.Method("Open", &SideSceneMenu::Open); }

void SideSceneMenu::Open(const std::string& scene) { Initiate::Fade(scene, engine::kBlack, 2); }

}  // namespace game
