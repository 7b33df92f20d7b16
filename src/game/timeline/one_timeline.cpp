/*
 * Runs one story on a director: loads its asset, starts, stops, seeks and steps it, and reports
 * its end through a callback. Loading is followed by CalculateDuration, which may have to wait for
 * the save before the length is known. ToPlay stores the callback and starts the director; after
 * that OnFrame, the fast-forward routine and DoFastForward can each find the end and finish
 * through EndAt, while the second stage has its own ending in OnFrame. Positions on the director
 * are director time, and StoryStart is the offset between that and story time.
 */
#include "game/timeline/one_timeline.h"

#include "engine/scene/scenes.h"
#include "engine/sequencer/director.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/ui_fallback.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/current_time_args.h"
#include "game/timeline/mask_tracks_mute_controller.h"
#include "game/timeline/timeline_manager.h"

namespace game {
namespace {

// Seconds between two steps of a stepping routine. How far one step goes is set apart from this,
// in TimelineManager.
constexpr double kStepWait = 0.01;
constexpr double kSlowStepWait = 0.001;

void RecordTimeline(CommandTimeline::OperationMode mode, double time) {
  Record(CommandTimeline(mode, static_cast<float>(time)));
}

TimelineManager* Manager() { return TimelineManager::GetInstance(); }

void ClearCurrentTimeline() {
  if (TimelineManager* manager = Manager()) manager->CurrentTimeline = nullptr;
}

}  // namespace

void MuteTrackInfo::Describe(engine::Type<MuteTrackInfo>& type) {
  type.Field("strName", &MuteTrackInfo::strName)
      .Field("bMuted", &MuteTrackInfo::bMuted)
      .Field("bGroup", &MuteTrackInfo::bGroup);
}

void OneTimeline::Describe(engine::Type<OneTimeline>& type) {
  // ToPlay goes through a lambda because it takes a callback; started by name, the story plays
  // with an empty one.
  type.Field("StartTime", &OneTimeline::StartTime)
      .Field("StoryName", &OneTimeline::StoryName)
      .Field("NeedRefreshBindingObjs", &OneTimeline::NeedRefreshBindingObjs)
      .Field("bindGoList", &OneTimeline::bindGoList)
      .Field("MuteTrackInfoList", &OneTimeline::MuteTrackInfoList)
      .Field("MuteTrackInfoList2", &OneTimeline::MuteTrackInfoList2)
      .Method(
          "ToPlay", +[](OneTimeline& timeline) { timeline.ToPlay({}); })
      .Method("ToStop", &OneTimeline::ToStop)
      .Method("PauseTimeline", &OneTimeline::PauseTimeline)
      .Method("ToResume", &OneTimeline::ToResume)
      .Method("ToPause", &OneTimeline::ToPause)
      .Method("PlayTimeline", &OneTimeline::PlayTimeline)
      .Method("FastForward", &OneTimeline::FastForward)
      .Method("Rewind", &OneTimeline::Rewind)
      .Method("SlowForward", &OneTimeline::SlowForward)
      .Method("StopCooutines", &OneTimeline::StopCooutines)
      .Method("DoFastForward", &OneTimeline::DoFastForward)
      .Method("DoFastBackward", &OneTimeline::DoFastBackward)
      .Method("GotoTime", &OneTimeline::GotoTime)
      .Method("GetCurrentTime", &OneTimeline::GetCurrentTime)
      .Method("GetTime", &OneTimeline::GetTime)
      .Method("GetTotalTime", &OneTimeline::GetTotalTime)
      .Method("IsPlaying", &OneTimeline::IsPlaying)
      .Method("RefreshTimelineAsset", &OneTimeline::RefreshTimelineAsset)
      .Method("ToProcessTransformPosition", &OneTimeline::ToProcessTransformPosition)
      .Method("SumPlayerVoiceAmount", &OneTimeline::SumPlayerVoiceAmount);
}

// The director is looked up only while none is held, so one given through Init is kept.
bool OneTimeline::FetchDirector() {
  if (!director) director = Get<engine::Director>();
  return director;
}

engine::Timeline* OneTimeline::Asset() const { return director ? director->GetTimeline() : nullptr; }

void OneTimeline::Init(engine::Director* timeline_director, std::string name) {
  director = timeline_director;
  CalculateDuration();
  strName = std::move(name);
}

// The shared bundle is tried first. The DLC's own bundle is asked only when that finds nothing and
// the level's version tag leads to DLC data.
void OneTimeline::LoadAsset(const std::string& asset_name) {
  engine::Timeline* asset = nullptr;
  if (GlobalManager* global = GlobalManager::GetInstance()) {
    asset = global->LoadResourceFromMgr<engine::Timeline>("timelinebundle", asset_name, ".playable", "TimeLine",
                                                          "StreamingAssets/AssetBundles/");
    const GameMgr* level = GameMgr::GetInstance();
    const KestrumDLCData* dlc = level ? global->DLCInfoIns.GetDlcData(level->DlcVersionTag) : nullptr;
    if (!asset && dlc) {
      asset = global->LoadResourceFromMgr<engine::Timeline>(dlc->GetDlcResourcePath(), asset_name, ".playable",
                                                            dlc->DLCEditorTimelinePath, "");
    }
  }
  // A failed load is stored as well: member and director both get null, so the previous asset does
  // not stay in place under the new name.
  m_playableAsset = asset;
  if (director) director->SetTimeline(asset);
}

void OneTimeline::OnStart() {
  // RefreshTimelineAsset sets Inited, so an asset chosen before the start is not replaced by the
  // one StoryName points to.
  if (!StoryName.empty() && !Inited) {
    FetchDirector();
    const std::string name = LocalizedOrKey(StoryName);
    LoadAsset(name);
    engine::LogInfo("[TestLog]path =[{0}] is [{1}]", name, m_playableAsset ? m_playableAsset->name : "null");
    CalculateDuration();
    UIRoot* screen = UIRoot::GetInstance();
    const GameMgr* level = GameMgr::GetInstance();
    // Other timelines may start in the same level, so only the level's own story may set the
    // length on the screen.
    if (screen && level && level->StoryTimeline.Get() == this) screen->SetTotalTime(m_TotalDuration);
  }
  if (engine::Scenes().ActiveName() == "SecondDLCLevel1") BindSceneObjects();
}

void OneTimeline::RefreshTimelineAsset(const std::string& asset_name) {
  Inited = true;
  FetchDirector();
  // Stopping comes before the load, so a story still playing is ended, and its callback called,
  // while its own asset is on the director.
  ToStop();
  LoadAsset(asset_name);
  CalculateDuration();
  if (auto* mask = Get<MaskTracksMuteController>()) mask->RefreshMaskTracksMuteStatus();
  engine::LogInfo("[TestLog]RefreshTimelineAsset {0}", m_playableAsset ? m_playableAsset->name : "null");
  // Sent last, so that handlers find the new asset already in place.
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_TIMELINEREFRESH));
}

