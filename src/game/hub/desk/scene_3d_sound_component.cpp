/*
 * Plays the level logs and writes to the save record what has been heard. A log starts either from
 * StartLevelSound, after a delay, or from PlayClosingLog when the desk is entered with a finished
 * level; both store what is playing in the members and then call Post. Audio notices come back
 * through OnNotice, matched by m_unPlayingID, and OnLogEnded updates the record before it tells
 * the panel. MovableSpeakComponent does a smaller version of this with its own list and flags.
 */
#include "game/hub/desk/scene_3d_sound_component.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/run_wide.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/desk/ui_3d_level_choose.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

void LevelAsideData::Describe(engine::Type<LevelAsideData>& type) {
  type.Field("LevelID", &LevelAsideData::LevelID)
      .Field("Audio01", &LevelAsideData::Audio01)
      .Field("Audio02", &LevelAsideData::Audio02);
}

void Scene3DSoundComponent::Describe(engine::Type<Scene3DSoundComponent>& type) {
  type.Field("LstLevelAsideData", &Scene3DSoundComponent::LstLevelAsideData)
      .Field("LstLevelAsideDataCHN", &Scene3DSoundComponent::LstLevelAsideDataCHN)
      .Field("DelayPlaySound", &Scene3DSoundComponent::DelayPlaySound)
      .Method("StartLevelSound", &Scene3DSoundComponent::StartLevelSound)
      .Method("IsStillPlaying", &Scene3DSoundComponent::IsStillPlaying);
}

GameSaveAndLoadComponent* Scene3DSoundComponent::Keeper() {
  if (!m_saveCom) m_saveCom = FindHubKeeper();
  return m_saveCom.Get();
}

UI3DLevelChooseWaveVersion* Scene3DSoundComponent::Panel() {
  if (!m_LevelChoose) m_LevelChoose = engine::FindComponent<UI3DLevelChooseWaveVersion>(engine::Inactive::Include);
  return m_LevelChoose.Get();
}

// The request lives in members, not in the routine, and is read when the wait ends. With a delay
// of 0.5, a call at 0 s and another at 0.2 s, the routine waking at 0.5 s already plays the second
// request.
void Scene3DSoundComponent::StartLevelSound(int nLevel, bool bFirst, bool bSecond, bool bUnlock) {
  m_nDelayLevel = nLevel;
  m_bDelayFirst = bFirst;
  m_bDelaySecond = bSecond;
  m_bDelayUnlock = bUnlock;
  StartRoutine(Delayed());
}

engine::Routine Scene3DSoundComponent::Delayed() {
  co_await engine::Seconds(DelayPlaySound);
  _StartLevelSound(m_nDelayLevel, m_bDelayFirst, m_bDelaySecond, m_bDelayUnlock);
}

// Language 0 reads the CHN list, 1 the other list, and any further language gives an empty id. The
// second log wins when both flags are set, and the first entry with the level decides even if its
// id is empty.
engine::SoundId Scene3DSoundComponent::_getEvent(bool bFirst, bool bSecond, int nLevel) const {
  const int language = static_cast<int>(CurrentLanguage());
  const std::vector<LevelAsideData>* logs = language == 0   ? &LstLevelAsideDataCHN
                                            : language == 1 ? &LstLevelAsideData
                                                            : nullptr;
  if (!logs) return {};
  for (const LevelAsideData& entry : *logs) {
    if (entry.LevelID != nLevel) continue;
    if (bSecond) return entry.Audio02;
    return bFirst ? entry.Audio01 : engine::SoundId();
  }
  return {};
}

void Scene3DSoundComponent::_stopAllSoundEvent() {
  const int language = static_cast<int>(CurrentLanguage());
  const std::vector<LevelAsideData>& logs = language == 0 ? LstLevelAsideDataCHN : LstLevelAsideData;
  for (const LevelAsideData& entry : logs) {
    if (entry.Audio01) engine::Audio::Get().StopEvent(entry.Audio01, &object());
    if (entry.Audio02) engine::Audio::Get().StopEvent(entry.Audio02, &object());
  }
}

