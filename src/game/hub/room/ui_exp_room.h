#pragma once

#include "engine/scene/component.h"

namespace game {

class GameSaveAndLoadComponent;

/// The 2D hub room: computer, diary icon and small evidence form, each step paced by a narration.
class UIExpRoom final : public engine::Component {
 public:
  static void Describe(engine::Type<UIExpRoom>& type);

  void NewGameStart(GameSaveAndLoadComponent* keeper);
  void LoadGame();
};

}  // namespace game
