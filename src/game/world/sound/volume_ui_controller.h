#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

/// The speaker icon of a level screen: a click opens the volume slider, whose value is heard and saved.
class VolumeUIController final : public engine::Component, public engine::HoverHandler, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<VolumeUIController>& type);

  void OnStart() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  void OnVolumeChanged();
  /// Hears the rate and saves it.
  void ApplyVolumnValue(float fRate);
  /// Hears the rate: 0 also silences the music.
  void _setRTPCValue(float fRate);
  /// Hears the saved volume again.
  void RefreshVolumeValue();
  void RefreshVolumShowUIValue();
  float GetCurrentRate() const { return m_fCurrentRate; }
  void OnVolumSliderExit(const engine::PointerEvent& event);

  engine::Ref<engine::Slider> volumePb;
  /// The value of "Volume" at full volume.
  float SoundDBInterval = 60;
  engine::Ref<engine::Texture> MuteSprite, OriginSprite;
  engine::Ref<engine::Image> selfImage;
  float m_fCurrentRate = 0;

 private:
  void ShowIconFor(float rate);
};

}  // namespace game