void OneTimeline::CalculateDuration() {
  GameSaveManager* save = GameSaveManager::GetInstance();
  if (save && save->GetSaveData()) {
    engine::LogInfo("[TestLog]CalculateDuration has data");
    ProcessDataAfterSaveDataInit();
  } else if (save) {
    engine::LogInfo("[TestLog]CalculateDuration has no data");
    save->RegisteSaveDataInit({this, &OneTimeline::ProcessDataAfterSaveDataInit});
  } else {
    // Without a save facade no save will ever be read; waiting would leave the story without a length.
    ProcessDataAfterSaveDataInit();
  }
}

double OneTimeline::GetTime() const {
  // Zero marks a length that is not known yet, and the asset is then asked instead.
  if (m_TotalDuration != 0) return m_TotalDuration;
  if (!director) {
    engine::LogInfo("director is null");
    return 0;
  }
  if (!Asset()) {
    engine::LogInfo("playableAsset is null");
    return 0;
  }
  return Asset()->Duration();
}

float OneTimeline::GetDuration() const { return director ? static_cast<float>(m_TotalDuration) : 0; }

// Outside the second stage StartTime is only the point where ToPlay begins, and story time still
// counts from 0. In the second stage, with a StartTime of 40, a director time of 55 is story time
// 15.
double OneTimeline::StoryStart() const { return m_bFreeDlcStage2 ? StartTime : 0; }

