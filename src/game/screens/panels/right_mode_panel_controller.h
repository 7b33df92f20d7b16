#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// The right-hand panel that tells whether the player is on the map or at the report.
class RightModePanelController final : public engine::Component {
 public:
  static void Describe(engine::Type<RightModePanelController>& type);

  void OnStart() override;
  void OnFrame() override { SetGuideMode(GuideMode); }

  void UpdateMode();
  void SetMode(engine::SceneObject* on, engine::SceneObject* off);
  void SetGuideMode(bool guide_mode);
  void ShowGuideText(const std::string& text);
  void HideGuideText();

  std::vector<engine::Ref<engine::SceneObject>> QuestionLabelList;

 private:
  void ShowLabels(bool show);

  engine::Ref<engine::SceneObject> ReportBtnGo, MapBtnGo, ControllerTipGo, GuideTextGo;
  engine::Ref<engine::Image> BGImage;
  bool GuideMode = false;
};

}  // namespace game
