#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class UITutorialObject;
class UITutorialsComponent;

/// Hands a canvas's tutorial objects to the scene's tutorial, and withholds the pause button in its first stage.
class UITutorialCanvas final : public engine::Component {
 public:
  static void Describe(engine::Type<UITutorialCanvas>& type);

  void OnStart() override;
  void PlayButtonClick();
  void ResumeButtonClick();

  std::vector<engine::Ref<UITutorialObject>> LstOfTutorialObjects;
  engine::Ref<engine::Button> BtnForward, BtnRestart, BtnPause, BtnResume;

 private:
  engine::Ref<UITutorialsComponent> m_tutorialCom;
};

}  // namespace game
