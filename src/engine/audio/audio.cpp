/*
 * Turns posted events into voices and answers for them by id. PostEvent looks the event up in the
 * loaded banks and performs its actions: Play adds a voice to the pool, while the others fade
 * matching voices or change what is muted. The voices of one posting share its id, by which they
 * are later queried, held, sought or stopped. Advance moves the pool on before it sends notices,
 * so these tell of the state after the step.
 */
#include "engine/audio/audio.h"

#include <limits>
#include <ratio>
#include <utility>

#include "engine/audio/decibels.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_controls.h"
#include "engine/audio/voice_meter.h"
#include "engine/audio/voice_pool.h"
#include "engine/core/log.h"
#include "engine/scene/run_wide.h"

namespace engine {
namespace {

using AfterFade = Voice::AfterFade;

constexpr std::uint32_t kMeter = SoundHash("Spectrum_Mid");
constexpr float kUnloadFadeSeconds = 0.1f;
/// Just over a frame at 60 a second, so that a line which is met on time is heard from its very first sample.
constexpr double kStepTolerance = 0.017;

template <class Matches>
void FadeWhere(std::vector<Voice>& voices, AfterFade then, float seconds, Matches matches) {
  for (Voice& voice : voices) {
    if (matches(voice)) voice.Fade(then, seconds);
  }
}

}  // namespace

Audio& Audio::Get() { return RunWide<Audio>(); }

// The pool refers to the controls, so controls_ must stay declared before voices_: it is then
// built first and destroyed last.
Audio::Audio()
    : banks_(std::make_unique<BankShelf>()),
      controls_(std::make_unique<SoundControls>()),
      voices_(std::make_unique<VoicePool>(*controls_)) {}

// Defaulted here rather than in the header, where the types behind the unique pointers are only
// declared.
Audio::~Audio() = default;

bool Audio::LoadBank(std::string_view name) { return banks_->Load(name); }

bool Audio::UnloadBank(std::string_view name) {
  FadeWhere(voices_->voices, AfterFade::Stop, kUnloadFadeSeconds,
            [bank = SoundHash(name)](const Voice& voice) { return voice.bank == bank; });
  return banks_->Unload(name);
}

void Audio::ResetBanks() {
  turns_.clear();
  reported_unknown_.clear();
}

PlayingId Audio::PostEvent(const SoundId& event, SceneObject* object, Callback<const SoundNotice&> on_notice) {
  const std::vector<SoundAction>* actions = banks_->FindEvent(event.id);
  if (!actions) {
    ReportUnknown(event);
    return 0;
  }
  // A pattern that Play copies for each sound. has_object is kept beside object to tell a voice
  // whose object has gone from one that never had any.
  const Voice posting{.id = ++last_id_, .event = event.id, .object = object, .has_object = object != nullptr};
  for (const SoundAction& action : *actions) Perform(action, posting);

  if (on_notice) {
    // Made after the actions have run, since the lengths are read from the voices they started. A
    // posting that started none still gets its End notice in a later frame.
    Watch& watch = watches_.emplace_back(Watch{posting.id, event.id, std::move(on_notice), {}, Time().frame});
    voices_->ForPosting(posting.id, [&](const Voice& voice) {
      watch.unsent_milliseconds.push_back(static_cast<float>(voice.pcm.seconds * std::milli::den));
    });
  }
  return posting.id;
}

void Audio::ReportUnknown(const SoundId& event) {
  // The insertion succeeds once per id, so an unknown event is logged a single time until
  // ResetBanks.
  if (!event || !reported_unknown_.insert(event.id).second) return;
  LogWarning("No loaded bank has the sound event {}", event.name.empty() ? std::to_string(event.id) : event.name);
}

void Audio::Perform(const SoundAction& action, const Voice& posting) {
  const VoiceFilter filter{action.sound, action.bus, action.global, posting.object};
  const auto fade = [&](AfterFade then, const VoiceFilter& meant) {
    FadeWhere(voices_->voices, then, action.fade, [&](const Voice& voice) { return meant.Matches(voice); });
  };
  switch (action.kind) {
    case SoundAction::Kind::Play:
      return Play(action, posting);
    case SoundAction::Kind::Stop:
      return fade(AfterFade::Stop, filter);
    case SoundAction::Kind::StopAll:
      return fade(AfterFade::Stop, {});
    case SoundAction::Kind::Pause:
      return fade(AfterFade::Pause, filter);
    case SoundAction::Kind::Resume:
      return fade(AfterFade::Continue, filter);
    case SoundAction::Kind::Mute:
      return controls_->Mute(filter);
    case SoundAction::Kind::Unmute:
      return controls_->Unmute(filter);
  }
}

void Audio::Play(const SoundAction& action, Voice voice) {
  const BankSound* sound = banks_->FindSound(action.sound);
  if (!sound || !MakeRoomFor(*sound, voice.object)) return;
  voice.sound = sound->id;
  voice.bank = sound->bank;
  voice.bus = sound->bus;
  // The clip is chosen after the limit has been checked, so a refused sound does not use up a
  // turn.
  voice.pcm = ChooseClip(*sound, voice.object);
  voice.gain = sound->gain;
  voice.pace = sound->pace;
  // Without an object there is no place to hear the sound from.
  voice.spatial = sound->spatial && voice.has_object;
  voice.loop = sound->loop;
  // Starts faded out, so that the fade to Continue brings the voice in over the action's time.
  voice.fade = 0;
  voice.Fade(AfterFade::Continue, action.fade);
  voices_->voices.push_back(std::move(voice));
}

bool Audio::MakeRoomFor(const BankSound& sound, SceneObject* object) {
  std::vector<Voice*> rivals;
  for (Voice& voice : voices_->voices) {
    // A voice that is already stopping holds no place. The others count whichever object they play
    // on.
    if (voice.sound == sound.id && !voice.IsStopping()) rivals.push_back(&voice);
  }
  // A limit of 0 or less means no limit.
  if (sound.limit <= 0 || std::ssize(rivals) < sound.limit) return true;

  // New voices go to the back of the list, so the front rival is the oldest.
  Voice& oldest = *rivals.front();
  if (!sound.loop) {
    oldest.Fade(AfterFade::Stop, 0);
  } else if (oldest.has_object && !oldest.object) {
    // The same music asked for by the next scene goes on without a break.
    oldest.object = object;
    oldest.has_object = object != nullptr;
  }
  // With a limit of 2 and two playing, a third one-shot cuts off the oldest and starts; a third
  // loop is refused. The loop that plays on keeps the id of its own posting.
  return !sound.loop;
}

const LazyPcm& Audio::ChooseClip(const BankSound& sound, const SceneObject* object) {
  // The sound needs at least one take. With three, the counts 0, 1, 2, 3 choose takes 0, 1, 2, 0.
  if (sound.switch_group == 0) return sound.takes[turns_[sound.id]++ % sound.takes.size()].pcm;
  // A switch that was never set counts as state 0, and a state without a take of its own falls
  // back to the first take.
  const std::uint32_t state = controls_->switches.Get(sound.switch_group, object).value_or(0);
  const auto found = std::ranges::find(sound.takes, state, &BankSound::Take::switch_state);
  return (found == sound.takes.end() ? sound.takes.front() : *found).pcm;
}

PlayingId Audio::PlayPcm(LazyPcm pcm, SceneObject* object, bool loop) {
  // Put as a negation so that a length of NaN is refused along with 0. The id 0 stands for nothing
  // playing.
  if (!(pcm.seconds > 0)) return 0;
  const bool placed = object != nullptr;
  voices_->voices.push_back({.id = ++last_id_,
                             .object = object,
                             .has_object = placed,
                             .pcm = std::move(pcm),
                             .spatial = placed,
                             .loop = loop});
  return last_id_;
}

double Audio::EventSeconds(const SoundId& event) const {
  const std::vector<SoundAction>* actions = banks_->FindEvent(event.id);
  if (!actions) return 0;
  double longest = 0;
  for (const SoundAction& action : *actions) {
    const BankSound* sound = action.kind == SoundAction::Kind::Play ? banks_->FindSound(action.sound) : nullptr;
    if (!sound) continue;
    if (sound->loop) return std::numeric_limits<double>::infinity();
    // Which take will play is not known here, so the longest counts.
    for (const BankSound::Take& take : sound->takes) longest = std::max(longest, take.pcm.seconds);
  }
  return longest;
}

void Audio::StopEvent(const SoundId& event, SceneObject* object, float fade_seconds) {
  FadeWhere(voices_->voices, AfterFade::Stop, fade_seconds, [&](const Voice& voice) {
    // An event that tests false stops nothing, even with a null object, which otherwise takes in
    // every object.
    return event && voice.event == event.id && (!object || voice.object == object);
  });
}

void Audio::StopAll(SceneObject* object) {
  const VoiceFilter filter{.global = !object, .object = object};
  FadeWhere(voices_->voices, AfterFade::Stop, 0, [&](const Voice& voice) { return filter.Matches(voice); });
}

bool Audio::IsPlaying(PlayingId id) const { return Position(id).has_value(); }

std::optional<double> Audio::Position(PlayingId id) const {
  std::optional<double> position;
  // With several voices the last one visited decides; with none the result stays empty, which is
  // what IsPlaying tests.
  voices_->ForPosting(id, [&](const Voice& voice) { position = voice.position; });
  return position;
}

void Audio::Stop(PlayingId id, float fade_seconds) {
  voices_->ForPosting(id, [&](Voice& voice) { voice.Fade(AfterFade::Stop, fade_seconds); });
}

bool Audio::KeepInStep(PlayingId id, double seconds) {
  bool strayed = false;
  voices_->ForPosting(id, [&](Voice& voice) {
    voice.in_step = true;
    const double gap = seconds - voice.position;
    // A loop is compared around its seam: at a length of 10, a clock at 10.01 and a voice back at
    // 0 give a gap of 10.01 but a remainder of 0.01, which is within the tolerance.
    const bool far = std::abs(voice.loop ? std::remainder(gap, voice.pcm.seconds) : gap) > kStepTolerance;
    // Such a voice is set to the exact time too, but that does not count as having strayed.
    const bool jumping_anyway = voice.moved && voice.position > 0;
    if (far || jumping_anyway) voice.Seek(seconds);
    strayed = strayed || far;
  });
  return strayed;
}

void Audio::SetHeld(PlayingId id, bool held) {
  voices_->ForPosting(id, [&](Voice& voice) { voice.held = held; });
}

void Audio::SetLevel(PlayingId id, float level) {
  voices_->ForPosting(id, [&](Voice& voice) { voice.level = level; });
}

void Audio::SetParameter(std::string_view name, float value, SceneObject* object) {
  // An infinite or NaN value is dropped, and the earlier one stays.
  if (std::isfinite(value)) controls_->parameters.Set(SoundHash(name), value, object);
}

std::optional<float> Audio::Parameter(std::string_view name, SceneObject* object) const {
  // The meter is measured from the voices, so a value stored under its name is not read.
  if (SoundHash(name) != kMeter) return controls_->parameters.Get(SoundHash(name), object);
  float loudest = 0;
  for (const Voice& voice : voices_->voices) {
    if ((object && voice.object != object) || controls_->IsMuted(voice)) continue;
    loudest = std::max(loudest, MiddleBandLevel(voice));
  }
  return std::clamp(ToDecibels(loudest), kMeterFloor, 0.0f);
}

void Audio::SetSwitch(std::string_view group, std::string_view state, SceneObject* object) {
  controls_->switches.Set(SoundHash(group), SoundHash(state), object);
}

void Audio::MuteBackgroundMusic(bool muted) { controls_->music_muted = muted; }

void Audio::Attach(std::unique_ptr<Mixer> mixer, std::unique_ptr<SoundOutput> output) {
  voices_->Attach(std::move(mixer), std::move(output));
}

void Audio::Flush() { voices_->Flush(); }

void Audio::Advance(double seconds) {
  voices_->Advance(seconds);
  SendNotices();
}

void Audio::SendNotices() {
  // Receivers may post, so what is due is gathered first.
  std::vector<std::pair<Callback<const SoundNotice&>, SoundNotice>> due;
  for (Watch& watch : watches_) {
    // Nothing is sent in the frame of the posting itself, so the caller has its id before the
    // first notice.
    if (watch.frame == Time().frame) continue;
    // Taking the list out leaves it empty, so each length is announced once, ahead of the end.
    for (const float milliseconds : std::exchange(watch.unsent_milliseconds, {})) {
      due.push_back({watch.callback, {SoundNotice::Kind::Duration, watch.id, watch.event_id, milliseconds}});
    }
    if (IsPlaying(watch.id)) continue;
    // Moving the callback out also marks the watch for the erasure below.
    due.push_back({std::exchange(watch.callback, {}), {SoundNotice::Kind::End, watch.id, watch.event_id}});
  }
  std::erase_if(watches_, [](const Watch& watch) { return !watch.callback; });
  for (const auto& [callback, notice] : due) callback(notice);
}

}  // namespace engine
