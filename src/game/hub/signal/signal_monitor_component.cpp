/*
 * Plays the recorded room sound with its timeline and shows it on a monitor, two sliders and a
 * source marker. The monitor's play button starts MovableRoomSoundComponent, whose _play passes
 * one duration to the source and the collector and starts the timeline; source and collector then
 * keep their own clocks in physics steps. The collector sends its intervals back through
 * FillLoadingInfo and finishes each pass with EndLoadingProcess. The sliders follow the director's
 * time, and a changed slider value seeks it through SetTimelineProgress.
 */
#include "game/hub/signal/signal_monitor_component.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/run_wide.h"
#include "engine/sequencer/director.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_level_choose_component.h"
#include "game/hub/signal/signal_collector_component.h"
#include "game/timeline/movement/transform_tween.h"

namespace game {

// ---- monitor

void SignalMonitorComponent::Describe(engine::Type<SignalMonitorComponent>& type) {
  type.Field("TargetTransform", &SignalMonitorComponent::TargetTransform)
      .Field("SignalSelfTransform", &SignalMonitorComponent::SignalSelfTransform)
      .Field("SignalTargetTransform", &SignalMonitorComponent::SignalTargetTransform)
      .Field("PlayerPosition", &SignalMonitorComponent::PlayerPosition)
      .Field("ColliderPlane", &SignalMonitorComponent::ColliderPlane)
      .Field("m_rcSignal", &SignalMonitorComponent::m_rcSignal)
      .Field("ImageOfLoading", &SignalMonitorComponent::ImageOfLoading)
      .Field("MaxValueOfLoading", &SignalMonitorComponent::MaxValueOfLoading)
      .Field("BarTemplate", &SignalMonitorComponent::BarTemplate)
      .Field("TransTwoSideGroup", &SignalMonitorComponent::TransTwoSideGroup)
      .Method("OnClickPlayButton", &SignalMonitorComponent::OnClickPlayButton)
      .Method("OnClickResetButton", &SignalMonitorComponent::OnClickResetButton);
}

void SignalMonitorComponent::OnStart() {
  m_rectTransform = Get<engine::Frame>();
  if (ColliderPlane) m_transPlane = &ColliderPlane->object();
  if (ImageOfLoading) ImageOfLoading->fill_amount = 0;
  m_lstFillTwoSide.clear();
  Show(SignalSelfTransform.Get(), false);
  Show(SignalTargetTransform.Get(), false);
}

void SignalMonitorComponent::OnClickPlayButton() {
  auto* sound = engine::FindComponent<MovableRoomSoundComponent>();
  if (!sound) return;
  Show(SignalSelfTransform.Get());
  Show(SignalTargetTransform.Get());
  sound->PlayVoice();
  if (auto* device = engine::FindComponent<SignalCollectorController>()) device->BackToOriginalPos();
}

void SignalMonitorComponent::OnFrame() {
  if (!m_rcSignal || !ColliderPlane || !TargetTransform || !PlayerPosition) return;
  const engine::Vec3 size = ColliderPlane->WorldBounds().Size();
  const engine::Vec3 plane = ColliderPlane->object().Position();
  const engine::Vec3 player = PlayerPosition->Position();
  const engine::Vec3 target = TargetTransform->LocalPosition();
  // A plane without extent puts the marker at its centre.
  auto share = [](float value, float extent) { return extent != 0 ? value / extent : 0.0f; };
  // The marker sits at the target's offset from the player, in shares of the plane's size, with z
  // drawn as the map's y. With a width of 10, the target at x 2 and the player 5 beyond the
  // plane's x, the result is 0.2 - 0.5 = -0.3.
  m_rcSignal->SetLocalPosition({share(target.x, size.x) - share(player.x - plane.x, size.x),
                                share(target.z, size.z) - share(player.z - plane.z, size.z),
                                m_rcSignal->LocalPosition().z});
}

// Bars are pooled by index: an existing one is shown again and a missing one is copied from
// BarTemplate. Empty slots pad the list first, so index 2 on an empty list leaves 0 and 1 vacant
// and stores the bar at 2. If the copy has no ImageFillTwoSide, the list stays as it was.
void SignalMonitorComponent::FillLoadingInfo(int nIndex, float fStart, float fEnd) {
  if (nIndex < 0) return;
  ImageFillTwoSide* bar = nIndex < BarCount() ? m_lstFillTwoSide[nIndex].Get() : nullptr;
  if (bar) {
    Show(bar);
  } else {
    engine::SceneObject* copy = engine::Instantiate(BarTemplate.Get(), TransTwoSideGroup.Get());
    bar = copy ? copy->Get<ImageFillTwoSide>() : nullptr;
    if (!bar) return;
    copy->SetActive(true);
    while (BarCount() < nIndex) m_lstFillTwoSide.emplace_back();
    m_lstFillTwoSide.emplace_back(bar);
  }
  bar->StartPos = fStart;
  bar->EndPos = fEnd;
}

// The argument is the number of bars in use, hence the first index to hide: with five bars and 3
// passed, bars 3 and 4 go. They are hidden rather than destroyed so that FillLoadingInfo can reuse
// them.
void SignalMonitorComponent::EndLoadingProcess(int nIndexEnding) {
  for (int i = std::max(0, nIndexEnding); i < BarCount(); ++i) Show(m_lstFillTwoSide[i].Get(), false);
}

void SignalMonitorComponent::AddLoadingValue(float value) {
  if (!m_bStartCollecting) return;
  m_fCurrentValueOfLoading += value;
  // With a maximum of 40, a sum of 10 fills 0.25 and anything from 40 up fills 1. A maximum of
  // zero or less counts as full, which avoids the division.
  const float share = MaxValueOfLoading > 0 ? std::min(1.0f, m_fCurrentValueOfLoading / MaxValueOfLoading) : 1.0f;
  if (ImageOfLoading) ImageOfLoading->fill_amount = share;
}

// ---- the source's marker

void SignalTriggerAnimation::Describe(engine::Type<SignalTriggerAnimation>& type) {
  type.Field("transPlayer", &SignalTriggerAnimation::transPlayer);
}

void SignalTriggerAnimation::OnStart() {
  m_animator = Get<engine::Animator>();
  object().SetActive(false);
  if (m_animator) m_animator->SetEnabled(false);
}

void SignalTriggerAnimation::ShowAnimator(bool shown) {
  if (object().IsActiveSelf() != shown) object().SetActive(shown);
}

void SignalTriggerAnimation::PlayAnimator(bool playing) {
  if (m_animator) m_animator->SetEnabled(playing);
}

// The enabled flag stands for nearness: SignalPlayerComponent sets it from the distance and tests
// it before it takes a click.
bool SignalTriggerAnimation::IsAnimatorPlaying() const { return m_animator && m_animator->IsEnabled(); }

void SignalTriggerAnimation::OnStep() {
  if (transPlayer) object().LookAt(transPlayer->Position());
}

// ---- the source

void SignalPlayerComponent::Describe(engine::Type<SignalPlayerComponent>& type) {
  type.Field("SoundTriggerTime", &SignalPlayerComponent::SoundTriggerTime)
      .Field("DistanceOfPlayerAndSelf", &SignalPlayerComponent::DistanceOfPlayerAndSelf)
      .Field("AnimationSignal", &SignalPlayerComponent::AnimationSignal)
      .Field("UIInteract", &SignalPlayerComponent::UIInteract);
}

void SignalPlayerComponent::StartToPlaySound(float fSoundDuration, std::uint32_t nPlayingID) {
  m_bSoundPlay = true;
  m_fTimeDuration = fSoundDuration;
  // A new id pushes the former one into m_nReplayPlayingID, so StopPlayingSound can tell a late
  // end of the old sound from the end of this one. After ids 7 and then 9, a stop for 7 is ignored
  // and a stop for 9 takes effect.
  if (nPlayingID != m_nLastPlayingID) {
    m_nReplayPlayingID = m_nLastPlayingID;
    m_nLastPlayingID = nPlayingID;
  }
  m_fCurrentDuration = 0;
}

void SignalPlayerComponent::StopPlayingSound(std::uint32_t nStopingID) {
  if (m_nReplayPlayingID == 0 || m_nReplayPlayingID != nStopingID) m_bSoundPlay = false;
}

void SignalPlayerComponent::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerInRoom(other) || !m_bSoundPlay) return;
  // The sound's age is tested at the moment of entry: with SoundTriggerTime at 3, entering at 2 s
  // leaves the marker as it is, and entering at 4 s shows it. The player is remembered in both
  // cases, because OnStep measures the distance to it.
  if (m_fCurrentDuration >= SoundTriggerTime) {
    m_bTriggerOn = true;
    if (AnimationSignal) AnimationSignal->ShowAnimator(true);
  }
  m_transFormPlayer = &other.object();
}

