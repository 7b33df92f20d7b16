#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/sequencer/timeline.h"
#include "game/framework/events/events.h"

namespace engine {
class Text;
}

namespace game {

/// Shows its text as the subtitle while it plays.
class SubtitleBehaviour final : public engine::ScriptedClip<SubtitleBehaviour> {
 public:
  static void Describe(engine::Type<SubtitleBehaviour>& type);
  void OnPlay() override;
  void OnPause() override;

  /// Shown as it stands.
  std::string strTitle;
  engine::Ref<engine::Text> SubtitleText;
};

/// Sends a story event on the bus, once for each play of the story.
class KestrumEventPlayableBehaviour final : public engine::ScriptedClip<KestrumEventPlayableBehaviour> {
 public:
  static void Describe(engine::Type<KestrumEventPlayableBehaviour>& type);
  void OnPlay() override;

  bool HaveSent = false;
  EventTyp EventTypUsing = EventTyp::EventTyp_None;
  std::string StringNameOfEvent;
};

/// Plays another director backwards over the clip.
class ReverseTimelineBehaviour final : public engine::ClipBehaviour {
 public:
  void Initialize(engine::Director* target) { director = target; }
  void OnPlay() override;
  void OnPrepare() override;
  void OnPause() override;

  engine::Ref<engine::Director> director;
  double m_Time = 0;

 private:
  bool HasAsset() const;
  void UpdateTime();
};

class ReverseTimelineAsset final : public engine::Clip {
 public:
  static void Describe(engine::Type<ReverseTimelineAsset>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;

  engine::ExposedReference mReference;
};

/// An authoring aid: it holds a clip to listen to in the editor and plays nothing in the game.
class AudioPreviewPlayable final : public engine::ClipBehaviour {
 public:
  engine::Ref<engine::AudioClip> clip;
};

class AudioPreviewMixer final : public engine::ClipBehaviour {};

class AudioPreview final : public engine::Clip {
 public:
  static void Describe(engine::Type<AudioPreview>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;

  engine::Ref<engine::AudioClip> ac;
};

class AudioPreviewTrack final : public engine::Track {
 public:
  static void Describe(engine::Type<AudioPreviewTrack>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeMixer(engine::Director& director) const override;

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

/// Presses play by itself a while after the scene starts, and again after each fade that is sent to it.
class SceneLevelEndingComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLevelEndingComponent>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void FadeOver(const GameEvent& event);

  float TimeToPlayTimeLine = 0;
  float m_fCurrentTime = 0;
  bool m_bTimeToPlay = false;
};

}  // namespace game
