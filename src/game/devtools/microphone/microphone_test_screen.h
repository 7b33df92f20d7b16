#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

/// The microphone test: record a few seconds, play them back, and put them into the story's timeline.
class Test final : public engine::Component {
 public:
  static void Describe(engine::Type<Test>& type);
  void OnStart() override;
  void OnFrame() override;

  void StartRecord();
  void PlayRecord();
  void FindUGCAsset();

  engine::Ref<engine::Slider> RecordProgress;
  engine::Ref<engine::Slider> PlayProgress;
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::SceneObject> RecordingPanel;
  engine::Ref<engine::SceneObject> GameUI;
  float currentTime = 0;
  float totalTime = 3;
  bool IsPlaying = false;

 private:
  bool Recording() const;
  void ShowTime();
};

}  // namespace game
