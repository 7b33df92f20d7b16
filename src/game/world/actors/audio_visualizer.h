#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace game {

/// The sound ring of an actor: bars that rise and fall with the voice, read from a table of heights.
class AudioVisualizer final : public engine::Component {
 public:
  static constexpr std::string_view kWaveTable = "Data/EffectWave";

  static void Describe(engine::Type<AudioVisualizer>& type);

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void Init();
  void SetAimed(bool flag);
  bool IsAimed() const { return Aimed; }
  void SetPlaying(bool bFlag);
  void ReadEffectByteData();
  void ReadWaveData() { ReadEffectByteData(); }
  /// A little-endian int32 count, then that many float32 heights. Fewer than 2 heights, or fewer bytes than the count
  /// needs, leave the ring without a table.
  void readByte(std::string_view bytes);
  /// The height of table value i; 0 before the table has been read.
  float Value(int i) const;

  // Tools for laying out a ring by hand.
  /// NumOfWaveSprite copies of the bar template on a circle of Radius round ParentTransform.
  void GenerateWaveSprites();
  /// Writes waveData as a table, to "2.bytes" in the streaming assets.
  bool Save() const;
  /// Bound to `sensitivitySlider`'s changes.
  void SensitivityValueChangedHandler(float value) { heightMultiplier = value; }

  /// The taper of a spectrum analysis, kept with the ring's tuning values.
  enum class FftWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

  engine::Ref<engine::SceneObject> EffectParent;
  std::vector<engine::Ref<engine::SceneObject>> audioSpectrumObjects;
  float heightMultiplier = 1;
  int numberOfSamples = 1024;
  FftWindow fftWindow = FftWindow::Rectangular;
  float lerpTime = 1;
  engine::Ref<engine::Slider> sensitivitySlider;
  engine::Ref<engine::SceneObject> WaveSpriteTemplate;
  int NumOfWaveSprite = 30;
  float Radius = 8;
  engine::Ref<engine::SceneObject> ParentTransform;
  std::vector<float> waveData;
  bool ShowFromFileData = true;
  std::vector<std::uint8_t> WaveData;
  int currentIndex = 0;
  int totalIndex = 0;
  bool IsPlaying = false;
  bool Inited = false;

 private:
  void Flatten();
  int InRange(int index) const;

  bool Aimed = false;
};

}  // namespace game
