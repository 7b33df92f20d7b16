#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class RangeControl;
class Texture;
}  // namespace engine

namespace game {

class UIMainMenuOption;

/// Swaps a picture as the pointer enters and leaves it.
class UIMainMenuAudioComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuAudioComponent>& type);
  void HoverEnter();
  void HoverExit();

  engine::Ref<engine::Texture> ExitSprite;
  engine::Ref<engine::Texture> EnterSprite;
  engine::Ref<engine::Image> ImgInstance;
};

/// The master-volume slider of the options screen. It changes the volume live; the options screen stores it.
class UIMainMenuAudioScroll final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuAudioScroll>& type);
  void OnStart() override;
  void OnEnable() override;

  float GetCurrentRate() const { return m_fCurrentRate; }
  void ApplyVolumnValue(float rate);
  float GetCurrentVolumn() const { return m_fCurrentRate * SoundDBInterval; }
  /// The "Volume" parameter for a rate: whole steps, cut toward zero.
  static int VolumeFor(float interval, float rate) { return static_cast<int>(interval * rate); }
  engine::RangeControl* Bar() const { return m_scrollBar.Get(); }

  float SoundDBInterval = 60;
  engine::Ref<UIMainMenuOption> MainMenuOption;

 private:
  void OnBarMoved(float value);
  float SavedRate() const;

  engine::Ref<engine::RangeControl> m_scrollBar;
  float m_fCurrentRate = 0;
  bool m_bStarted = false;
};

}  // namespace game
