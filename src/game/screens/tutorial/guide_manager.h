#pragma once

#include <string>
#include <vector>

#include "game/framework/mono_singleton.h"

namespace game {

/// The first-play guide: shows each numbered guide once a run, with the story paused, and hides it after a while.
class GuideManager final : public MonoSingleton<GuideManager> {
 public:
  static void Describe(engine::Type<GuideManager>& type);

  void OnFrame() override;

  /// A negative index is ignored.
  void Trigger(int index);
  void ShowGuid(int index);
  void HideGuide();
  void ExecGuide(int guideIndex, float time);
  /// In an "intro" scene, on its first and on its second visit of the run.
  bool IsInGuide1Situation() const;
  bool IsInGuide4Situation() const;
  static engine::Routine DelayToInvokeDo(engine::Callback<> action, float delaySeconds);

  int CurrentGuideIndex = -1;
  bool IsInGuide = false;
  std::vector<engine::Ref<engine::SceneObject>> GuideGoList;
  engine::Ref<engine::SceneObject> GuideHideAnim, GuideShowAnim, AnimationRGo, StopRGo;
  float GuideHideTime = 7;
};

/// The panel that holds the guide's text.
class GuidePanelController final : public engine::Component {
 public:
  static void Describe(engine::Type<GuidePanelController>& type);

  void OnStart() override;
  void ShowGuideText(const std::string& text);
  void HideGuideText();

  bool GuideMode = false;
  engine::Ref<engine::SceneObject> GuideTextGo;
};

}  // namespace game
