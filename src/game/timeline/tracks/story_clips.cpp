/*
 * Implements the story's clips for subtitles, events, reversed playback and audio previews, and a
 * component that presses play after a delay. The clips act when the sequencer calls OnPlay,
 * OnPrepare or OnPause. The reversed clip drives a second director: at each update it turns its
 * own local time into a time counted back from that director's end.
 */
#include "game/timeline/tracks/story_clips.h"

#include <algorithm>
#include <cmath>

#include "engine/sequencer/director.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/global_manager.h"
#include "game/screens/ui_root.h"

namespace game {

void SubtitleBehaviour::Describe(engine::Type<SubtitleBehaviour>& type) {
  type.Base<engine::Clip>().Field("strTitle", &SubtitleBehaviour::strTitle);
}

void SubtitleBehaviour::OnPlay() {
  if (UIRoot* screen = UIRoot::GetInstance()) screen->SetSubtitle(strTitle);
}

// Empties the screen's subtitle whichever clip set it, so text from an overlapping clip goes too.
void SubtitleBehaviour::OnPause() {
  if (UIRoot* screen = UIRoot::GetInstance()) screen->SetSubtitle({});
}

void KestrumEventPlayableBehaviour::Describe(engine::Type<KestrumEventPlayableBehaviour>& type) {
  type.Base<engine::Clip>()
      .Field("EventTypUsing", &KestrumEventPlayableBehaviour::EventTypUsing)
      .Field("StringNameOfEvent", &KestrumEventPlayableBehaviour::StringNameOfEvent);
}

void KestrumEventPlayableBehaviour::OnPlay() {
  // Marked before the dispatch, so a handler that leads back here cannot send the event twice.
  if (std::exchange(HaveSent, true)) return;
  Dispatch(EventTypUsing, StringNameOfEvent);
}

// UpdateTime uses the director unchecked, so callers have to pass this test first.
bool ReverseTimelineBehaviour::HasAsset() const { return director && director->GetTimeline(); }

// Counts back from the end. For a length of 10, a local time of 3 gives 7 in each mode. At 12,
// Hold stays at 0, Loop gives 10 - 2 = 8, and None gives -2.
void ReverseTimelineBehaviour::UpdateTime() {
  // The floor of 0.1 keeps the divisor of fmod above zero for an empty timeline.
  const double length = std::max(0.1, director->Duration());
  const double t = LocalTime();
  switch (director->wrap_mode) {
    case engine::WrapMode::Hold:
      director->SetTime(std::min(length, std::max(0.0, length - t)));
      break;
    case engine::WrapMode::Loop:
      director->SetTime(length - std::max(0.0, std::fmod(t, length)));
      break;
    case engine::WrapMode::None:
      director->SetTime(length - t);
      break;
  }
}

void ReverseTimelineBehaviour::OnPrepare() {
  if (!HasAsset() || !director->IsActiveAndEnabled()) return;
  // The member named director hides the base class's function, hence the qualified call. It asks
  // the base's director, not the one being reversed.
  if (ClipBehaviour::director().IsSeeking()) {
    // While seeking, the reversed director is held paused and evaluated by hand at each new time.
    director->Pause();
    m_Time = LocalTime();
    UpdateTime();
    director->Evaluate();
    return;
  }
  // m_Time is the local time of the last seek. After a seek to 4, the time is set again only once
  // the local time has passed 4.
  if (m_Time < LocalTime()) UpdateTime();
  director->Play();
}

void ReverseTimelineBehaviour::OnPlay() {
  if (!HasAsset()) return;
  UpdateTime();
  director->Evaluate();
  director->Play();
}

void ReverseTimelineBehaviour::OnPause() {
  if (HasAsset()) director->Stop();
}

void ReverseTimelineAsset::Describe(engine::Type<ReverseTimelineAsset>& type) {
  type.Base<engine::Clip>().Field("mReference", &ReverseTimelineAsset::mReference);
}

// A reference that does not resolve, or an object without a director, still yields a behaviour;
// HasAsset then keeps it idle.
std::unique_ptr<engine::ClipBehaviour> ReverseTimelineAsset::MakeBehaviour(engine::Director& director) const {
  auto behaviour = std::make_unique<ReverseTimelineBehaviour>();
  engine::SceneObject* target = director.Resolve(mReference);
  if (auto* found = target ? target->Get<engine::Director>() : nullptr) behaviour->Initialize(found);
  return behaviour;
}

void AudioPreview::Describe(engine::Type<AudioPreview>& type) {
  type.Base<engine::Clip>().Field("ac", &AudioPreview::ac);
}

std::unique_ptr<engine::ClipBehaviour> AudioPreview::MakeBehaviour(engine::Director& /*director*/) const {
  auto behaviour = std::make_unique<AudioPreviewPlayable>();
  behaviour->clip = ac;
  return behaviour;
}

void AudioPreviewTrack::Describe(engine::Type<AudioPreviewTrack>& type) { type.Base<engine::Track>(); }

std::unique_ptr<engine::ClipBehaviour> AudioPreviewTrack::MakeMixer(engine::Director& /*director*/) const {
  return std::make_unique<AudioPreviewMixer>();
}

std::unique_ptr<engine::Clip> AudioPreviewTrack::MakeDefaultClip() const { return std::make_unique<AudioPreview>(); }

void SceneLevelEndingComponent::Describe(engine::Type<SceneLevelEndingComponent>& type) {
  type.Field("TimeToPlayTimeLine", &SceneLevelEndingComponent::TimeToPlayTimeLine)
      .Method("FadeOver", &SceneLevelEndingComponent::FadeOver);
}

void SceneLevelEndingComponent::OnStart() {
  GlobalManager* global = GlobalManager::GetInstance();
  engine::LogInfo("########## SceneLevelEndingComponent start LevelendingStart = {0}",
                  global && global->LevelendingStart ? "True" : "False");
  m_bTimeToPlay = true;
  if (global) global->LevelendingStart = false;
}

// Presses play once when the summed frame time reaches TimeToPlayTimeLine, then rests until the
// flag is set again.
void SceneLevelEndingComponent::OnFrame() {
  if (!m_bTimeToPlay) return;
  m_fCurrentTime += engine::DeltaTime();
  if (TimeToPlayTimeLine > m_fCurrentTime) return;
  m_bTimeToPlay = false;
  engine::LogInfo("########## SceneLevelEndingComponent update play");
  if (UIRoot* screen = UIRoot::GetInstance()) screen->ClickPlayNoBtnSound();
}

// The elapsed time is not reset. Once the first wait is over, a fade makes the next frame press
// play; during the wait it changes nothing.
void SceneLevelEndingComponent::FadeOver(const GameEvent& /*event*/) {
  m_bTimeToPlay = true;
  engine::LogInfo("########## FadeOver()");
}

void SceneLevelEndingComponent::OnDisable() { StopListening(*this, GameEvent::EVENT_ID_GAME_FADE_OVER); }

}  // namespace game