double OneTimeline::GetCurrentTime() const { return director ? director->Time() - StoryStart() : -1; }

void OneTimeline::ToPlay(TimelineOverCallBack on_finish) {
  FetchDirector();
  CalculateDuration();
  CurCallBackFunc = std::move(on_finish);
  if (bIsPlaying || !director) return;
  director->SetTime(StartTime);
  director->Play();
  // Starting past zero skips the walks before StartTime, so the objects they move have to be put
  // in place here, after the time is set.
  ProcessTransformPosition();
  if (m_bFreeDlcStage2) {
    if (const UIRoot* screen = UIRoot::GetInstance()) {
      for (engine::SceneObject* panel :
           {screen->QuestionPanel.Get(), screen->NamePadPanel.Get(), screen->PlayPanel.Get()}) {
        engine::SetActive(panel, false);
      }
    }
  }
  engine::LogInfo("Director play");
  bIsPlaying = true;
}

void OneTimeline::ToStop() {
  // Keeps a second stop from reporting again. The flag stays true during a pause, so a paused
  // story can still be stopped.
  if (!bIsPlaying) return;
  if (director) {
    director->Stop();
    director->SetTime(0);
  }
  // The callback may start another play, so it is taken first.
  TimelineOverCallBack finished = std::exchange(CurCallBackFunc, {});
  // Cleared before the callback runs, because ToPlay returns early while this is true and a
  // callback could not start the next play.
  bIsPlaying = false;
  ClearCurrentTimeline();
  finished(strName);
}

// Unlike ToStop, this leaves the director's time alone, so EndAt can hold the story on its last
// moment. The stored callback is emptied before it is called, so one play is reported once.
void OneTimeline::PlayOver() {
  ClearCurrentTimeline();
  TimelineOverCallBack finished = std::exchange(CurCallBackFunc, {});
  bIsPlaying = false;
  finished(strName);
}

void OneTimeline::EndAt(double director_time) {
  // Held there, as at the end of normal play; a director left running would wrap round to its start.
  director->Stop();
  director->SetTime(director_time);
  PlayOver();
}

void OneTimeline::OnFrame() {
  if (!director) return;
  const double now = director->Time();
  const double frame = engine::DeltaTime();
  if (m_bFreeDlcStage2) {
    if (now + frame >= director->Duration()) EndSecondStage();
    return;
  }
  // Looks one frame ahead, to end the story before the director runs past it. With a length of 60
  // and a frame of 0.02, a time of 59.99 gives 60.01, and the director is then set to exactly 60.
  if (m_TotalDuration <= now + frame) EndAt(m_TotalDuration);
}

// This ending does not go through PlayOver, so the finish callback is not called. The fade to the
// next scene needs the DLC's level data, but the object is destroyed with or without it.
void OneTimeline::EndSecondStage() {
  director->Stop();
  director->SetTime(m_TotalDuration);
  const GlobalManager* global = GlobalManager::GetInstance();
  const GameSaveManager* save = GameSaveManager::GetInstance();
  const KestrumDLCData* dlc = global && save ? global->DLCInfoIns.GetDlcData(save->GetCurrentDlcID()) : nullptr;
  if (const KestrumDlcLevelData* level = dlc ? dlc->GetDlcLevelData(1) : nullptr) {
    Initiate::Fade(level->TagLevelSceneName, engine::kBlack, 2);
  }
  engine::Destroy(&object());
}

