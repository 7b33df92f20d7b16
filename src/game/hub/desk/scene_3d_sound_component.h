#pragma once

#include <utility>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace game {

class GameSaveAndLoadComponent;
class UI3DLevelChooseWaveVersion;

/// One level's two audio logs: the first opens the level, the second closes it.
struct LevelAsideData {
  static void Describe(engine::Type<LevelAsideData>& type);

  int LevelID = 0;
  engine::SoundId Audio01;
  engine::SoundId Audio02;
};

/// Plays the desk's audio logs. Entering the desk after a level plays that level's closing log at once; once it has
/// started, the hub moves on to the next level when it ends, or when the scene is left first.
class Scene3DSoundComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<Scene3DSoundComponent>& type);

  /// Plays after `DelayPlaySound` seconds the request that stands then; a later request replaces a waiting one.
  void StartLevelSound(int nLevel, bool bFirst, bool bSecond, bool bUnlock);
  /// An unlock or closing narration is playing.
  bool IsStillPlaying() const { return m_bStillPlaying && m_bUnlock; }
  /// The last log's length in milliseconds and the time in seconds when it was reported.
  std::pair<float, double> GetReplayAudioInfo() const { return {m_fEstimateTime, m_fStartToPlayTime}; }
  struct ExtraInfo {
    bool first = false;
    bool second = false;
    int level = 0;
  };
  ExtraInfo GetReplayAudioExtraInf() const { return {m_bFirst, m_bSecond, m_nLevelOfPlaying}; }

  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;

  std::vector<LevelAsideData> LstLevelAsideData;
  std::vector<LevelAsideData> LstLevelAsideDataCHN;
  float DelayPlaySound = 0.5f;

  bool m_bStillPlaying = false;
  int m_nLevelOfPlaying = 0;
  bool m_bUnlock = false;
  bool m_bFirst = false, m_bSecond = false;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  engine::Ref<UI3DLevelChooseWaveVersion> m_LevelChoose;
  engine::PlayingId m_unPlayingID = 0;
  float m_fEstimateTime = 0;
  double m_fStartToPlayTime = 0;
  bool m_bNeedSaveSecond = false;
  int m_nDelayLevel = 0;
  bool m_bDelayFirst = false, m_bDelaySecond = false, m_bDelayUnlock = false;

 private:
  engine::Routine Delayed();
  void _StartLevelSound(int nLevel, bool bFirst, bool bSecond, bool bUnlock);
  void PlayClosingLog();
  engine::SoundId _getEvent(bool bFirst, bool bSecond, int nLevel) const;
  void _stopAllSoundEvent();
  void Post(const engine::SoundId& event);
  void OnNotice(const engine::SoundNotice& notice);
  void OnLogEnded();
  void SaveMoveOn();
  UI3DLevelChooseWaveVersion* Panel();
  GameSaveAndLoadComponent* Keeper();
};

/// Speaks a level's logs as asides beside the hub save keeper.
class MovableSpeakComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<MovableSpeakComponent>& type);

  void CloseClueUI();
  void OnStart() override;

  std::vector<LevelAsideData> LstAsideData;
  bool m_bLastFirst = false, m_bLastSecond = false;
  int m_nLastLevelID = 0;

 private:
  void OnRecordReady();
  void Play(int level, bool first, bool second);
  void OnNotice(const engine::SoundNotice& notice);

  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
};

}  // namespace game
