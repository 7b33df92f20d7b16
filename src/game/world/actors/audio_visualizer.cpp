/*
 * Drives a ring of bars from a table of heights. Init gathers the bars and loads the table;
 * OnFrame then hands consecutive heights to the bars, going on where the last frame stopped, so
 * the ring runs through the table. SetPlaying jumps to a new random place when the state changes
 * and flattens the ring on stopping. totalIndex stays 0 until a valid table is read, and OnFrame
 * tests it before any index is wrapped.
 */
#include "game/world/actors/audio_visualizer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset.h"
#include "engine/ui/slider.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/world/actors/actor.h"

namespace game {
namespace {

// The resting height of a bar, and also the floor under heights that follow an actor's voice.
constexpr float kFlat = 1.2f;
constexpr engine::Color kAimedTint{0.18039216f, 0.7764706f, 0.3019608f, 1};

// Builds the value from the highest byte down, so the host's byte order does not matter: 01 02 00
// 00 gives 513. T must be four bytes wide, as bit_cast requires.
template <class T>
T ReadLittle(const std::uint8_t* bytes) {
  std::uint32_t raw = 0;
  for (int i = 3; i >= 0; --i) raw = raw << 8 | bytes[i];
  return std::bit_cast<T>(raw);
}

}  // namespace

void AudioVisualizer::Describe(engine::Type<AudioVisualizer>& type) {
  type.Field("EffectParent", &AudioVisualizer::EffectParent)
      .Field("ParentTransform", &AudioVisualizer::ParentTransform)
      .Field("NumOfWaveSprite", &AudioVisualizer::NumOfWaveSprite)
      .Field("Radius", &AudioVisualizer::Radius)
      .Field("ShowFromFileData", &AudioVisualizer::ShowFromFileData)
      .Field("WaveSpriteTemplate", &AudioVisualizer::WaveSpriteTemplate)
      .Field("waveData", &AudioVisualizer::waveData)
      .Field("heightMultiplier", &AudioVisualizer::heightMultiplier)
      .Field("numberOfSamples", &AudioVisualizer::numberOfSamples)
      .Field("fftWindow", &AudioVisualizer::fftWindow)
      .Field("lerpTime", &AudioVisualizer::lerpTime)
      .Field("sensitivitySlider", &AudioVisualizer::sensitivitySlider)
      .Method("SetAimed", &AudioVisualizer::SetAimed)
      .Method("GenerateWaveSprites", &AudioVisualizer::GenerateWaveSprites)
      .Method("Save", &AudioVisualizer::Save)
      .Method("SensitivityValueChangedHandler", &AudioVisualizer::SensitivityValueChangedHandler)
      .Method("SetPlaying", &AudioVisualizer::SetPlaying);
}

void AudioVisualizer::OnStart() {
  if (!Inited) Init();
}

void AudioVisualizer::OnEnable() {
  // A totalIndex of 0 means no table was loaded, so enabling the ring again tries once more.
  if (!Inited || totalIndex == 0) Init();
}

void AudioVisualizer::Init() {
  audioSpectrumObjects.clear();
  if (EffectParent && ParentTransform) {
    const auto& bars = ParentTransform->Children();
    // The last two children are not taken as bars: 32 children give 30. The test keeps the
    // unsigned subtraction from wrapping round when there are fewer than two.
    const std::size_t count = bars.size() > 2 ? bars.size() - 2 : 0;
    for (std::size_t i = 0; i < count; ++i) audioSpectrumObjects.emplace_back(bars[i]);
  }
  ReadEffectByteData();
  SetAimed(false);
  Inited = true;
}

void AudioVisualizer::ReadEffectByteData() {
  if (const auto* table = engine::Resources().Load<engine::TextAsset>(kWaveTable)) readByte(table->text);
}

void AudioVisualizer::readByte(std::string_view bytes) {
  WaveData.clear();
  totalIndex = 0;
  if (bytes.size() < 4) return;
  const auto* raw = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto count = ReadLittle<std::int32_t>(raw);
  // Dividing the byte count avoids the overflow that multiplying count could cause. With 12 bytes,
  // (12 - 4) / 4 = 2, so a count of 2 passes and 3 is refused.
  if (count < 2 || (bytes.size() - 4) / 4 < static_cast<std::size_t>(count)) return;
  WaveData.assign(raw + 4, raw + 4 + static_cast<std::size_t>(count) * 4);
  totalIndex = count;
  // For a short table max keeps the upper bound above the lower: 2 heights give 2 / 2 = 1, raised
  // to 2.
  currentIndex = engine::RandomInt(1, std::max(2, totalIndex / 2));
  ShowFromFileData = true;
}

float AudioVisualizer::Value(int i) const {
  if (i < 0 || i >= totalIndex) return 0;
  return ReadLittle<float>(WaveData.data() + static_cast<std::size_t>(i) * 4);
}

void AudioVisualizer::GenerateWaveSprites() {
  if (!WaveSpriteTemplate || !ParentTransform || NumOfWaveSprite <= 0) return;
  // Whole degrees: 30 sprites stand 12 apart, while 7 stand 51 apart and leave 54 before the
  // first.
  const int step = 360 / NumOfWaveSprite;
  for (int i = 0; i < NumOfWaveSprite; ++i) {
    const float degrees = static_cast<float>(i * step);
    const float radians = degrees * engine::kPi / 180;
    engine::LogInfo("angle{0} {1}", radians, degrees);
    engine::SceneObject* bar = engine::Instantiate(WaveSpriteTemplate.Get(), ParentTransform.Get());
    if (!bar) continue;
    bar->SetLocalPosition({Radius * std::cos(radians), 0, Radius * std::sin(radians)});
    // Turns the bar's z axis outward, away from the middle of the circle.
    bar->SetLocalEuler({0, 90 - degrees, 0});
  }
}

// Uses the layout that readByte takes. The source is waveData, the floats kept as a field, not
// WaveData, the raw bytes of the loaded table.
bool AudioVisualizer::Save() const {
  std::string bytes(4 + waveData.size() * 4, '\0');
  const auto count = static_cast<std::int32_t>(waveData.size());
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(std::bit_cast<std::uint32_t>(count) >> (8 * i));
  for (std::size_t k = 0; k < waveData.size(); ++k) {
    const auto raw = std::bit_cast<std::uint32_t>(waveData[k]);
    for (int i = 0; i < 4; ++i) bytes[4 + k * 4 + i] = static_cast<char>(raw >> (8 * i));
  }
  return engine::ReplaceFile(engine::StreamingAssetsPath() + "/2.bytes", bytes);
}

void AudioVisualizer::SetAimed(bool flag) {
  Aimed = flag;
  for (const auto& bar : audioSpectrumObjects) {
    if (auto* sprite = bar ? bar->Get<engine::SpriteRenderer>() : nullptr)
      sprite->color = flag ? kAimedTint : engine::kWhite;
  }
}

void AudioVisualizer::SetPlaying(bool bFlag) {
  // Repeating the current state keeps the place in the table.
  if (bFlag != IsPlaying && totalIndex > 0) currentIndex = engine::RandomInt(1, std::max(2, totalIndex / 2));
  IsPlaying = bFlag;
  if (!bFlag) Flatten();
}

void AudioVisualizer::Flatten() {
  for (const auto& bar : audioSpectrumObjects) {
    if (!bar) continue;
    engine::Vec3 scale = bar->LocalScale();
    scale.y = kFlat;
    bar->SetLocalScale(scale);
  }
}

// Wraps past the end and skips value 0: with 100 heights, 100 becomes 1 and 250 becomes 50.
// Callers must make sure that totalIndex is above 0, or the remainder divides by zero.
int AudioVisualizer::InRange(int index) const {
  if (index >= totalIndex) index %= totalIndex;
  return index <= 0 ? 1 : index;
}

void AudioVisualizer::OnFrame() {
  const GlobalManager* global = GlobalManager::GetInstance();
  const bool always = global && global->ShowAudioEffectAlways;
  const bool playing_level = LevelIsPlaying();
  if (!(playing_level || always) || !ShowFromFileData || totalIndex <= 0) return;
  if (!IsPlaying) return Flatten();
  const Actor* actor = object().Parent() ? object().Parent()->GetAbove<Actor>() : nullptr;
  currentIndex = InRange(currentIndex);
  for (const auto& bar : audioSpectrumObjects) {
    currentIndex = InRange(currentIndex);
    // The index moves on even for a bar that is gone, so the others keep their usual share of the
    // table.
    float height = Value(currentIndex++);
    if (always) {
      height *= 0.8f;
    } else if (actor) {
      // Loudness sets the ceiling: -48 dB leaves 1.2, -24 dB allows 16.2 and 0 dB allows 31.2.
      // fSpectrum must not fall below -48, since clamp needs a ceiling no lower than its floor.
      height = std::clamp(height, kFlat, (actor->fSpectrum + 48) / 48 * 30 + kFlat);
    }
    if (!bar) continue;
    engine::Vec3 scale = bar->LocalScale();
    scale.y = height;
    bar->SetLocalScale(scale);
  }
}

}  // namespace game
