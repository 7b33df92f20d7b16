/*
 * Drives a small screen that records, plays back and places the recording in a timeline. The
 * buttons' methods start a mode, and OnFrame then advances currentTime, moves the matching slider
 * and ends the mode at totalTime. Recording and playback share that one clock, so each start
 * method refuses to run while the other mode is active. The sound itself is handled by
 * MicrophoneManager; the screen only measures time.
 */
#include "game/devtools/microphone/microphone_test_screen.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/asset.h"
#include "engine/sequencer/sound_track.h"
#include "engine/sequencer/timeline.h"
#include "game/devtools/microphone/microphone_manager.h"

namespace game {

void Test::Describe(engine::Type<Test>& type) {
  type.Field("RecordProgress", &Test::RecordProgress)
      .Field("PlayProgress", &Test::PlayProgress)
      .Field("PlayBtn", &Test::PlayBtn)
      .Field("TimeText", &Test::TimeText)
      .Field("RecordingPanel", &Test::RecordingPanel)
      .Field("GameUI", &Test::GameUI)
      .Field("currentTime", &Test::currentTime)
      .Field("IsPlaying", &Test::IsPlaying)
      .Method("StartRecord", &Test::StartRecord)
      .Method("PlayRecord", &Test::PlayRecord)
      .Method("FindUGCAsset", &Test::FindUGCAsset);
}

void Test::OnStart() {
  const MicrophoneManager* microphone = MicrophoneManager::GetInstance();
  // The length is copied once, so a later change of RECORD_TIME does not reach this screen.
  // Without a manager it is 3 seconds.
  totalTime = static_cast<float>(microphone ? microphone->RECORD_TIME : 3);
  currentTime = 0;
  IsPlaying = false;
}

bool Test::Recording() const {
  const MicrophoneManager* microphone = MicrophoneManager::GetInstance();
  return microphone && microphone->IsRecording();
}

void Test::StartRecord() {
  MicrophoneManager* microphone = MicrophoneManager::GetInstance();
  // Only playback blocks a start. Pressing record during a recording begins it again from zero.
  if (IsPlaying || !microphone) return;
  if (PlayProgress) engine::SetActive(PlayProgress.Get(), false);
  if (RecordProgress) engine::SetActive(RecordProgress.Get(), true);
  currentTime = 0;
  microphone->StartRecord();
}

void Test::PlayRecord() {
  MicrophoneManager* microphone = MicrophoneManager::GetInstance();
  if (Recording() || !microphone) return;
  microphone->PlayRecord();
  // The end of playback is found by the clock in OnFrame, not by asking the audio source.
  IsPlaying = true;
  currentTime = 0;
}

void Test::OnFrame() {
  if (IsPlaying) {
    currentTime += engine::DeltaTime();
    // The slider gets a fraction: 1.5 of 3 seconds sets 0.5.
    if (PlayProgress) PlayProgress->SetValue(currentTime / totalTime);
    if (currentTime >= totalTime) {
      IsPlaying = false;
      currentTime = 0;
      if (PlayProgress) PlayProgress->SetValue(0);
    }
    ShowTime();
  } else if (Recording()) {
    currentTime += engine::DeltaTime();
    if (RecordProgress) RecordProgress->SetValue(currentTime / totalTime);
    // This is what ends a recording and gets it saved: StopRecord writes the file, and then the
    // play controls replace the recording slider.
    if (currentTime >= totalTime) {
      // The manager needs no check, because Recording() is true only when there is one.
      MicrophoneManager::GetInstance()->StopRecord();
      if (PlayBtn) engine::SetActive(PlayBtn.Get(), true);
      if (PlayProgress) engine::SetActive(PlayProgress.Get(), true);
      if (RecordProgress) engine::SetActive(RecordProgress.Get(), false);
      currentTime = 0;
    }
    // Runs after the reset, so the frame that ends a recording already shows "0.00/3.00" for a
    // length of 3.
    ShowTime();
  }
}

void Test::ShowTime() {
  if (TimeText) TimeText->SetText(engine::FormatText("{0:F2}/{1:F2}", currentTime, totalTime));
}

void Test::FindUGCAsset() {
  const MicrophoneManager* microphone = MicrophoneManager::GetInstance();
  // Prefers the new recording, then the clip set in audioClipOrg. Without a manager this is null,
  // and the timeline's samples are then set to null as well.
  engine::AudioClip* recording = microphone && microphone->audioClip ? microphone->audioClip.get()
                                 : microphone                        ? microphone->audioClipOrg.Get()
                                                                     : nullptr;
  if (auto* story = engine::Resources().Load<engine::Timeline>("Timeline/Story")) {
    for (engine::Track* track : story->OutputTracks()) {
      for (const auto& clip : track->clips) {
        // Tracks can hold other kinds of clip; the cast picks out the sample clips, and each of
        // them gets the same recording.
        if (auto* sample = dynamic_cast<engine::SampleClip*>(clip.get())) {
          sample->clip = recording;
          engine::LogInfo("aaa");
        }
      }
    }
  }
  // The panels are switched even when the story timeline could not be loaded.
  if (RecordingPanel) RecordingPanel->SetActive(false);
  if (GameUI) GameUI->SetActive(true);
}

}  // namespace game
