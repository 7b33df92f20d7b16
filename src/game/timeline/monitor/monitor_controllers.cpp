/*
 * Two components work on the monitor tracks of a story timeline. One, at start, binds the tracks
 * whose names are on its fixed list to its own object. The other copies clips: for each window it
 * finds the story's dialogue tracks by character name and writes copies, cut at the window's end,
 * onto matching tracks in the monitor group of the same timeline. Its operations pass through
 * FindGroup first, which fills the shared group reference that later lookups read. Building only
 * adds clips, so emptying is a separate call.
 */
#include "game/timeline/monitor/monitor_controllers.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/sequencer/director.h"
#include "game/timeline/tracks/voice_tracks.h"

namespace game {
namespace {

// Direct children only, so a track in a nested group is not returned. A null or non-group argument
// gives an empty list, because the cast yields null.
std::vector<engine::Track*> EventChildren(engine::Track* group) {
  std::vector<engine::Track*> children;
  if (auto* folder = dynamic_cast<engine::GroupTrack*>(group)) {
    for (const auto& child : folder->tracks) {
      if (dynamic_cast<AudioEventTrack*>(child.get())) children.push_back(child.get());
    }
  }
  return children;
}

bool IsInside(const engine::Track* track, const engine::Track* group) {
  if (const auto* folder = dynamic_cast<const engine::GroupTrack*>(group)) {
    for (const auto& child : folder->tracks) {
      if (child.get() == track || IsInside(track, child.get())) return true;
    }
  }
  return false;
}

}  // namespace

void MonitorAudioController::Describe(engine::Type<MonitorAudioController>& type) {
  type.Field("play", &MonitorAudioController::play)
      .Method("SetMonitorEffect", &MonitorAudioController::SetMonitorEffect);
}

// Each character's voice track, then its effects track.
MonitorAudioController::MonitorAudioController()
    : TimeLineNameReferenceValue{"Monitor-Ysolde", "Monitor-Ysolde-SFX", "Monitor-ZeqA",  "Monitor-ZeqA-SFX",
                                 "Monitor-VorQ",   "Monitor-VorQ-SFX",   "Monitor-PyxE",  "Monitor-PyxE-SFX",
                                 "Monitor-Tamsk",  "Monitor-Tamsk-SFX",  "Monitor-Oxley", "Monitor-Oxley-SFX",
                                 "Monitor-JovR",   "Monitor-JovR-SFX",   "Monitor-UrBex", "Monitor-UrBex-SFX",
                                 "Monitor-QaLu",   "Monitor-QaLu-SFX",   "Monitor-Wyck",  "Monitor-Wyck-SFX",
                                 "Monitor-Iselt",  "Monitor-Iselt-SFX",  "Monitor-FeXo",  "Monitor-FeXo-SFX",
                                 "Monitor-ZuM",    "Monitor-ZuM-SFX",    "Monitor-KyvE",  "Monitor-KyvE-SFX",
                                 "Monitor-GwoP",   "Monitor-GwoP-SFX",   "Monitor-XaV",   "Monitor-XaV-SFX"} {}

void MonitorAudioController::SetMonitorEffect() { engine::Audio::Get().SetParameter("Monitoring", 100, &object()); }

void MonitorAudioController::OnStart() {
  SetMonitorEffect();
  // A director that is already set wins; the search is only a fallback.
  if (!play) {
    // The scene's story timeline hangs from its object of that name, wherever the monitor stands.
    engine::SceneObject* root = engine::FindObject("TimelineRoot");
    if (!root) engine::LogWarning("[MonitorAudioController] the scene has no TimelineRoot");
    engine::SceneObject* first = root && root->ChildCount() > 0 ? root->Child(0) : nullptr;
    play = first ? first->Get<engine::Director>() : nullptr;
  }
  engine::Timeline* asset = play ? play->GetTimeline() : nullptr;
  if (!asset) return;
  const std::set<std::string> names(TimeLineNameReferenceValue.begin(), TimeLineNameReferenceValue.end());
  for (engine::Track* track : asset->OutputTracks()) {
    // Names must match exactly, case included, unlike the substring matching of the copying tool.
    if (names.contains(track->name)) play->Bind(*track, &object());
  }
}

void MonitorOutputData::Describe(engine::Type<MonitorOutputData>& type) {
  type.Field("StartTime", &MonitorOutputData::StartTime)
      .Field("EndTime", &MonitorOutputData::EndTime)
      .Field("ActorNameList", &MonitorOutputData::ActorNameList);
}

void MonitorOutputController::Describe(engine::Type<MonitorOutputController>& type) {
  type.Field("monitOutputDataList", &MonitorOutputController::monitOutputDataList)
      .Method("BuildMonitorOutputData", &MonitorOutputController::BuildMonitorOutputData)
      .Method("BuildMonitorOutputDataByIndex", &MonitorOutputController::BuildMonitorOutputDataByIndex)
      .Method("DeleteOldMonitorClips", &MonitorOutputController::DeleteOldMonitorClips);
}

void MonitorOutputController::Init() {
  if (std::exchange(Inited, true)) return;
  CurrentDirector = Get<engine::Director>();
  if (CurrentDirector) CurrentTimelineAsset = CurrentDirector->GetTimeline();
}

engine::Track* MonitorOutputController::GetMonitorTrackGroup() {
  if (!CurrentTimelineAsset) {
    engine::LogInfo("Can not find timeline asset!");
    return nullptr;
  }
  if (CurrentTimelineAsset->OutputTracks().empty()) {
    engine::LogError("[GetMonitorTrackGroup] CurrentTimelineAsset.GetOutputTracks() is null");
    return nullptr;
  }
  for (const auto& root : CurrentTimelineAsset->tracks) {
    // Case is ignored, and the first fitting group among the roots wins.
    if (dynamic_cast<engine::GroupTrack*>(root.get()) &&
        engine::ToLower(root->name).find("monitor") != std::string::npos) {
      return root.get();
    }
  }
  return nullptr;
}

engine::Track* MonitorOutputController::GetMonitorTrackByActorName(const std::string& name) {
  const std::vector<engine::Track*> children = EventChildren(groupTrack.Get());
  if (children.empty()) {
    engine::LogInfo("MonitorGroup Track has no children");
    return nullptr;
  }
  for (engine::Track* child : children) {
    // The first child containing the name wins. "ZeqA" is also contained in "Monitor-ZeqA-SFX", so
    // the plain voice track has to stand before its effects track in the group, or voice clips
    // land on the effects track.
    if (engine::ToLower(child->name).find(engine::ToLower(name)) != std::string::npos) return child;
  }
  return nullptr;
}

// Gives back the first list entry that the track name contains, in the list's own spelling, or an
// empty name when none fits. List order decides between two entries that both match.
bool MonitorOutputController::IsNameInMonitorOutputData(const std::string& trackName,
                                                        const std::vector<std::string>& nameList,
                                                        std::string& actorName) {
  actorName.clear();
  const std::string track = engine::ToLower(trackName);
  for (const std::string& name : nameList) {
    if (track.find(engine::ToLower(name)) != std::string::npos) {
      actorName = name;
      return true;
    }
  }
  return false;
}

bool MonitorOutputController::FindGroup(const char* operation) {
  Init();
  if (!CurrentTimelineAsset) {
    engine::LogInfo("Can not find timeline asset!");
    return false;
  }
  // Looked up anew for each operation, since GetMonitorTrackByActorName reads this member and not
  // the timeline.
  groupTrack = GetMonitorTrackGroup();
  if (!groupTrack) {
    engine::LogInfo("Can not find monitorGroup");
    return false;
  }
  if (EventChildren(groupTrack.Get()).empty()) {
    engine::LogInfo("MonitorGroup Track has no children");
    return false;
  }
  if (CurrentTimelineAsset->OutputTracks().empty()) {
    engine::LogError("[{0}] CurrentTimelineAsset.GetOutputTracks() is null", operation);
    return false;
  }
  return true;
}

void MonitorOutputController::BuildMonitorOutputData() {
  // Checked here as well as per window, so a missing group is logged once and not for every entry.
  if (!FindGroup("BuildMonitorOutputData")) return;
  for (int i = 0; i < static_cast<int>(monitOutputDataList.size()); ++i) BuildMonitorOutputDataByIndex(i);
}

void MonitorOutputController::BuildMonitorOutputDataByIndex(int i) {
  engine::LogInfo("BuildMonitorOutputDataByIndex:{0}", i);
  if (i < 0 || i >= static_cast<int>(monitOutputDataList.size())) return;
  if (!FindGroup("BuildMonitorOutputData")) return;
  const MonitorOutputData& data = monitOutputDataList[i];
  std::vector<std::string> effects;
  for (const std::string& name : data.ActorNameList) effects.push_back(name + "-SFX");
  // The monitor tracks themselves are never copied from: new clips on them would be walked again.
  std::vector<engine::Track*> sources;
  for (engine::Track* track : CurrentTimelineAsset->OutputTracks()) {
    if (dynamic_cast<AudioEventTrack*>(track) && !IsInside(track, groupTrack.Get())) sources.push_back(track);
  }
  for (engine::Track* track : sources) {
    std::string matched;
    // Effects names are tried first because the plain name also fits an effects track. For a track
    // named "ZeqA-SFX", trying "ZeqA" first would send its clips to the voice monitor.
    if (IsNameInMonitorOutputData(track->name, effects, matched) ||
        IsNameInMonitorOutputData(track->name, data.ActorNameList, matched)) {
      GenerateClips(*track, data, matched);
    }
  }
}

void MonitorOutputController::GenerateClips(const engine::Track& sourceTrack, const MonitorOutputData& data,
                                            const std::string& strMonitorTrackName) {
  engine::Track* target = GetMonitorTrackByActorName(strMonitorTrackName);
  if (!target) return;
  std::vector<const engine::Clip*> copied;
  for (const auto& clip : sourceTrack.clips) {
    // A clip is chosen by its start alone, both ends of the window included. With a window of 10
    // to 20, a clip from 8 to 12 is left out, while one from 18 to 25 is taken.
    if (clip->start >= data.StartTime && clip->start <= data.EndTime) copied.push_back(clip.get());
  }
  for (const engine::Clip* clip : copied) {
    engine::Clip& made = target->CreateDefaultClip();
    auto* line = dynamic_cast<AudioEventClip*>(&made);
    const auto* original = dynamic_cast<const engine::SoundClip*>(clip);
    // When either clip is of another kind, only the timing and name are carried over.
    if (line && original) line->event = engine::SoundId(original->event.id);
    made.start = clip->start;
    // Cuts a clip at the window's end: the one from 18 to 25 becomes 2 seconds long.
    made.duration = clip->End() <= data.EndTime ? clip->duration : data.EndTime - clip->start;
    made.name = clip->name;
  }
}

void MonitorOutputController::DeleteOldMonitorClips() {
  if (!FindGroup("BuildMonitorOutputData")) return;
  // Empties each audio event track directly in the group, clips placed by hand included. Without
  // this step, building again doubles the copies.
  for (engine::Track* child : EventChildren(groupTrack.Get())) {
    while (!child->clips.empty()) child->DeleteClip(child->clips.back().get());
  }
}

}  // namespace game