void SignalPlayerComponent::OnStep() {
  if (m_bSoundPlay) {
    m_fCurrentDuration += engine::kPhysicsStep;
    if (m_fCurrentDuration >= m_fTimeDuration) m_bSoundPlay = false;
  }
  // The distance check goes on after the sound has ended, since m_transFormPlayer is kept. Height
  // is left out: with a limit of 2, a player 1 away on the floor and 5 above still counts as near.
  if (!m_transFormPlayer || !AnimationSignal) return;
  const engine::Vec3 offset = m_transFormPlayer->Position() - object().Position();
  AnimationSignal->PlayAnimator(glm::length(engine::Vec2(offset.x, offset.z)) < DistanceOfPlayerAndSelf);
}

void SignalPlayerComponent::OnFrame() {
  if (AnimationSignal && AnimationSignal->IsAnimatorPlaying() &&
      engine::Input::WasReleased(engine::MouseButton::Left)) {
    Show(UIInteract.Get());
    AnimationSignal->HideAnimation();
  }
  if (UIInteract && UIInteract->IsActiveSelf() && engine::Input::IsHeld(engine::MouseButton::Right)) {
    UIInteract->SetActive(false);
  }
}

// ---- the room sound and its timeline

void MovableTimeLine::Describe(engine::Type<MovableTimeLine>& type) {
  type.Method("Play", &MovableTimeLine::Play).Method("SetTimelineProgress", &MovableTimeLine::SetTimelineProgress);
}

