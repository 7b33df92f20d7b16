#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace game {

/// How every scene change begins.
class Initiate {
 public:
  static constexpr float kUsualDamp = 2;

  static void Fade(std::string scene, engine::Color col = engine::kBlack, float damp = kUsualDamp);
  static void Fade(int secenIndex, engine::Color col = engine::kBlack, float damp = kUsualDamp);
  static bool IsFading();
};

/// Covers the screen, loads a scene, uncovers it and destroys itself.
class Fader final : public engine::Component {
 public:
  bool start = false;
  float fadeDamp = 0;
  std::string fadeScene;
  /// -1 means by name.
  int fadeSceneIndex = -1;
  engine::Color fadeColor;
  float alpha = 0;
  bool isFadeIn = false;
  bool finishFadeIn = false;
  bool finishFadeOut = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOverlay() override;

  void LoadTarget();
  void OnSceneLoaded(const std::string&, engine::LoadMode) { isFadeIn = true; }
  void _loadLevelScene(const std::string& scene);
  static engine::Routine LoadYourAsyncScene(std::string scene);
};

}  // namespace game
