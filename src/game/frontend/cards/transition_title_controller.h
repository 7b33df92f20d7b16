#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

/// The card between two levels: the coming level's title and text, faded out before its scene.
class TransitionTitleController final : public engine::Component {
 public:
  static void Describe(engine::Type<TransitionTitleController>& type);
  void OnStart() override;
  engine::Routine StartTransition();

  std::vector<std::string> TitleList;
  std::vector<std::string> ContentList;
  float TransitionTime = 2;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> ContentText;
};

/// A notice shown for a while before the scene that follows it.
class TimedNotice : public engine::Component {
 public:
  void OnStart() override { m_bStartToTickTime = true; }
  void OnFrame() override;

  float TimeForTransitionToNextScene = 3;
  float m_fCurrentTime = 0;
  bool m_bStartToTickTime = false;

 protected:
  virtual const char* NextScene() const = 0;
};

/// The health notice before the platform choice.
class AntiEnthrallment final : public TimedNotice {
 public:
  static void Describe(engine::Type<AntiEnthrallment>& type);

 protected:
  const char* NextScene() const override { return "LoginPlatformChoose"; }
};

/// The platform notice before the start-up settings.
class LoginPlatformChooseComponent final : public TimedNotice {
 public:
  static void Describe(engine::Type<LoginPlatformChooseComponent>& type);

 protected:
  const char* NextScene() const override { return "BeforeGameSetting"; }
};

/// Kept for the login video's scene, which needs no behaviour.
class LoginVideoComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<LoginVideoComponent>&) {}
};

}  // namespace game