void Scene3DSoundComponent::Post(const engine::SoundId& event) {
  // Stops earlier logs so that two never overlap. Once the new id is stored, a late end of the
  // earlier log no longer matches and OnNotice drops it.
  _stopAllSoundEvent();
  m_unPlayingID = engine::Audio::Get().PostEvent(event, &object(), {this, &Scene3DSoundComponent::OnNotice});
}

void Scene3DSoundComponent::_StartLevelSound(int nLevel, bool bFirst, bool bSecond, bool bUnlock) {
  if (m_bUnlock) {
    // An unlock or closing log is never cut short by another request. A replay has m_bUnlock
    // false, so Post may replace it.
    if (m_bStillPlaying) return;
    m_bStillPlaying = true;
  }
  const engine::SoundId event = _getEvent(bFirst, bSecond, nLevel);
  // Leaves before the members change, so they keep describing the last log that was really posted.
  if (!event) return;
  // These must be set before the panel is told, because it reads level and flags back through
  // GetReplayAudioExtraInf.
  m_nLevelOfPlaying = nLevel;
  m_bFirst = bFirst;
  m_bSecond = bSecond;
  m_bUnlock = bUnlock;
  m_bStillPlaying = true;
  Post(event);
  if (UI3DLevelChooseWaveVersion* panel = Panel()) panel->StartToPlayAudio();
  // A log that could not start ends at once, so that nothing waits for it.
  if (m_unPlayingID == 0) OnLogEnded();
}

void Scene3DSoundComponent::OnNotice(const engine::SoundNotice& notice) {
  if (notice.kind == engine::SoundNotice::Kind::Duration) {
    if (UI3DLevelChooseWaveVersion* panel = Panel()) panel->SetAudioDuration(notice.milliseconds);
    // Kept with the time of the report, so that a panel enabled in the middle of a log can work
    // out how far it has got.
    m_fEstimateTime = notice.milliseconds;
    m_fStartToPlayTime = engine::Time().now;
    return;
  }
  // Id 0 means that no log is awaited. It is put back before OnLogEnded, so a repeated end for the
  // same log is ignored.
  if (notice.playing_id == 0 || notice.playing_id != m_unPlayingID) return;
  m_unPlayingID = 0;
  OnLogEnded();
}

void Scene3DSoundComponent::OnLogEnded() {
  engine::LogInfo("sound Finished");
  m_bStillPlaying = false;
  GameSaveAndLoadComponent* keeper = Keeper();
  PlayerSavingData* record = HubRecord(keeper);
  if (m_bUnlock && record) {
    if (m_bFirst) record->LevelFirstAudio = true;
    if (m_bSecond) record->LevelSecondAudio = true;
    keeper->SaveGameData();
  }
  if (record) {
    // Only PlayClosingLog raises this flag. Lowering it here keeps OnDisable and OnQuit from
    // moving on a second time.
    if (m_bNeedSaveSecond) {
      record->LevelSecondAudio = true;
      record->NextLevel();
      m_bNeedSaveSecond = false;
    } else {
      record->LevelFirstAudio = m_bFirst;
    }
    keeper->SaveGameData();
  }
  // The record is saved and the unlock mark lowered before the panel hears of the end, because the
  // panel reads the record again and may ask for the next narration at once.
  m_bUnlock = false;
  if (UI3DLevelChooseWaveVersion* panel = Panel()) panel->AudioPlayFinished(m_bFirst, m_bSecond);
}

void Scene3DSoundComponent::OnEnable() {
  GameSaveAndLoadComponent* keeper = Keeper();
  if (!keeper) return;
  if (keeper->IsSaveDataInit()) {
    PlayClosingLog();
  } else {
    keeper->RegisterEvent({this, &Scene3DSoundComponent::PlayClosingLog});
  }
}

