#pragma once

#include <map>
#include <string>

#include "engine/audio/sound_id.h"
#include "game/world/sound/room_sound_source.h"

namespace engine {
class Texture;
}

namespace game {

class ActorVoiceCollector;
class AudioVisualizer;
struct EventArgs;

/// A character of the story, of whom the player sees only a sound ring and the name that was pinned on it.
class Actor final : public RoomSoundSource {
 public:
  /// The loudness of silence, in decibels.
  static constexpr float kSilence = -48;

  static void Describe(engine::Type<Actor>& type);

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// Before and after the main story every actor is within earshot.
  bool IsConnectedWithPlayer() const override;

  /// Pins the name with that key index on the actor, or takes the name off. Taking it off does not release the name
  /// panel's flag: the caller does that.
  void SetFlag(bool flag, int index);
  /// The pinned name while it shows, else "Undefined".
  std::string GetNameString() const;
  void SetTextMesh(const std::string& strName);

  void SetHighLight(bool flag);
  void Ray_SetHighLight(bool flag) { SetHighLight(flag); }
  void SetHover(bool flag);
  void SetSpriteButton(bool /*visiable*/, engine::Texture* /*sprite*/) {}
  void SetDead(bool flag);
  void UpdateAudioIconVisible(bool visible);
  void PlayerChangeRoom(const EventArgs& args);

  /// The window of the voice clip that has begun, for the coverage statistics.
  void AddVoiceTime(float fTimeOfStarting, float fTimeOfEnding);
  void UpdateTimeData();
  /// The actor speaks while any voice clip has its key registered.
  void AddPlayingID(int id);
  void RemovePlayingID(int id);
  void RefreshPlaying();

  void OnCompleteMove() { StopStepSound(); }
  void StopStepSound();

  engine::SoundId DefaultStepPlayEvent;
  engine::SoundId DefaultStepStopEvent;
  /// A name flag is being dragged onto the actor.
  bool IsDragingOn = false;
  bool Flagged = false;
  /// Which name the actor carries, -1 for none. It is the right one when it equals ActorIndex.
  int KeyIndex = -1;
  int ActorIndex = 0;
  bool DisableActor = false;
  bool CanInteract = true;
  int SpriteLayer = 0;
  /// How loud the voice is, in decibels.
  float fSpectrum = kSilence;

  engine::Ref<engine::SceneObject> DragSignal, AimSignal, NameFlag, AimControllerGo, NoteGo, DragZone;
  /// The sound ring's object, which is the first child.
  engine::Ref<engine::SceneObject> AudioSoundSignal;
  engine::Ref<AudioVisualizer> audioVisual;
  engine::Ref<engine::SceneObject> DeadGo;
  engine::Ref<ActorVoiceCollector> m_acVoiceCollect;
  float m_fTimeOfStarting = 0;
  float m_fTimeOfEnding = 0;
  std::map<int, bool> PlayingIDDic;

 private:
  bool ShowsName() const;
  void FindParts();
  void RestoreName();
  void EnlargeParts();
  void AdvanceNamingTutorial();
  void ShowWithinEarshot();
  void OnRoomChangeNotice(const EventArgs* args);
  engine::SceneObject* NameText() const;
};

}  // namespace game
