#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/pcm.h"

// Names are kept as their SoundHash, with 0 for none. docs/sound.md describes the file.
namespace engine {

struct BankSound {
  struct Take {
    LazyPcm pcm;
    std::uint32_t switch_state = 0;
  };

  std::uint32_t id = 0;
  std::uint32_t bank = 0;
  std::uint32_t bus = 0;
  std::uint32_t switch_group = 0;
  /// At least one.
  std::vector<Take> takes;
  float gain = 1;
  float pace = 0;
  int limit = 0;
  bool spatial = true;
  bool loop = false;
};

struct SoundAction {
  enum class Kind { Play, Stop, StopAll, Pause, Resume, Mute, Unmute };

  Kind kind = Kind::Play;
  std::uint32_t sound = 0;
  std::uint32_t bus = 0;
  float fade = 0;
  bool global = false;
};

std::string BankPath(std::string_view name);

/// The loaded banks. Where two define one name, the one loaded last holds.
class BankShelf {
 public:
  bool Load(std::string_view name);
  bool Unload(std::string_view name);

  const std::vector<SoundAction>* FindEvent(std::uint32_t id) const;
  const BankSound* FindSound(std::uint32_t id) const;

 private:
  struct Bank {
    std::uint32_t id = 0;
    std::unordered_map<std::uint32_t, BankSound> sounds;
    std::unordered_map<std::uint32_t, std::vector<SoundAction>> events;
  };

  static std::optional<Bank> Read(std::string_view name);

  /// The latest first.
  std::vector<Bank> banks_;
};

}  // namespace engine
