/*
 * Records from the microphone into a clip held in memory, and converts that clip to and from WAV
 * files and JSON text. StartRecord fills audioClip, StopRecord ends the capture and writes the
 * file, and playback and the exports work from the same audioClip. Nothing here stops a recording
 * by itself when its time is up, so a caller has to call StopRecord to get a file. Both ways of
 * reading end in ReadBytes, which turns WAV bytes into a new clip and leaves audioClip alone.
 */
#include "game/devtools/microphone/microphone_manager.h"

#include <fmt/chrono.h>

#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/framework/global_manager.h"

namespace game {

namespace {

// Asks for the devices afresh each time, since micArray holds only the list taken on waking and a
// microphone can be plugged in or removed later.
bool HasDevice() { return !engine::Microphone::Get().Devices().empty(); }

}  // namespace

std::string RecordingTimeStamp() {
  const auto now = std::chrono::system_clock::now();
  // Keeps only the part below a second, padded to three digits below: 42 ms becomes "042". The
  // fixed width keeps the stamps of one century in time order when sorted as text.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:%y%m%d-%H%M%S}-{:03}", local, millis);
}

void MicrophoneManager::Describe(engine::Type<MicrophoneManager>& type) {
  type.Field("audioClipOrg", &MicrophoneManager::audioClipOrg)
      .Field("RECORD_TIME", &MicrophoneManager::RECORD_TIME)
      .Method("StartRecord", &MicrophoneManager::StartRecord)
      .Method("StopRecord", &MicrophoneManager::StopRecord)
      .Method(
          "PlayRecord", +[](MicrophoneManager& manager) { manager.PlayRecord(); });
}

void MicrophoneManager::OnWake() {
  // The instance that wakes last is the one GetInstance returns.
  engine::Published<MicrophoneManager>() = this;
  micArray() = engine::Microphone::Get().Devices();
}

MicrophoneManager* MicrophoneManager::GetInstance() { return engine::Published<MicrophoneManager>().Get(); }

std::vector<std::string>& MicrophoneManager::micArray() {
  struct Names {
    std::vector<std::string> names;
  };
  return engine::RunWide<Names>().names;
}

void MicrophoneManager::StartRecord() {
  engine::Microphone& microphone = engine::Microphone::Get();
  if (!HasDevice()) {
    engine::LogInfo("No Record Device!");
    return;
  }
  // Ends a capture that is still running, so a new start replaces it without saving it.
  microphone.End();
  beginTime = RecordingTimeStamp();
  std::shared_ptr<engine::AudioClip> clip = microphone.Start(RECORD_TIME, RECORD_RATE);
  // A device can be listed and still deliver nothing, so the start counts only once sound arrives
  // within kStartWait.
  if (!clip || !microphone.WaitForSound(kStartWait)) {
    microphone.End();
    engine::LogInfo("No Record Device!");
    return;
  }
  // The clip is taken over only after a successful start, so a failed one keeps the previous
  // recording.
  audioClip = std::move(clip);
  engine::LogInfo("StartRecord");
}

bool MicrophoneManager::IsRecording() const { return engine::Microphone::Get().IsRecording(); }

void MicrophoneManager::StopRecord() {
  engine::Microphone& microphone = engine::Microphone::Get();
  if (!HasDevice()) {
    engine::LogInfo("No Record Device!");
    return;
  }
  // A second stop ends here, so one recording is not written to two files.
  if (!microphone.IsRecording()) return;
  microphone.End();
  engine::LogInfo("StopRecord file:{}", SaveWav(audioClip.get()));
}

std::string MicrophoneManager::SaveWav(const engine::AudioClip* clip) {
  if (!clip) {
    engine::LogInfo("clip is null,can't be saved");
    return {};
  }
  const std::string folder = GlobalManager::GetPersistentDataPath() + "/recordings";
  if (!engine::CreateFolders(folder)) {
    engine::LogError("cannot create {}", folder);
    return {};
  }
  // The name carries the moment of saving, while beginTime holds the moment the recording started.
  const std::string path = fmt::format("{}/{}.{}", folder, RecordingTimeStamp(), "wav");
  return engine::ReplaceFile(path, clip->ToWav()) ? path : std::string();
}

std::optional<std::string> MicrophoneManager::WavBytes() const {
  if (!audioClip) return std::nullopt;
  return audioClip->ToWav();
}

void MicrophoneManager::PlayRecord() {
  if (!audioClip) {
    engine::LogInfo("audioClip is null");
    return;
  }
  PlayRecord(audioClip.get());
  engine::LogInfo("PlayRecord");
}

void MicrophoneManager::PlayRecord(const engine::AudioClip* clip, engine::Vec3 position) {
  if (clip) engine::AudioSource::PlayAt(clip, position);
}

std::shared_ptr<engine::AudioClip> MicrophoneManager::Read(const std::string& path) {
  const std::optional<std::string> bytes = engine::ReadPlayerFile(path);
  return bytes ? ReadBytes(*bytes) : nullptr;
}

std::shared_ptr<engine::AudioClip> MicrophoneManager::ReadBytes(std::string_view bytes) {
  // A canonical PCM WAV header takes 44 bytes, so anything shorter cannot hold one and is refused
  // before parsing.
  if (bytes.size() < static_cast<std::size_t>(HEADER_SIZE)) return nullptr;
  return engine::AudioClip::FromWav(bytes, "wav");
}

std::string MicrophoneManager::SaveAudioClip() const {
  const std::string bytes = WavBytes().value_or(std::string());
  std::string text = fmt::format(R"({{"time":"{}","audioclip":")", beginTime);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended and spilling
    // into the high half.
    const unsigned low = static_cast<unsigned char>(bytes[at]);
    // An odd last byte is paired with zero, so reading the text back gives one byte more.
    const unsigned high = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
    text += fmt::format("\\u{:04x}", low | high << 8);
  }
  return text + "\"}";
}

std::shared_ptr<engine::AudioClip> MicrophoneManager::ReadAudioClip(std::string_view json) {
  constexpr std::string_view kKey = R"("audioclip":")";
  const std::size_t start = json.find(kKey);
  if (start == json.npos) return nullptr;
  std::string bytes;
  for (std::size_t at = start + kKey.size(); at + 6 <= json.size() && json.substr(at, 2) == "\\u"; at += 6) {
    unsigned unit = 0;
    for (const char digit : json.substr(at + 2, 4)) {
      const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                        : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                       : -1;
      if (value < 0) return nullptr;
      unit = unit << 4 | static_cast<unsigned>(value);
    }
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
  }
  return ReadBytes(bytes);
}

}  // namespace game
