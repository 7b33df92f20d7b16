#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sequencer/director.h"

namespace game {

/// Gets the name of the timeline that finished or was stopped.
using TimelineOverCallBack = engine::Callback<std::string>;

/// Mutes or unmutes the tracks whose name contains `strName`, or with `bGroup` the event tracks of such root groups.
struct MuteTrackInfo {
  static void Describe(engine::Type<MuteTrackInfo>& type);

  std::string strName;
  bool bMuted = false;
  bool bGroup = false;
};

/// One story on the director beside it: its asset, its length, and the player's transport over it.
///
/// Story time is director time, except in the free chapter's second stage, which begins where the first stage ends.
class OneTimeline final : public engine::Component {
 public:
  static void Describe(engine::Type<OneTimeline>& type);

  void OnStart() override;
  void OnFrame() override;

  void Init(engine::Director* timeline_director, std::string name);
  const std::string& GetName() const { return strName; }
  /// Stops, then puts the asset of that name on the director.
  void RefreshTimelineAsset(const std::string& asset_name);

  /// Plays from StartTime. While playing it only replaces the callback.
  void ToPlay(TimelineOverCallBack on_finish);
  void ToStop();
  void PauseTimeline();
  void ToResume();
  /// Pauses, and resumes by itself two seconds later.
  void ToPause();
  /// Plays on from the director's time.
  void PlayTimeline();
  void PlayForceTimeline(TimelineOverCallBack on_finish);

  void FastForward();
  void Rewind();
  void SlowForward();
  /// Ends a fast-forward or rewind; a slow-forward goes on.
  void StopCooutines();
  void DoFastForward();
  void DoFastBackward();
  /// Seeks to a fraction of the story.
  void GotoTime(double fraction);

  /// Story time; -1 without a director.
  double GetCurrentTime() const;
  /// The story's length, or the asset's while that is not yet known.
  double GetTime() const;
  float GetTotalTime() const { return static_cast<float>(m_TotalDuration); }
  float GetDuration() const;
  /// True while paused too.
  bool IsPlaying() const { return bIsPlaying; }
  bool IsFreeDlcStage2() const { return m_bFreeDlcStage2; }

  /// In the second stage: places the moved objects and hides the play panel.
  void ToProcessTransformPosition();
  void ProcessAnswerTutorial();

  /// Works out the story's length now, or as soon as the save has been read.
  void CalculateDuration();
  void ProcessDataAfterSaveDataInit();
  void ProcessMuteTracks(const std::vector<MuteTrackInfo>* list);
  void BindSceneObjects();
  /// Puts the objects of movement tracks where the clips that have passed left them.
  void ProcessTransformPosition();
  /// Seconds of speech on the unmuted tracks.
  float SumPlayerVoiceAmount();

  float StartTime = 0;
  /// The key of a timeline to load at start.
  std::string StoryName;
  bool NeedRefreshBindingObjs = false;
  /// One object for each movement track, in track order.
  std::vector<engine::Ref<engine::SceneObject>> bindGoList;
  std::vector<MuteTrackInfo> MuteTrackInfoList;
  /// Takes the other list's place in the second stage.
  std::vector<MuteTrackInfo> MuteTrackInfoList2;

 private:
  bool FetchDirector();
  engine::Timeline* Asset() const;
  void LoadAsset(const std::string& asset_name);
  /// The director time at which the story begins, and at which it ends.
  double StoryStart() const;
  double StoryEnd() const { return StoryStart() + m_TotalDuration; }
  void ChooseStage();
  void PlayOver();
  /// Stops the director at that time and finishes.
  void EndAt(double director_time);
  void EndSecondStage();

  engine::Routine ToGo();
  engine::Routine DoFastForwardStep();
  engine::Routine DoRewindStep();
  engine::Routine DoSlowForwardStep();
  engine::Routine WaitForClearAnswerTutorial();

  engine::Ref<engine::Director> director;
  engine::Ref<engine::Timeline> m_playableAsset;
  TimelineOverCallBack CurCallBackFunc;
  std::string strName;
  double m_TotalDuration = 0;
  bool bIsPlaying = false;
  bool Inited = false;
  bool m_bFreeDlcStage2 = false;
  bool process_transform_position_run_lock = false;
  bool process_answer_tutorial_run_lock = false;
  bool wait_for_clear_answer_tutorial_run_lock = false;
};

}  // namespace game
