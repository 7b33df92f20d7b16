#pragma once

#include <string>
#include <vector>

#include "game/framework/mono_singleton.h"
#include "game/hub/brain/key_word.h"

namespace game {

class AudioMemoryPieceUIController;
class AudioTimelinePanel;
class GameEvent;
class KeyWordsUIController;
class LevelMemoryPieceUIController;
class LevelTimelinePanel;

/// The keywords, memory pieces and interact items of the exploration, unlocked for the rest of the run. A scene of the
/// exploration holds one; it then lives on through later scenes, where the level results still reach it.
class KeyWordsSystem final : public MonoSingleton<KeyWordsSystem> {
 public:
  static void Describe(engine::Type<KeyWordsSystem>& type);

  // The records of the data assets themselves, which hold the unlock state; empty before Init.
  std::vector<KeyWord>& KeyWordList();
  std::vector<AudioMemoryPiece>& AudioMemoryPieceList();
  std::vector<LevelMemoryPiece>& LevelMemoryPieceList();
  std::vector<InteractItem>& InteractItemList();

  KeyWord* GetKeyWordByID(int nID);
  bool IsKeyWordUnLocked(int nID);
  bool IsKeyWordUnLocked(const std::string& strWord);
  bool IsKeyWordCanTriggered(int nID);
  bool IsKeyWordCanTriggered(const std::string& strWord);
  bool IsInteractItemUnLocked(int nID);
  bool IsInteractItemUnLocked(const std::string& strName);
  void GetUnLockedKeyWordData(std::vector<KeyWord>& KWList);
  bool IsInit() const { return Inited; }
  static bool KeyWordListFind(const KeyWord& kw) { return kw.m_ID > 1; }
  void RefreshUnlockedMemoryPiece() {}
  void UnLockKeyWord(int nID);
  void UnLockKeyWord(const std::string& strWord);
  void KeyWordTriggerOver(int nID);
  void DispatchFinishLevelEvent(int nLevel);
  void DispatchFindItemEvent(const std::string& itemName);
  void DispatchFindFloatSubtitle(const std::string& subtitleName);
  void SetNeedPlayAudio(bool flag);
  bool IsNeedPlayAudio();
  void OnSetBrainSystemUIVisible(bool bFlag);
  void OpenKeyWordsPanel();
  void OpenAudioTimelinePanel();
  void OpenLevelTimelinePanel();
  void SetCurrentTimelineAsset(const std::string& name);
  void RefreshMemoryPieceUI();
  void OnLevelFinished(const GameEvent& event);
  void OnItemFound(const GameEvent& event);
  void OnSubtitleFloat(const GameEvent& event);
  void UnLockAudioMemoryPiece(int KeyWordID);
  void UnLockLevelMemoryPiece(int KeyWordID);
  void UnLockInteractItem(int KeyWordID);
  void Init();

  void OnDisable() override;
  void OnStart() override;

  engine::Ref<engine::SceneObject> UIRootGo;
  engine::Ref<engine::SceneObject> UIBrainSystemGo;
  engine::Ref<AudioTimelinePanel> atUI;
  engine::Ref<LevelTimelinePanel> ltUI;
  engine::Ref<KeyWordsUIController> kwUI;
  engine::Ref<AudioMemoryPieceUIController> ampUI;
  engine::Ref<LevelMemoryPieceUIController> lmpUI;
  bool Inited = false;
  engine::Ref<KeyWordData> kwd;
  engine::Ref<LevelMemoryPieceData> lmpd;
  engine::Ref<AudioMemoryPieceData> ampd;
  engine::Ref<InteractItemData> iid;

 private:
  void OnRegistered() override;
  void UnlockMatching(KeyWordUnlockType type, int number, const std::string& name);
  void Unlock(KeyWord& keyword);
  void ShowPanel(int which);

  // What the lists read as before their assets are loaded.
  std::vector<KeyWord> no_keywords_;
  std::vector<AudioMemoryPiece> no_audio_pieces_;
  std::vector<LevelMemoryPiece> no_level_pieces_;
  std::vector<InteractItem> no_items_;
};

}  // namespace game
