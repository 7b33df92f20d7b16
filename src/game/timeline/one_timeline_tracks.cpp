// How a story's asset is fitted to the running game: its length by the save, muting, binding and placing.
#include <algorithm>

#include "engine/sequencer/activation_track.h"
#include "engine/sequencer/director.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/save/dlc_scene_helpers.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/movement/transform_tween.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/tracks/voice_tracks.h"

namespace game {
namespace {

// With no screen up the length is simply not shown, so the callers need no check of their own.
void ShowTotalTime(double seconds) {
  if (UIRoot* screen = UIRoot::GetInstance()) screen->SetTotalTime(seconds);
}

}  // namespace

// Turns the second stage on only when every condition holds: loaded save data, a level with a
// non-zero DlcVersionTag, a free DLC as the current one, level 0, and a record that asks for the
// forced timeline. It never clears m_bFreeDlcStage2, so an early return leaves the flag as it was.
void OneTimeline::ChooseStage() {
  const GameSaveManager* save = GameSaveManager::GetInstance();
  KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  const GameMgr* level = GameMgr::GetInstance();
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!record || !level || level->DlcVersionTag == 0 || !global) return;
  if (!global->IsFreeDlc(save->GetCurrentDlcID()) || level->CurrentLevelID != 0) return;
  if (!record->GetDlcInfo()->NeedPlayForceTimeLine()) return;
  m_bFreeDlcStage2 = true;
}

// Picks one of three lengths. With a whole asset of 300 seconds and a first stage of 120, stage
// one gets 120, stage two gets 180 with StartTime at 120, and other levels get the full 300.
// Without save data the level counts as an ordinary one, so the record has to be loaded before
// this runs.
void OneTimeline::ProcessDataAfterSaveDataInit() {
  FetchDirector();
  const GlobalManager* global = GlobalManager::GetInstance();
  const double first_stage = global ? global->DLCInfoIns.GetDurationOfFreeDlcLevel() : 0;
  const double whole = director ? director->Duration() : 0;

  const GameSaveManager* save = GameSaveManager::GetInstance();
  const GameMgr* level = GameMgr::GetInstance();
  const bool free_first_level = save && save->GetSaveData() && level && level->DlcVersionTag != 0 && global &&
                                global->IsFreeDlc(save->GetCurrentDlcID()) && level->CurrentLevelID == 0;
  // A flag that is already set skips the choice and goes straight to stage two below.
  if (free_first_level && !m_bFreeDlcStage2) {
    ChooseStage();
    if (!m_bFreeDlcStage2) {
      m_TotalDuration = first_stage;
      engine::LogInfo("[TestLog]bFreeDlcStage1");
      ProcessMuteTracks(&MuteTrackInfoList);
      ShowTotalTime(m_TotalDuration);
      if (NeedRefreshBindingObjs) BindSceneObjects();
      return;
    }
  }
  if (m_bFreeDlcStage2) {
    m_TotalDuration = whole - first_stage;
    StartTime = static_cast<float>(first_stage);
    if (auto* auto_start = engine::FindComponent<DlcSceneAutoStart>()) auto_start->PlayerMoveToPos();
    engine::LogInfo("[TestLog]bFreeDlcStage2");
    ProcessMuteTracks(&MuteTrackInfoList2);
    if (GameMgr* running = GameMgr::GetInstance()) running->SetActorsCanInteract(false);
  } else {
    engine::LogInfo("[TestLog]No dlc");
    m_TotalDuration = whole;
    ProcessMuteTracks(&MuteTrackInfoList);
  }
  ShowTotalTime(m_TotalDuration);
  if (NeedRefreshBindingObjs) BindSceneObjects();
}

// Entries are applied in list order and matched by substring, so "Voice" also hits "Voice_A", and
// a later entry overrides an earlier one on the same track.
void OneTimeline::ProcessMuteTracks(const std::vector<MuteTrackInfo>* list) {
  if (!list) {
    engine::LogError("[ProcessMuteTracks] mtiList is null");
    return;
  }
  if (!director) {
    FetchDirector();
    engine::LogError("[ProcessMuteTracks] director is null");
  }
  engine::Timeline* asset = Asset();
  if (!asset) {
    engine::LogError("[ProcessMuteTracks] m_bPlayableAssetNotInit is true");
    return;
  }
  if (asset->tracks.empty()) {
    engine::LogError("[ProcessMuteTracks] tracks is null");
    return;
  }
  // Groups alone give no outputs.
  const std::vector<engine::Track*> outputs = asset->OutputTracks();
  if (outputs.empty()) {
    engine::LogError("[ProcessMuteTracks] timelineAsset.GetOutputTracks() is null");
    return;
  }
  for (const MuteTrackInfo& entry : *list) {
    if (!entry.bGroup) {
      for (engine::Track* track : outputs) {
        if (track->name.find(entry.strName) != std::string::npos) track->muted = entry.bMuted;
      }
      continue;
    }
    // A group entry looks at top-level groups only and mutes their direct AudioEventTrack
    // children. The group itself, other kinds of track and nested groups keep their state.
    for (const auto& root : asset->tracks) {
      auto* group = dynamic_cast<engine::GroupTrack*>(root.get());
      if (!group || group->name.find(entry.strName) == std::string::npos) continue;
      for (const auto& child : group->tracks) {
        if (dynamic_cast<AudioEventTrack*>(child.get())) child->muted = entry.bMuted;
      }
    }
  }
}