void Scene3DSoundComponent::PlayClosingLog() {
  GameSaveAndLoadComponent* keeper = Keeper();
  const PlayerSavingData* record = HubRecord(keeper);
  if (!record || !record->JustFinished) return;
  // The second flag is fixed to true, so this picks Audio02 whatever LevelFirstAudio says; the
  // first flag is passed on for the panel's marking.
  const engine::SoundId event = _getEvent(record->LevelFirstAudio, true, record->CurrentLevelID);
  if (!event) return;
  m_bFirst = record->LevelFirstAudio;
  m_bSecond = true;
  m_bUnlock = true;
  m_bStillPlaying = true;
  m_bNeedSaveSecond = true;
  m_nLevelOfPlaying = record->CurrentLevelID;
  Post(event);
  keeper->SaveGameData();
  if (UI3DLevelChooseWaveVersion* panel = Panel()) panel->StartToPlayAudio();
  // A post that fails still counts as a log heard to its end, so the hub moves on. It comes after
  // StartToPlayAudio so that the panel sees start and finish in that order.
  if (m_unPlayingID == 0) OnLogEnded();
}

void Scene3DSoundComponent::SaveMoveOn() {
  GameSaveAndLoadComponent* keeper = Keeper();
  PlayerSavingData* record = HubRecord(keeper);
  // Does something only while a closing log is under way. The flag is lowered at the end, so
  // leaving and then quitting advances the level once.
  if (!m_bNeedSaveSecond || !record) return;
  record->LevelSecondAudio = true;
  record->NextLevel();
  keeper->SaveGameData();
  m_bNeedSaveSecond = false;
}

void Scene3DSoundComponent::OnDisable() {
  // Forgotten first: the end that stopping brings belongs to no log any more.
  m_unPlayingID = 0;
  _stopAllSoundEvent();
  SaveMoveOn();
}

void Scene3DSoundComponent::OnQuit() { SaveMoveOn(); }

// ---- asides

void MovableSpeakComponent::Describe(engine::Type<MovableSpeakComponent>& type) {
  type.Field("LstAsideData", &MovableSpeakComponent::LstAsideData)
      .Field("m_bLastFirst", &MovableSpeakComponent::m_bLastFirst)
      .Field("m_bLastSecond", &MovableSpeakComponent::m_bLastSecond)
      .Field("m_nLastLevelID", &MovableSpeakComponent::m_nLastLevelID)
      .Method("CloseClueUI", &MovableSpeakComponent::CloseClueUI);
}

void MovableSpeakComponent::OnStart() {
  m_saveCom = Get<GameSaveAndLoadComponent>();
  if (!m_saveCom) return;
  if (m_saveCom->IsSaveDataInit()) {
    OnRecordReady();
  } else {
    m_saveCom->RegisterEvent({this, &MovableSpeakComponent::OnRecordReady});
  }
}

void MovableSpeakComponent::OnRecordReady() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (record && !record->LevelFirstAudio) Play(record->CurrentLevelID, true, false);
}

void MovableSpeakComponent::CloseClueUI() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  // The second log needs the first to have been heard, and is not spoken again once it is
  // recorded.
  if (record && record->LevelFirstAudio && !record->LevelSecondAudio) Play(record->CurrentLevelID, false, true);
}

void MovableSpeakComponent::Play(int level, bool first, bool second) {
  // Cleared first, so that a level without an entry or a log leaves no mark behind for OnNotice to
  // record.
  m_bLastFirst = m_bLastSecond = false;
  for (const LevelAsideData& entry : LstAsideData) {
    if (entry.LevelID != level) continue;
    // Here the first log wins when both flags are set, unlike in _getEvent, where the second does.
    const engine::SoundId& event = first ? entry.Audio01 : second ? entry.Audio02 : engine::SoundId();
    if (!event) return;
    m_bLastFirst = first;
    m_bLastSecond = !first && second;
    m_nLastLevelID = level;
    engine::Audio::Get().PostEvent(event, &object(), {this, &MovableSpeakComponent::OnNotice});
    return;
  }
}

void MovableSpeakComponent::OnNotice(const engine::SoundNotice& notice) {
  if (notice.kind != engine::SoundNotice::Kind::End) return;
  PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  // The flags of the latest Play tell which log has ended; they are set before the event is
  // posted, so even an early notice finds them.
  if (m_bLastFirst) {
    record->LevelFirstAudio = true;
  } else if (m_bLastSecond) {
    record->LevelSecondAudio = true;
  }
  m_saveCom->SaveGameData();
}

}  // namespace game
