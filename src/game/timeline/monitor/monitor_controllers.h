#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Director;
class Timeline;
class Track;
}  // namespace engine

namespace game {

/// Makes the monitor tracks of the story sound from this object, as through a small loudspeaker.
class MonitorAudioController final : public engine::Component {
 public:
  static void Describe(engine::Type<MonitorAudioController>& type);
  MonitorAudioController();

  void OnStart() override;
  void SetMonitorEffect();

  /// Each character's voice track, then its effects track.
  std::array<std::string, 32> TimeLineNameReferenceValue;
  engine::Ref<engine::Director> play;
};

/// A window of story time whose clips of the named characters are copied onto their monitor tracks.
struct MonitorOutputData {
  static void Describe(engine::Type<MonitorOutputData>& type);

  float StartTime = 0;
  float EndTime = 0;
  /// Short names, as the track names contain them.
  std::vector<std::string> ActorNameList;
};

/// An authoring tool: fills the monitor group's tracks with copies of the characters' clips, or empties them.
class MonitorOutputController final : public engine::Component {
 public:
  static void Describe(engine::Type<MonitorOutputController>& type);

  void BuildMonitorOutputData();
  void BuildMonitorOutputDataByIndex(int i);
  void DeleteOldMonitorClips();

  void Init();
  engine::Track* GetMonitorTrackGroup();
  engine::Track* GetMonitorTrackByActorName(const std::string& name);
  static bool IsNameInMonitorOutputData(const std::string& trackName, const std::vector<std::string>& nameList,
                                        std::string& actorName);
  void GenerateClips(const engine::Track& sourceTrack, const MonitorOutputData& data,
                     const std::string& strMonitorTrackName);

  engine::Ref<engine::Director> CurrentDirector;
  engine::Ref<engine::Timeline> CurrentTimelineAsset;
  engine::Ref<engine::Track> groupTrack;
  bool Inited = false;
  std::vector<MonitorOutputData> monitOutputDataList;

 private:
  /// The checks that both operations begin with.
  bool FindGroup(const char* operation);
};

}  // namespace game
