#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace game {

enum KeyWordUnlockType { KeyWordUnlockType_Level = 0, KeyWordUnlockType_Item = 1, KeyWordUnlockType_Subtitle = 2 };

/// A word that the exploration unlocks; its id is 1 or more.
struct KeyWord {
  static void Describe(engine::Type<KeyWord>& type);

  void UnLock() {
    UnLocked = true;
    Triggered = false;
  }
  bool IsUnlocked() const { return UnLocked; }
  bool CanTriggered() const { return UnLocked && !Triggered; }
  bool HasTriggered() const { return UnLocked && Triggered; }
  void Trgggered() { Triggered = true; }

  int m_ID = 0;
  std::string m_Word;
  KeyWordUnlockType UnlockType = KeyWordUnlockType_Level;
  /// Its keyword point shows only once the word has flown back from the radar.
  bool NeedFloat = true;
  /// The level number (index + 1) whose fully correct finish unlocks a level keyword.
  int ConditionParam = 0;
  /// The item or subtitle name that unlocks an item or subtitle keyword.
  std::string CoditionStrParam;
  bool UnLocked = false;
  bool Triggered = false;
};

/// One keyword that a piece or item waits for.
struct KeyWordUnLockData {
  static void Describe(engine::Type<KeyWordUnLockData>& type);

  int id = 0;
  bool unlocked = false;
};

/// Marks the first entry for the keyword and unlocks once all are marked; an empty list unlocks at once.
bool RefreshUnlockList(std::vector<KeyWordUnLockData>& entries, bool& is_unlocked, int keyword);

/// A memory that unlocks with its keywords. An audio piece's name is the timeline that its panel plays.
struct MemoryPiece {
  static void Describe(engine::Type<MemoryPiece>& type);
  void RefreshUnLockStatus(int nKeyWordID) { RefreshUnlockList(m_UnlockData, m_IsUnlocked, nKeyWordID); }

  std::string m_Name;
  bool m_IsUnlocked = false;
  std::vector<KeyWordUnLockData> m_UnlockData;
};
struct AudioMemoryPiece : MemoryPiece {};
struct LevelMemoryPiece : MemoryPiece {};

/// What an interact object in the exploration waits for.
struct InteractItem {
  static void Describe(engine::Type<InteractItem>& type);
  void RefreshUnLockStatus(int nKeyWordID) { RefreshUnlockList(m_UnlockData, m_IsUnlocked, nKeyWordID); }

  int m_ID = 0;
  std::string m_Name;
  bool m_IsUnlocked = false;
  std::vector<KeyWordUnLockData> m_UnlockData;
};

// The data assets. Their records hold the unlock state for the run.

class KeyWordData final : public engine::Asset {
 public:
  static void Describe(engine::Type<KeyWordData>& type);
  std::vector<KeyWord> KeyWordDataList;
};

class LevelMemoryPieceData final : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelMemoryPieceData>& type);
  /// A level was finished with every answer right; the radar plays its voice.
  bool NeedPlayAudio = false;
  std::vector<LevelMemoryPiece> LevelMemoryPieceDataList;
};

class AudioMemoryPieceData final : public engine::Asset {
 public:
  static void Describe(engine::Type<AudioMemoryPieceData>& type);
  std::vector<AudioMemoryPiece> AudioMemoryPieceDataList;
};

class InteractItemData final : public engine::Asset {
 public:
  static void Describe(engine::Type<InteractItemData>& type);
  std::vector<InteractItem> ItemList;
};

}  // namespace game
