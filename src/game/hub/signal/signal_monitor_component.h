#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Director;
class Frame;
class Image;
class Slider;
}  // namespace engine

namespace game {

class FirstPersonController;
class ImageFillTwoSide;
class RadarCanvasController;
class SignalPlayerComponent;

/// The signal monitor: the collected bars, and a marker for the source as seen from the player.
class SignalMonitorComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<SignalMonitorComponent>& type);

  void FillLoadingInfo(int nIndex, float fStart, float fEnd);
  void EndLoadingProcess(int nIndexEnding);
  void OnClickPlayButton();
  void OnClickResetButton() {}
  void AddLoadingValue(float value);
  int BarCount() const { return static_cast<int>(m_lstFillTwoSide.size()); }

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> TargetTransform, SignalSelfTransform, SignalTargetTransform, PlayerPosition;
  engine::Ref<engine::Collider> ColliderPlane;
  engine::Ref<engine::SceneObject> m_rcSignal;
  engine::Ref<engine::Image> ImageOfLoading;
  float MaxValueOfLoading = 1;
  engine::Ref<engine::SceneObject> BarTemplate;
  engine::Ref<engine::SceneObject> TransTwoSideGroup;

  float m_fCurrentValueOfLoading = 0;
  engine::Ref<engine::SceneObject> m_transPlane;
  engine::Ref<engine::Frame> m_rectTransform;
  bool m_bStartCollecting = false;
  std::vector<engine::Ref<ImageFillTwoSide>> m_lstFillTwoSide;
};

/// The marker of a signal source; it turns to face the player.
class SignalTriggerAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<SignalTriggerAnimation>& type);

  void ShowAnimator(bool shown);
  void PlayAnimator(bool playing);
  bool IsAnimatorPlaying() const;
  void HideAnimation() { object().SetActive(false); }

  void OnStart() override;
  void OnStep() override;

  engine::Ref<engine::SceneObject> transPlayer;
  engine::Ref<engine::Animator> m_animator;
};

/// A signal source whose marker shows up while the player is near it and the sound has played long enough.
class SignalPlayerComponent final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<SignalPlayerComponent>& type);

  void StartToPlaySound(float fSoundDuration, std::uint32_t nPlayingID);
  void StopPlayingSound(std::uint32_t nStopingID);

  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float SoundTriggerTime = 0;
  float DistanceOfPlayerAndSelf = 2;
  engine::Ref<SignalTriggerAnimation> AnimationSignal;
  engine::Ref<engine::SceneObject> UIInteract;
  bool m_bSoundPlay = false;
  float m_fTimeDuration = 0;
  float m_fCurrentDuration = 0;
  std::uint32_t m_nLastPlayingID = 0;
  std::uint32_t m_nReplayPlayingID = 0;
  bool m_bTriggerOn = false;
  engine::Ref<engine::SceneObject> m_transFormPlayer;
};

/// The small timeline that the recorded room sound drives.
class MovableTimeLine final : public engine::Component {
 public:
  static void Describe(engine::Type<MovableTimeLine>& type);

  void Play();
  engine::Director* GetPlayableDirector() const { return m_playAbleDirector.Get(); }
  void SetTimelineProgress(double fraction);
  bool IsCompleted() const { return completed_; }

  void OnWake() override;
  void OnFrame() override;

  engine::Ref<engine::Director> m_playAbleDirector;

 private:
  /// After a seek, puts each walked object where its walks so far have brought it.
  void PlaceMovedObjects();

  bool completed_ = false;
};

/// The recorded sound of the exploration: it plays the room's timeline, and its sliders follow it and seek it.
class MovableRoomSoundComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<MovableRoomSoundComponent>& type);

  void PlayVoice();
  void ReplayVoice();
  void OnTimelineProgressChanged();
  bool IsPlaying() const { return m_bStartToPlay; }
  float GetSoundVoiceDuration() const { return m_fCurrentDuration; }
  bool IsPlayOver() const;
  bool IsPlayTimeValid(float fDuration) const;
  void AddCollectEnterTrigger();
  void AddCollectLeaveTrigger() {}
  /// The sound's notices, when its event is posted with this as the receiver.
  void OnSoundPlayCallBack(const engine::SoundNotice& notice);

  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;

  engine::Ref<engine::Slider> BigTimeProgress, SmallTimeProgress;
  float m_fTotalSoundDuration = 0;
  float m_fCurrentDuration = 0;
  bool m_bStartToPlay = false;
  double m_fLastEnterTime = 0;
  double m_fSoundPlayStartTime = 0;
  engine::Ref<SignalPlayerComponent> m_signalPlayer;
  bool m_bPlayOver = false;
  engine::Ref<MovableTimeLine> m_timeline;
  double TotalTime = 0;
  double CurrentTime = 0;

 private:
  void _play();
  SignalPlayerComponent* Player();
};

/// Marks the plane of the room; its collider's size is the map's.
class MovableRoomPlane final : public engine::Component {
 public:
  static void Describe(engine::Type<MovableRoomPlane>& type);
  void OnWake() override { m_collider = Get<engine::Collider>(); }
  engine::Ref<engine::Collider> m_collider;
};

/// Marks the sound room; its box's width is the room width that the maps use.
class SoundRoomComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundRoomComponent>& type);
  /// 0 without a box.
  float Width() const;
};

/// The collector device that the player can raise into view.
class SignalCollectorController final : public engine::Component {
 public:
  static void Describe(engine::Type<SignalCollectorController>& type);

  void ToggleInteract();
  void BackToOriginalPos();
  /// Lowers the receiver when it is raised, as putting the radio away does.
  void Lower();
  bool IsBigView() const { return m_bBigView; }
  void OnStart() override;

  engine::Ref<engine::SceneObject> ControllerTrans;
  engine::Ref<FirstPersonController> PlayerFPSPerson;
  engine::Vec3 m_vecPosOriginal{0};
  engine::Quat m_rotOriginal{1, 0, 0, 0};
  bool m_bBigView = false;
  engine::Ref<RadarCanvasController> m_canvas;
};

}  // namespace game
