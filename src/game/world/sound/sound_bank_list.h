#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sound-bank catalogue in memory. Each record stands for the element one level above the one it is named after.
namespace game {

struct SBK_SoundBankEvent {
  std::uint32_t ID = 0;
  /// "Infinite" or empty.
  std::string DurationType;
  float DurationMin = 0;
  float DurationMax = 0;
  std::string Name;
};

/// An "IncludedEvents" element.
struct SBK_SoundBankEventLst {
  std::vector<SBK_SoundBankEvent> LstSoundBankEvent;
};

/// A "SoundBank" element.
struct SBK_IncludedEvents {
  std::vector<SBK_SoundBankEventLst> LstSoundBankEvents;
};

/// A "SoundBanks" element.
struct SBK_SoundBank {
  std::vector<SBK_IncludedEvents> LstIncludedEvents;
};

struct SBK_SoundBankList {
  std::vector<SBK_SoundBank> LstSoundBank;
};

}  // namespace game