void MovableTimeLine::OnWake() { m_playAbleDirector = Get<engine::Director>(); }

void MovableTimeLine::Play() {
  if (m_playAbleDirector) m_playAbleDirector->Play();
}

// The fraction is of the director's whole length: 0.25 of 40 s seeks to 10 s. The time must be set
// before Evaluate, and the objects are placed after it so that the evaluation cannot overwrite
// their positions.
void MovableTimeLine::SetTimelineProgress(double fraction) {
  if (!m_playAbleDirector) return;
  m_playAbleDirector->SetTime(m_playAbleDirector->Duration() * fraction);
  m_playAbleDirector->Evaluate();
  PlaceMovedObjects();
}

void MovableTimeLine::PlaceMovedObjects() {
  engine::Director& director = *m_playAbleDirector;
  const engine::Timeline* asset = director.GetTimeline();
  if (!asset) return;
  const double now = director.Time();
  // A walk under way is placed by its clip; otherwise the object stands where its last finished walk ended.
  for (engine::Track* track : asset->OutputTracks()) {
    if (!dynamic_cast<TransformTweenTrack*>(track)) continue;
    engine::SceneObject* moved = director.BoundObject(*track);
    if (!moved) continue;
    const auto inside = [now](const auto& clip) { return clip->start <= now && now <= clip->End(); };
    // With walks at 0 to 4 s and 6 to 9 s, a seek to 5 s finds no clip under way, so the object
    // goes to the end of the first. At 7 s the second clip places it and the track is skipped.
    if (std::any_of(track->clips.begin(), track->clips.end(), inside)) continue;
    // Later entries overwrite earlier ones, so the clips have to be in time order for the last
    // finished walk to win.
    for (const auto& clip : track->clips) {
      const auto* walk = dynamic_cast<const TransformTweenClip*>(clip.get());
      if (!walk || walk->End() >= now) continue;
      if (const engine::SceneObject* end = director.Resolve(walk->endLocation)) moved->SetPosition(end->Position());
    }
  }
}