void OneTimeline::PauseTimeline() {
  // A running fast-forward or rewind sets the director's time itself and would keep moving the
  // story during the pause.
  StopCooutines();
  if (!director) return;
  director->Pause();
  RecordTimeline(CommandTimeline::OperationMode::OperationMode_Pause, director->Time());
}

void OneTimeline::ToResume() {
  if (!director) return;
  director->Resume();
  RecordTimeline(CommandTimeline::OperationMode::OperationMode_Resume, director->Time());
}

void OneTimeline::ToPause() {
  if (!director) return;
  director->Pause();
  StartRoutine(ToGo(), "ToGo");
}

engine::Routine OneTimeline::ToGo() {
  co_await engine::Seconds(2);
  ToResume();
}

void OneTimeline::PlayTimeline() {
  StopCooutines();
  if (director) director->Play();
}

void OneTimeline::PlayForceTimeline(TimelineOverCallBack on_finish) {
  PlayTimeline();
  CurCallBackFunc = std::move(on_finish);
}

// StopCooutines finds the fast-forward and rewind routines by these names, so the spelling has to
// agree in both places.
void OneTimeline::FastForward() { StartRoutine(DoFastForwardStep(), "DoFastForwardStep"); }
void OneTimeline::Rewind() { StartRoutine(DoRewindStep(), "DoRewindStep"); }
void OneTimeline::SlowForward() { StartRoutine(DoSlowForwardStep(), "DoSlowForwardStep"); }

void OneTimeline::StopCooutines() {
  StopRoutine("DoRewindStep");
  StopRoutine("DoFastForwardStep");
}

namespace {
// The member pointer picks which of the manager's step sizes to read. It is read anew for each
// step, so a change takes effect while a routine runs; the fallback serves when there is no
// manager.
float StepOf(float TimelineManager::*size, float fallback) {
  const TimelineManager* manager = Manager();
  return manager ? manager->*size : fallback;
}
}  // namespace

engine::Routine OneTimeline::DoFastForwardStep() {
  while (true) {
    co_await engine::Seconds(kStepWait);
    // Tested after every wait, since the director can go away while the routine sleeps.
    if (!director) co_return;
    director->SetTime(director->Time() + StepOf(&TimelineManager::FAST_FOWARD_TIME, 0.0001f));
    // The end of the story may have cleared the current timeline already; then this step is the last one.
    const OneTimeline* current = CurrentStoryTimeline();
    if (!current || current->GetCurrentTime() > m_TotalDuration) {
      EndAt(StoryEnd());
      co_return;
    }
    director->Evaluate();
  }
}

engine::Routine OneTimeline::DoRewindStep() {
  while (true) {
    co_await engine::Seconds(kStepWait);
    if (!director) co_return;
    const float step = StepOf(&TimelineManager::FAST_FOWARD_TIME, 0.0001f);
    // In the second stage a step that would land before the start is not taken, and the director
    // stays where it is. With a start of 40, a time of 40.25 and a step of 0.5, it would reach
    // 39.75, so it remains at 40.25.
    if (m_bFreeDlcStage2 && StoryStart() > director->Time() - step) co_return;
    director->SetTime(director->Time() - step);
    if (GetCurrentTime() <= 0) {
      // Outside the second stage a step may overshoot, for instance from 0.25 to -0.25, and is
      // pulled back to 0 before the scene is evaluated.
      director->SetTime(StoryStart());
      director->Evaluate();
      co_return;
    }
    director->Evaluate();
  }
}

engine::Routine OneTimeline::DoSlowForwardStep() {
  while (true) {
    co_await engine::Seconds(kSlowStepWait);
    if (!director) co_return;
    director->SetTime(director->Time() + StepOf(&TimelineManager::SLOW_FOWARD_TIME, 0.05f));
    if (director->Time() > StoryEnd()) {
      // Only holds the story at its end and calls no callback. Outside the second stage this time
      // equals the story's length, so the test in OnFrame then finishes the play.
      director->SetTime(StoryEnd());
      co_return;
    }
    director->Evaluate();
  }
}

