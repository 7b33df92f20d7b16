/*
 * Turns game events into unlocked keywords and passes each unlock on to the memory pieces and
 * interact items that wait for it. A finished level, a found item or a floated subtitle goes
 * through UnlockMatching, which unlocks the matching keywords and then refreshes the panels. The
 * unlock state lives in the data assets that Init loads, not in this system. Init also looks up
 * the panels, and ShowPanel switches between three of them.
 */
#include "game/hub/brain/key_words_system.h"

#include "engine/core/log.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/global_manager.h"
#include "game/hub/brain/brain_panels.h"
#include "game/hub/hub_helpers.h"

namespace game {

namespace {

template <class T>
T* Load(std::string_view name) {
  return engine::Resources().Load<T>(name);
}

// Callers get a mutable reference to the fallback list, so it is emptied on each use; entries
// added through an earlier reference can't pass for real data.
template <class T>
std::vector<T>& Cleared(std::vector<T>& list) {
  list.clear();
  return list;
}

}  // namespace

void KeyWordsSystem::Describe(engine::Type<KeyWordsSystem>& type) {
  // The handler names that OnRegistered gives to Listen are spelled as they are here, so a rename
  // has to touch both places. UnLockKeyWord is overloaded, and the lambda picks the version that
  // takes an id.
  type.Method("OnLevelFinished", &KeyWordsSystem::OnLevelFinished)
      .Method("OnItemFound", &KeyWordsSystem::OnItemFound)
      .Method("OnSubtitleFloat", &KeyWordsSystem::OnSubtitleFloat)
      .Method(
          "UnLockKeyWord", +[](KeyWordsSystem& system, int id) { system.UnLockKeyWord(id); })
      .Method("DispatchFinishLevelEvent", &KeyWordsSystem::DispatchFinishLevelEvent)
      .Method("OnSetBrainSystemUIVisible", &KeyWordsSystem::OnSetBrainSystemUIVisible)
      .Method("OpenKeyWordsPanel", &KeyWordsSystem::OpenKeyWordsPanel)
      .Method("OpenAudioTimelinePanel", &KeyWordsSystem::OpenAudioTimelinePanel)
      .Method("OpenLevelTimelinePanel", &KeyWordsSystem::OpenLevelTimelinePanel)
      .Method("RefreshMemoryPieceUI", &KeyWordsSystem::RefreshMemoryPieceUI)
      .Method("IsNeedPlayAudio", &KeyWordsSystem::IsNeedPlayAudio);
}

// The four list getters return the asset's own records, so a change made through them is a change
// to the shared state. Without the asset they give an empty list, which lets the loops below run
// without null checks.
std::vector<KeyWord>& KeyWordsSystem::KeyWordList() { return kwd ? kwd->KeyWordDataList : Cleared(no_keywords_); }
std::vector<AudioMemoryPiece>& KeyWordsSystem::AudioMemoryPieceList() {
  return ampd && lmpd ? ampd->AudioMemoryPieceDataList : Cleared(no_audio_pieces_);
}
std::vector<LevelMemoryPiece>& KeyWordsSystem::LevelMemoryPieceList() {
  return ampd && lmpd ? lmpd->LevelMemoryPieceDataList : Cleared(no_level_pieces_);
}
std::vector<InteractItem>& KeyWordsSystem::InteractItemList() { return iid ? iid->ItemList : Cleared(no_items_); }

void KeyWordsSystem::OnRegistered() {
  Listen(*this, GameEvent::EVENT_ID_GAME_FINISH_LEVEL, "OnLevelFinished");
  Listen(*this, GameEvent::EVENT_ID_GAME_FIND_ITEM, "OnItemFound");
  Listen(*this, GameEvent::EVENT_ID_GAME_FLOAT_SUBTITLE, "OnSubtitleFloat");
}

void KeyWordsSystem::OnDisable() {
  StopListening(*this, GameEvent::EVENT_ID_GAME_FINISH_LEVEL);
  StopListening(*this, GameEvent::EVENT_ID_GAME_FIND_ITEM);
  StopListening(*this, GameEvent::EVENT_ID_GAME_FLOAT_SUBTITLE);
}

void KeyWordsSystem::OnStart() {
  // SetNeedPlayAudio, IsNeedPlayAudio and the panel calls can each have run Init before this.
  if (!Inited) Init();
  OpenKeyWordsPanel();
  if (GlobalManager* global = GlobalManager::GetInstance()) global->KeyWordSystemStart();
  RefreshMemoryPieceUI();
}

// May run more than once: a lookup or load that fails leaves the reference from an earlier run in
// place.
void KeyWordsSystem::Init() {
  UIRootGo = engine::FindObject("CanvasEx");
  if (UIRootGo) {
    if (engine::SceneObject* brain = UIRootGo->Find("SystemBrainUI")) {
      UIBrainSystemGo = brain;
      auto take = [brain]<class T>(engine::Ref<T>& into, std::string_view child) {
        if (const engine::SceneObject* found = brain->Find(child)) {
          if (T* panel = found->Get<T>()) into = panel;
        }
      };
      take(atUI, "AudioTimelinePanel");
      take(ltUI, "LevelTimelinePanel");
      take(kwUI, "KeyWordsPanel");
      take(ampUI, "AudioMemoryPieceList");
      take(lmpUI, "LevelMemoryPieceList");
    }
  }
  // The same asset comes back on a second load, so its records and their state are kept, never listed twice.
  if (KeyWordData* keywords = Load<KeyWordData>("Data/KeyWordData")) {
    kwd = keywords;
  } else {
    engine::LogError("InitKeyWordList Error");
  }
  LevelMemoryPieceData* levels = Load<LevelMemoryPieceData>("Data/LevelMemoryPieceData");
  AudioMemoryPieceData* audios = Load<AudioMemoryPieceData>("Data/AudioMemoryPieceData");
  // The two piece assets are taken together or not at all, in line with the getters, which need
  // both. If both are absent, only the level error is logged.
  if (!levels) {
    engine::LogError("InitMemoryPieceList LevelMemoryPieceData Error");
  } else if (!audios) {
    engine::LogError("InitMemoryPieceList AudioMemoryPieceData Error");
  } else {
    lmpd = levels;
    ampd = audios;
  }
  if (InteractItemData* items = Load<InteractItemData>("Data/InteractItemData")) {
    iid = items;
  } else {
    engine::LogError("InitItemList InteractItemData Error");
  }
  // Set even after a failed load, so it means that Init has run, not that the assets are there;
  // kwd, lmpd, ampd and iid still need their own checks.
  Inited = true;
}

// Points into the list itself, so the pointer holds only as long as the list isn't resized. An
// unknown id gives null, which the callers here treat as locked or as nothing to do.
KeyWord* KeyWordsSystem::GetKeyWordByID(int nID) {
  for (KeyWord& keyword : KeyWordList()) {
    if (keyword.m_ID == nID) return &keyword;
  }
  return nullptr;
}

bool KeyWordsSystem::IsKeyWordUnLocked(int nID) {
  const KeyWord* keyword = GetKeyWordByID(nID);
  return keyword && keyword->IsUnlocked();
}

// The first keyword with this word decides; a later one with the same word is not looked at.
bool KeyWordsSystem::IsKeyWordUnLocked(const std::string& strWord) {
  for (const KeyWord& keyword : KeyWordList()) {
    if (keyword.m_Word == strWord) return keyword.IsUnlocked();
  }
  return false;
}

// True from the unlock until KeyWordTriggerOver marks the keyword.
bool KeyWordsSystem::IsKeyWordCanTriggered(int nID) {
  const KeyWord* keyword = GetKeyWordByID(nID);
  return keyword && keyword->CanTriggered();
}

bool KeyWordsSystem::IsKeyWordCanTriggered(const std::string& strWord) {
  for (const KeyWord& keyword : KeyWordList()) {
    if (keyword.m_Word == strWord) return keyword.CanTriggered();
  }
  return false;
}

bool KeyWordsSystem::IsInteractItemUnLocked(int nID) {
  for (const InteractItem& item : InteractItemList()) {
    if (item.m_ID == nID) return item.m_IsUnlocked;
  }
  return false;
}

bool KeyWordsSystem::IsInteractItemUnLocked(const std::string& strName) {
  for (const InteractItem& item : InteractItemList()) {
    if (item.m_Name == strName) return item.m_IsUnlocked;
  }
  return false;
}

// Hands out copies, so changes to them don't reach the stored keywords; what KWList held before is
// dropped.
void KeyWordsSystem::GetUnLockedKeyWordData(std::vector<KeyWord>& KWList) {
  KWList.clear();
  for (const KeyWord& keyword : KeyWordList()) {
    if (keyword.IsUnlocked()) KWList.push_back(keyword);
  }
}

// Also clears Triggered, so unlocking a keyword a second time makes it ready to trigger again.
void KeyWordsSystem::Unlock(KeyWord& keyword) {
  keyword.UnLock();
  const int id = keyword.m_ID;
  UnLockAudioMemoryPiece(id);
  UnLockLevelMemoryPiece(id);
  UnLockInteractItem(id);
}

void KeyWordsSystem::UnLockKeyWord(int nID) {
  if (KeyWord* keyword = GetKeyWordByID(nID)) Unlock(*keyword);
}

void KeyWordsSystem::UnLockKeyWord(const std::string& strWord) {
  for (KeyWord& keyword : KeyWordList()) {
    if (keyword.m_Word == strWord) return Unlock(keyword);
  }
}

// On a keyword that is still locked the mark doesn't last, as UnLock clears it.
void KeyWordsSystem::KeyWordTriggerOver(int nID) {
  if (KeyWord* keyword = GetKeyWordByID(nID)) keyword->Trgggered();
}

// Every piece is offered the id and finds out for itself whether it waits for it.
void KeyWordsSystem::UnLockAudioMemoryPiece(int KeyWordID) {
  for (AudioMemoryPiece& piece : AudioMemoryPieceList()) piece.RefreshUnLockStatus(KeyWordID);
}

void KeyWordsSystem::UnLockLevelMemoryPiece(int KeyWordID) {
  for (LevelMemoryPiece& piece : LevelMemoryPieceList()) piece.RefreshUnLockStatus(KeyWordID);
}

void KeyWordsSystem::UnLockInteractItem(int KeyWordID) {
  for (InteractItem& item : InteractItemList()) item.RefreshUnLockStatus(KeyWordID);
}

// The number counts only for level keywords and the name only for the other two types, so callers
// pass 0 or an empty name for the unused one. A finished level 3 unlocks each locked level keyword
// whose ConditionParam is 3.
void KeyWordsSystem::UnlockMatching(KeyWordUnlockType type, int number, const std::string& name) {
  // By id, as an unlock from anywhere else would be.
  std::vector<int> due;
  for (const KeyWord& keyword : KeyWordList()) {
    // Unlocked keywords are skipped, because another unlock would reset their Triggered mark.
    if (keyword.IsUnlocked() || keyword.UnlockType != type) continue;
    const bool matches =
        type == KeyWordUnlockType_Level ? keyword.ConditionParam == number : keyword.CoditionStrParam == name;
    if (matches) due.push_back(keyword.m_ID);
  }
  for (const int id : due) UnLockKeyWord(id);
  // The refresh comes after all unlocks, so the panels read the final state; it also runs when
  // nothing matched.
  if (kwUI) kwUI->RefreshKeyWord();
  RefreshMemoryPieceUI();
}

void KeyWordsSystem::OnLevelFinished(const GameEvent& event) {
  UnlockMatching(KeyWordUnlockType_Level, event.myCustomEventVar1, {});
}

void KeyWordsSystem::OnItemFound(const GameEvent& event) {
  UnlockMatching(KeyWordUnlockType_Item, 0, event.myCustomEventVar2);
}

void KeyWordsSystem::OnSubtitleFloat(const GameEvent& event) {
  UnlockMatching(KeyWordUnlockType_Subtitle, 0, event.myCustomEventVar2);
}

// nLevel has to be counted as ConditionParam is, index + 1: the third level is passed as 3.
void KeyWordsSystem::DispatchFinishLevelEvent(int nLevel) {
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_FINISH_LEVEL, nLevel));
  SetNeedPlayAudio(true);
}