void MovableTimeLine::OnFrame() {
  engine::Director* director = m_playAbleDirector.Get();
  if (!director || completed_) return;
  // Looks one frame ahead to catch the director before it reaches its end: at 9.99 s of 10 with a
  // 0.02 s frame it is stopped now. The time is set after Stop so that it rests at the full
  // duration. completed_ then keeps this block from running again.
  if (director->IsPlaying() && director->Duration() <= director->Time() + engine::DeltaTime()) {
    director->Stop();
    director->SetTime(director->Duration());
    completed_ = true;
  }
}

void MovableRoomSoundComponent::Describe(engine::Type<MovableRoomSoundComponent>& type) {
  type.Field("BigTimeProgress", &MovableRoomSoundComponent::BigTimeProgress)
      .Field("SmallTimeProgress", &MovableRoomSoundComponent::SmallTimeProgress)
      .Method("PlayVoice", &MovableRoomSoundComponent::PlayVoice)
      .Method("ReplayVoice", &MovableRoomSoundComponent::ReplayVoice)
      .Method("OnTimelineProgressChanged", &MovableRoomSoundComponent::OnTimelineProgressChanged)
      .Method("IsPlaying", &MovableRoomSoundComponent::IsPlaying)
      .Method("IsPlayOver", &MovableRoomSoundComponent::IsPlayOver);
}

void MovableRoomSoundComponent::OnStart() {
  m_timeline = engine::FindComponent<MovableTimeLine>(engine::Inactive::Include);
  Player();
}

SignalPlayerComponent* MovableRoomSoundComponent::Player() {
  if (!m_signalPlayer) m_signalPlayer = engine::FindComponent<SignalPlayerComponent>(engine::Inactive::Include);
  return m_signalPlayer.Get();
}

void MovableRoomSoundComponent::PlayVoice() {
  if (!m_bStartToPlay) _play();
}

// Unlike PlayVoice, this also restarts a sound that is already playing, from the beginning of the
// timeline.
void MovableRoomSoundComponent::ReplayVoice() {
  if (m_timeline && m_timeline->GetPlayableDirector()) m_timeline->GetPlayableDirector()->SetTime(0);
  _play();
}

// The timeline's length serves as the sound's length. Without a director it is 0, and the next
// OnStep ends the playing state.
void MovableRoomSoundComponent::_play() {
  engine::Director* director = m_timeline ? m_timeline->GetPlayableDirector() : nullptr;
  const double duration = director ? director->Duration() : 0;
  m_fTotalSoundDuration = static_cast<float>(duration);
  m_fCurrentDuration = 0;
  m_bStartToPlay = true;
  m_fSoundPlayStartTime = engine::Time().now;
  if (SignalPlayerComponent* player = Player()) player->StartToPlaySound(m_fTotalSoundDuration, 0);
  // The collector records the same sound.
  if (auto* collector = engine::FindComponent<SignalCollectorComponent>()) {
    collector->StartToPlaySound(m_fTotalSoundDuration, 0);
  }
  if (m_timeline) m_timeline->Play();
  CurrentTime = 0;
  TotalTime = duration;
}

bool MovableRoomSoundComponent::IsPlayOver() const { return m_timeline && m_timeline->IsCompleted(); }

bool MovableRoomSoundComponent::IsPlayTimeValid(float fDuration) const {
  return engine::Time().now - m_fSoundPlayStartTime > fDuration;
}

void MovableRoomSoundComponent::AddCollectEnterTrigger() {
  if (m_bStartToPlay) m_fLastEnterTime = engine::Time().now;
}

