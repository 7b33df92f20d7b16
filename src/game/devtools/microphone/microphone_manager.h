#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace game {

/// Records a few seconds from the default microphone, keeps them as a WAV file and plays them back.
class MicrophoneManager final : public engine::Component {
 public:
  static constexpr int HEADER_SIZE = 44;
  static constexpr int RECORD_RATE = 44100;
  /// How long a start waits for the device's first samples before it gives up.
  static constexpr double kStartWait = 1;

  static void Describe(engine::Type<MicrophoneManager>& type);
  void OnWake() override;
  static MicrophoneManager* GetInstance();
  static std::vector<std::string>& micArray();

  void StartRecord();
  void StopRecord();
  bool IsRecording() const;
  /// Writes the clip under "recordings" and returns the path; empty when there is no clip or the write failed.
  std::string SaveWav(const engine::AudioClip* clip);
  /// The WAV bytes of the last recording; nothing without one.
  std::optional<std::string> WavBytes() const;
  void PlayRecord();
  static void PlayRecord(const engine::AudioClip* clip, engine::Vec3 position = engine::Vec3(0));
  /// Null for a missing file, or one that is short or not 16-bit PCM.
  static std::shared_ptr<engine::AudioClip> Read(const std::string& path);
  static std::shared_ptr<engine::AudioClip> ReadBytes(std::string_view bytes);
  /// {"time": ..., "audioclip": the WAV as UTF-16 text}. Every 16-bit unit is escaped, so that none is lost.
  std::string SaveAudioClip() const;
  /// The clip of such a text; null when it holds none.
  static std::shared_ptr<engine::AudioClip> ReadAudioClip(std::string_view json);

  std::shared_ptr<engine::AudioClip> audioClip;
  engine::Ref<engine::AudioClip> audioClipOrg;
  std::string beginTime;
  int RECORD_TIME = 3;
};

/// "yyMMdd-HHmmss-fff" of the present moment, in local time.
std::string RecordingTimeStamp();

}  // namespace game
