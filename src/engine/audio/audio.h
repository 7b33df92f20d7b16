#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/audio/pcm.h"
#include "engine/audio/sound_id.h"
#include "engine/core/callback.h"

namespace engine {

class BankShelf;
class Mixer;
class SceneObject;
class SoundControls;
class SoundOutput;
class VoicePool;
struct BankSound;
struct SoundAction;
struct Voice;

/// The run's sound: banks, the events in them, and what is playing. Everything keeps time and sends its notices whether
/// or not a mixer is attached. Sound ignores the time scale.
///
/// Wherever an object is asked for, null means the world as a whole.
class Audio {
 public:
  /// Below the streaming assets. It holds the banks and their catalogue.
  static constexpr std::string_view kBankFolder = "Audio/Banks";
  static constexpr std::string_view kCatalogueFile = "SoundbanksInfo.xml";
  /// What the meter "Spectrum_Mid" reads in silence.
  static constexpr float kMeterFloor = -48;

  static Audio& Get();
  Audio();
  ~Audio();

  /// Loading a bank twice is harmless. False, with an error in the log, for a missing or damaged one.
  bool LoadBank(std::string_view name);
  /// Stops the bank's sounds. False when it was not loaded.
  bool UnloadBank(std::string_view name);
  /// Starts the bookkeeping of banks afresh: whose turn it is among a sound's clips, and which events were missed.
  /// Loaded banks stay.
  void ResetBanks();

  /// Runs the event's actions. Gives 0, and sends no notice, when no loaded bank has the event.
  PlayingId PostEvent(const SoundId& event, SceneObject* object, Callback<const SoundNotice&> on_notice = {});
  /// The length of the event's longest sound: infinite for a loop, 0 for an event that plays nothing or is unknown.
  double EventSeconds(const SoundId& event) const;
  /// Stops what was started by posting this event on the object.
  void StopEvent(const SoundId& event, SceneObject* object, float fade_seconds = 0);
  /// Stops the sounds of all events, or those on one object. Plain audio sources and videos play on.
  void StopAll(SceneObject* object = nullptr);
  /// Hands what was posted to the mixer now, instead of later in the frame.
  void Flush();

  // All of these bear an id that is 0 or over.
  bool IsPlaying(PlayingId id) const;
  std::optional<double> Position(PlayingId id) const;
  void Stop(PlayingId id, float fade_seconds = 0);
  /// For a sound that follows another clock: call it every frame. True when it had strayed so far that it was sought.
  bool KeepInStep(PlayingId id, double seconds);
  /// A held sound is silent and keeps its place.
  void SetHeld(PlayingId id, bool held);
  /// A factor on the sound's own volume.
  void SetLevel(PlayingId id, float level);

  /// The engine itself obeys "Volume" (0 to 60), "Output_Mode" (100 binaural, 0 plain stereo), "Speed" (footsteps) and
  /// "Monitoring" (100 sounds like a small loudspeaker).
  void SetParameter(std::string_view name, float value, SceneObject* object = nullptr);
  /// The object's value, else the global one, else nothing. "Spectrum_Mid" is a meter: the level of the middle band of
  /// what plays on the object, in dB from kMeterFloor to 0.
  std::optional<float> Parameter(std::string_view name, SceneObject* object = nullptr) const;
  void SetSwitch(std::string_view group, std::string_view state, SceneObject* object = nullptr);
  /// Silences the bus "music".
  void MuteBackgroundMusic(bool muted);

  /// For sound that is in no bank. It is placed at `object`, if there is one, and is not subject to "Volume".
  PlayingId PlayPcm(LazyPcm pcm, SceneObject* object, bool loop);

  /// Makes the sound audible. Without this call nothing is read or mixed.
  void Attach(std::unique_ptr<Mixer> mixer, std::unique_ptr<SoundOutput> output);
  /// Moves everything on by one frame's real time, and sends the notices that are due.
  void Advance(double seconds);

 private:
  /// A posting whose owner has yet to hear of its end.
  struct Watch {
    PlayingId id;
    std::uint32_t event_id;
    Callback<const SoundNotice&> callback;
    std::vector<float> unsent_milliseconds;
    long long frame;
  };

  void Perform(const SoundAction& action, const Voice& posting);
  void Play(const SoundAction& action, Voice voice);
  /// Applies the instance limit; false when the sound is not to start.
  bool MakeRoomFor(const BankSound& sound, SceneObject* object);
  const LazyPcm& ChooseClip(const BankSound& sound, const SceneObject* object);
  void ReportUnknown(const SoundId& event);
  void SendNotices();

  std::unique_ptr<BankShelf> banks_;
  std::unique_ptr<SoundControls> controls_;
  std::unique_ptr<VoicePool> voices_;
  std::vector<Watch> watches_;
  /// How often each sound has been played, so that its clips take turns.
  std::map<std::uint32_t, std::size_t> turns_;
  std::set<std::uint32_t> reported_unknown_;
  PlayingId last_id_ = 0;
};

}  // namespace engine
