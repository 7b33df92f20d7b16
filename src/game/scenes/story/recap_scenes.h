#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace game {

/// The recap of the story so far: one line after another over music, each moved on by the pad's first button.
class PreviouslyOnStoryController final : public engine::Component {
 public:
  static void Describe(engine::Type<PreviouslyOnStoryController>& type);
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void ShowText();
  void SetText(const std::string& text);
  void SetSwitch(int index);
  void PlayBGM();
  void StopBGM();
  engine::Routine FadeInText();
  engine::Routine FadeOutText();
  engine::Routine LoadNextScene();

  std::vector<std::string> SubtitleList;
  float FadeInTime = 1;
  float FadeOutTime = 1;
  engine::SoundId BGM;
  engine::SoundId BGMStop;
  std::string SwitchGroupName;
  std::vector<std::string> SwitchNameList;
  engine::Ref<engine::SceneObject> SubtitleGo;
  engine::Ref<engine::SceneObject> PushFlagGo;
  int CurrentSubtitleIndex = 0;
  bool IsShowingText = false;
  bool IsFadingIn = false;
  bool IsFadingOut = false;
};

/// A card whose lines appear by themselves, then an explosion, then the next part of the story.
class TextCardStart final : public engine::Component {
 public:
  static void Describe(engine::Type<TextCardStart>& type);
  void OnStart() override;

  void ShowStory() {}
  void ShowText();
  void Boom();
  void BoomIn();
  void ToNextScene();
  void OnSkip();

  std::vector<engine::Ref<engine::SceneObject>> TextList;
  int CurrentIndex = 0;
  engine::Ref<engine::SceneObject> NormalMap;
};

/// A title card that waits for a click or a key, fades out and loads the next scene.
class Level03Prev final : public engine::Component {
 public:
  static void Describe(engine::Type<Level03Prev>& type);
  void OnFrame() override;
  engine::Routine FadeOutText();

  engine::Ref<engine::SceneObject> TextGo;
  engine::Ref<engine::SceneObject> TitleGo;
  int WaitTime = 0;
  int FadeOutTime = 1;
  bool FadeOut = false;
};

}  // namespace game