// Walks tracks and bindGoList together, but only a tween track uses an entry up. With entries A
// and B and the tracks activation, tween, activation, tween, the first two get A and the last two
// get B. Reordering the tracks in the asset therefore changes what they are bound to.
void OneTimeline::BindSceneObjects() {
  FetchDirector();
  engine::Timeline* asset = Asset();
  if (!asset) return;
  std::size_t next = 0;
  for (engine::Track* track : asset->OutputTracks()) {
    // Once the last entry is used up, the tracks that follow keep the binding they had.
    if (next >= bindGoList.size()) break;
    engine::SceneObject* entry = bindGoList[next].Get();
    // An empty entry holds the list up, so nothing after it is bound.
    if (!entry) continue;
    if (dynamic_cast<TransformTweenTrack*>(track)) {
      director->Bind(*track, entry);
      ++next;
    } else if (dynamic_cast<engine::ActivationTrack*>(track) ||
               (dynamic_cast<AudioEventTrack*>(track) && track->name != "MonitorMask")) {
      director->Bind(*track, entry);
    }
  }
  // Counts the entries used up by tween tracks, not every Bind call.
  engine::LogInfo("Binding Count: {0}", next);
}

// Puts tweened objects where their finished clips would have left them. The lock turns a nested
// call into a no-op, and each way out of the loop must still reach the line that releases it.
void OneTimeline::ProcessTransformPosition() {
  if (std::exchange(process_transform_position_run_lock, true)) return;
  engine::Timeline* asset = director ? Asset() : nullptr;
  const double now = director ? director->Time() : 0;
  for (engine::Track* track : asset ? asset->OutputTracks() : std::vector<engine::Track*>{}) {
    if (!dynamic_cast<TransformTweenTrack*>(track)) continue;
    engine::SceneObject* moved = director->BoundObject(*track);
    // BindSceneObjects hands out entries in track order, so after the first unbound tween track it
    // has bound no later one either.
    if (!moved) break;
    const auto inside = [now](const auto& clip) { return clip->start <= now && now <= clip->End(); };
    // A clip under the current time, both ends included, leaves its track alone here.
    if (std::any_of(track->clips.begin(), track->clips.end(), inside)) continue;
    int index = 0;
    // Each finished clip sets the position in turn, so the last finished one in the list wins:
    // with clips ending at 5 and 9 and the time at 12, the object stands at the second end.
    for (const auto& clip : track->clips) {
      const auto* walk = dynamic_cast<const TransformTweenClip*>(clip.get());
      if (walk && walk->End() < now) {
        if (engine::SceneObject* end = director->Resolve(walk->endLocation)) {
          moved->SetPosition(end->Position());
        } else {
          engine::LogInfo("Binding name: {0} clipIndex:{1} tweenClip.endLocation is null", moved->name, index);
        }
      }
      ++index;
    }
  }
  process_transform_position_run_lock = false;
}

// Adds up clip lengths, so lines that overlap count in full: 3.5 and 2 seconds give 5.5. Muted
// tracks are left out, so the sum depends on ProcessMuteTracks having run.
float OneTimeline::SumPlayerVoiceAmount() {
  engine::Timeline* asset = Asset();
  if (!asset) return 0;
  float sum = 0;
  for (engine::Track* track : asset->OutputTracks()) {
    if (!dynamic_cast<AudioEventTrack*>(track) || track->muted) continue;
    for (const auto& clip : track->clips) {
      const auto* line = dynamic_cast<const AudioEventClip*>(clip.get());
      if (!line || line->SpeicalActorSfx) continue;
      sum += static_cast<float>(line->duration);
      if (line->duration >= 40) engine::LogInfo("****** {0} name is {1}", line->duration, line->name);
    }
  }
  return sum;
}

}  // namespace game
