#include "game/hub/room/ui_exp_room.h"

namespace game {

void UIExpRoom::Describe(engine::Type<UIExpRoom>& type) { type.Method("LoadGame", &UIExpRoom::LoadGame); }

void UIExpRoom::NewGameStart(GameSaveAndLoadComponent* /*keeper*/) { object().SetActive(true); }

void UIExpRoom::LoadGame() { object().SetActive(true); }

}  // namespace game