void OneTimeline::DoFastForward() {
  if (!director) return;
  director->SetTime(director->Time() + StepOf(&TimelineManager::FAST_FOWARD_TIME, 0.0001f));
  // Both values are director times: StoryEnd adds the start to the length, so a start of 40 and a
  // length of 30 give 70, while the director's duration already counts from 0.
  const double end = m_bFreeDlcStage2 ? StoryEnd() : director->Duration();
  if (director->Time() > end) {
    EndAt(end);
  } else {
    director->Evaluate();
  }
}

void OneTimeline::DoFastBackward() {
  if (!director) return;
  director->SetTime(director->Time() - StepOf(&TimelineManager::FAST_FOWARD_TIME, 0.0001f));
  // Clamped after the step, so a step larger than what is left lands on the start. DoRewindStep
  // instead stops short of it in the second stage.
  if (director->Time() <= StoryStart()) director->SetTime(StoryStart());
  director->Evaluate();
}

void OneTimeline::GotoTime(double fraction) {
  if (!director) return;
  // The fraction is not clamped, so callers keep it from 0 to 1. With a start of 40 and a length
  // of 30, 0.5 seeks to director time 55, while the message below carries story time 15.
  director->SetTime(m_TotalDuration * fraction + StoryStart());
  director->Evaluate();
  // A seek can jump over whole walks, so their objects are placed anew for the time just set.
  ProcessTransformPosition();
  ProcessAnswerTutorial();
  CurrentTimeArgs args;
  // The cast drops the part after the point, so 12.9 is sent as 12. The arguments are a local, and
  // the pointer to them is good only until this method returns.
  args.CurrentTime = static_cast<int>(m_TotalDuration * fraction);
  UIFallback::Instance().Running(UIFallback::kCurrentTime, &args);
}

void OneTimeline::ProcessAnswerTutorial() {
  // The exchange takes the lock and tells whether it was already held, so a graph event that leads
  // back here through a seek returns at once.
  if (std::exchange(process_answer_tutorial_run_lock, true)) return;
  const GameMgr* level = GameMgr::GetInstance();
  // The order matters: sending stands last in the chain, so it happens only when every other
  // condition holds. The event is marked as sent only if the send succeeded, and a failed one is
  // tried again at the next seek.
  if (level && level->CurrentLevelID == 0 && level->CurrentGameState() != GameMgr::GameState_Ready &&
      level->DlcVersionTag == 0 && GlobalData::GetTutorialFinishCounts() == 1 &&
      !GlobalData::IsGraphEventSentBefore("ClickAnswer") && SendToSceneGraph("ClickAnswer")) {
    GlobalData::SetGraphEventSent("ClickAnswer");
    StartRoutine(WaitForClearAnswerTutorial(), "WaitForClearAnswerTutorial");
  }
  process_answer_tutorial_run_lock = false;
}

engine::Routine OneTimeline::WaitForClearAnswerTutorial() {
  // The lock is held across the wait, so a second routine started within those three seconds
  // leaves without sending anything.
  if (std::exchange(wait_for_clear_answer_tutorial_run_lock, true)) co_return;
  co_await engine::Seconds(3);
  for (const char* event : {"FinishClickAnswer", "FinishClickRestart"}) {
    // The two events are handled independently: one that was sent before, or fails now, does not
    // hold back the other.
    if (!GlobalData::IsGraphEventSentBefore(event) && SendToSceneGraph(event)) GlobalData::SetGraphEventSent(event);
  }
  wait_for_clear_answer_tutorial_run_lock = false;
}

void OneTimeline::ToProcessTransformPosition() {
  if (!m_bFreeDlcStage2) return;
  ProcessTransformPosition();
  if (const UIRoot* screen = UIRoot::GetInstance()) engine::SetActive(screen->PlayPanel.Get(), false);
}

}  // namespace game
