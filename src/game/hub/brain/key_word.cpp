/*
 * Registers the fields of the keyword records and of the data assets that hold them, and carries
 * the one unlock rule that memory pieces and interact items share. Both kinds pass their own
 * m_UnlockData and m_IsUnlocked to RefreshUnlockList, so a change to the rule there reaches both.
 */
#include "game/hub/brain/key_word.h"

#include <algorithm>

namespace game {

void KeyWord::Describe(engine::Type<KeyWord>& type) {
  type.Field("m_ID", &KeyWord::m_ID)
      .Field("m_Word", &KeyWord::m_Word)
      .Field("UnlockType", &KeyWord::UnlockType)
      .Field("NeedFloat", &KeyWord::NeedFloat)
      .Field("ConditionParam", &KeyWord::ConditionParam)
      .Field("CoditionStrParam", &KeyWord::CoditionStrParam)
      .Field("UnLocked", &KeyWord::UnLocked)
      .Field("Triggered", &KeyWord::Triggered);
}

void KeyWordUnLockData::Describe(engine::Type<KeyWordUnLockData>& type) {
  type.Field("id", &KeyWordUnLockData::id).Field("unlocked", &KeyWordUnLockData::unlocked);
}

// With entries 3 and 5, keyword 3 marks its entry and the result is false; keyword 5 then marks
// the other, sets is_unlocked and gives true. From then on the early return leaves the entries
// alone, so nothing here locks a list again.
bool RefreshUnlockList(std::vector<KeyWordUnLockData>& entries, bool& is_unlocked, int keyword) {
  if (is_unlocked) return true;
  const auto first = std::ranges::find(entries, keyword, &KeyWordUnLockData::id);
  if (first != entries.end()) first->unlocked = true;
  // Checked even when the keyword is not in the list, so entries that were all marked beforehand
  // unlock with whichever keyword comes next.
  is_unlocked = std::ranges::all_of(entries, &KeyWordUnLockData::unlocked);
  return is_unlocked;
}

// AudioMemoryPiece and LevelMemoryPiece add no fields and inherit this function.
void MemoryPiece::Describe(engine::Type<MemoryPiece>& type) {
  type.Field("m_Name", &MemoryPiece::m_Name)
      .Field("m_IsUnlocked", &MemoryPiece::m_IsUnlocked)
      .Field("m_UnlockData", &MemoryPiece::m_UnlockData);
}

void InteractItem::Describe(engine::Type<InteractItem>& type) {
  type.Field("m_ID", &InteractItem::m_ID)
      .Field("m_Name", &InteractItem::m_Name)
      .Field("m_IsUnlocked", &InteractItem::m_IsUnlocked)
      .Field("m_UnlockData", &InteractItem::m_UnlockData);
}

void KeyWordData::Describe(engine::Type<KeyWordData>& type) {
  type.Field("KeyWordDataList", &KeyWordData::KeyWordDataList);
}

void LevelMemoryPieceData::Describe(engine::Type<LevelMemoryPieceData>& type) {
  type.Field("NeedPlayAudio", &LevelMemoryPieceData::NeedPlayAudio)
      .Field("LevelMemoryPieceDataList", &LevelMemoryPieceData::LevelMemoryPieceDataList);
}

void AudioMemoryPieceData::Describe(engine::Type<AudioMemoryPieceData>& type) {
  type.Field("AudioMemoryPieceDataList", &AudioMemoryPieceData::AudioMemoryPieceDataList);
}

void InteractItemData::Describe(engine::Type<InteractItemData>& type) {
  type.Field("ItemList", &InteractItemData::ItemList);
}

}  // namespace game