void KeyWordsSystem::DispatchFindItemEvent(const std::string& itemName) {
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_FIND_ITEM, 0, itemName));
}

void KeyWordsSystem::DispatchFindFloatSubtitle(const std::string& subtitleName) {
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_FLOAT_SUBTITLE, 0, subtitleName));
}

// Loads on demand, since the flag is kept in the level piece asset. Without that asset the value
// is dropped and IsNeedPlayAudio answers false.
void KeyWordsSystem::SetNeedPlayAudio(bool flag) {
  if (!Inited) Init();
  if (lmpd) lmpd->NeedPlayAudio = flag;
}

bool KeyWordsSystem::IsNeedPlayAudio() {
  if (!Inited) Init();
  return lmpd && lmpd->NeedPlayAudio;
}

// 0 is the keyword panel, 1 the audio timeline and 2 the level timeline; showing one hides the
// other two. While one of the three is unset, each call runs Init again to look for it.
void KeyWordsSystem::ShowPanel(int which) {
  if (!atUI || !ltUI || !kwUI) Init();
  Show(kwUI.Get(), which == 0);
  Show(atUI.Get(), which == 1);
  Show(ltUI.Get(), which == 2);
}

void KeyWordsSystem::OpenKeyWordsPanel() { ShowPanel(0); }
void KeyWordsSystem::OpenAudioTimelinePanel() { ShowPanel(1); }
void KeyWordsSystem::OpenLevelTimelinePanel() { ShowPanel(2); }

// Goes back to the keyword panel on hiding as well as on showing, so an open timeline panel is not
// kept for the next time.
void KeyWordsSystem::OnSetBrainSystemUIVisible(bool bFlag) {
  if (!UIBrainSystemGo) Init();
  Show(UIBrainSystemGo.Get(), bFlag);
  OpenKeyWordsPanel();
}

void KeyWordsSystem::SetCurrentTimelineAsset(const std::string& name) {
  if (atUI) atUI->SetCurrentTimelineAsset(name);
}

// Doesn't run Init, so before the panels are found this does nothing; OnStart calls it once they
// have been looked up.
void KeyWordsSystem::RefreshMemoryPieceUI() {
  if (ampUI) ampUI->RefresshAudioMemory();
  if (lmpUI) lmpUI->RefresshLevelMemory();
}

}  // namespace game