// An End notice goes to the source with its id, so that a late one can be told apart. Any other
// kind is read as the sound's length in milliseconds, 12000 becoming 12 s, and restarts the clocks
// under the notice's id.
void MovableRoomSoundComponent::OnSoundPlayCallBack(const engine::SoundNotice& notice) {
  SignalPlayerComponent* player = Player();
  if (notice.kind == engine::SoundNotice::Kind::End) {
    if (player) player->StopPlayingSound(notice.playing_id);
    m_bPlayOver = true;
    return;
  }
  m_fTotalSoundDuration = notice.milliseconds / 1000;
  m_fCurrentDuration = 0;
  m_bStartToPlay = true;
  m_fSoundPlayStartTime = engine::Time().now;
  if (player) player->StartToPlaySound(m_fTotalSoundDuration, notice.playing_id);
}

void MovableRoomSoundComponent::OnStep() {
  if (!m_bStartToPlay) return;
  m_fCurrentDuration += engine::kPhysicsStep;
  if (m_fCurrentDuration >= m_fTotalSoundDuration) m_bStartToPlay = false;
}

void MovableRoomSoundComponent::OnFrame() {
  if (!m_bStartToPlay) return;
  if (m_timeline && m_timeline->GetPlayableDirector()) CurrentTime = m_timeline->GetPlayableDirector()->Time();
  const auto share = static_cast<float>(TotalTime > 0 ? CurrentTime / TotalTime : 0);
  if (BigTimeProgress) BigTimeProgress->SetValueSilently(share);
  if (SmallTimeProgress) SmallTimeProgress->SetValueSilently(share);
}

void MovableRoomSoundComponent::OnTimelineProgressChanged() {
  if (!m_bStartToPlay || !BigTimeProgress || !m_timeline) return;
  const double value = BigTimeProgress->GetValue();
  // Only a gap above 0.1 s is taken as a seek, so small differences from playback do not disturb
  // the timeline. With 40 s in total and 10 s played, 0.251 means 10.04 s and is ignored, while
  // 0.5 means 20 s and seeks.
  if (std::abs(CurrentTime - TotalTime * value) > 0.1) m_timeline->SetTimelineProgress(value);
}

void MovableRoomPlane::Describe(engine::Type<MovableRoomPlane>& /*type*/) {}

void SoundRoomComponent::Describe(engine::Type<SoundRoomComponent>& /*type*/) {}

float SoundRoomComponent::Width() const {
  const auto* box = Get<engine::BoxCollider>();
  return box ? box->size.x * object().WorldScale().x : 0;
}

// ---- the collector device

void SignalCollectorController::Describe(engine::Type<SignalCollectorController>& type) {
  type.Field("ControllerTrans", &SignalCollectorController::ControllerTrans)
      .Field("PlayerFPSPerson", &SignalCollectorController::PlayerFPSPerson)
      .Method("ToggleInteract", &SignalCollectorController::ToggleInteract)
      .Method("BackToOriginalPos", &SignalCollectorController::BackToOriginalPos)
      .Method("Lower", &SignalCollectorController::Lower)
      .Method("IsBigView", &SignalCollectorController::IsBigView);
}

// Stores the rest pose that BackToOriginalPos returns to, so it must run before the device is
// first moved.
void SignalCollectorController::OnStart() {
  if (ControllerTrans) {
    m_vecPosOriginal = ControllerTrans->LocalPosition();
    m_rotOriginal = ControllerTrans->LocalRotation();
  }
  m_canvas = engine::FindComponent<RadarCanvasController>(engine::Inactive::Include);
}

// The view flag and the player's interact mode change together; setting m_bBigView elsewhere would
// let them drift apart.
void SignalCollectorController::ToggleInteract() {
  m_bBigView = !m_bBigView;
  if (PlayerFPSPerson) PlayerFPSPerson->SwitchToInteractMode(m_bBigView);
}

void SignalCollectorController::Lower() {
  if (m_bBigView) ToggleInteract();
}

// Ends with a toggle, so it flips the current view in either direction; Lower is the call that
// leaves a lowered device alone.
void SignalCollectorController::BackToOriginalPos() {
  if (ControllerTrans) {
    ControllerTrans->SetLocalPosition(m_vecPosOriginal);
    ControllerTrans->SetLocalRotation(m_rotOriginal);
  }
  ToggleInteract();
}

}  // namespace game
