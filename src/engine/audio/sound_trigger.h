#pragma once

#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of components that set off the sound components on their own object.
class SoundTrigger : public Component {
 public:
  /// Does nothing when no component has subscribed.
  void Fire(SceneObject* cause) { subscribers(cause); }

  CallbackList<SceneObject*> subscribers;
};

/// When a sound component acts. `Trigger` is whenever a SoundTrigger on its object fires.
enum class SoundMoment { Never, Wake, Enable, Start, Trigger, Disable, Destroy };

/// A component that begins something at one moment and ends it at another.
class TriggeredSound : public Component {
 public:
  static void Describe(Type<TriggeredSound>& type);
  void OnWake() override;
  void OnEnable() override { Reach(SoundMoment::Enable); }
  void OnStart() override { Reach(SoundMoment::Start); }
  void OnDisable() override { Reach(SoundMoment::Disable); }
  void OnDestroy() override { Reach(SoundMoment::Destroy); }

  virtual void Begin() = 0;
  virtual void End() = 0;

  SoundMoment begin_on;
  SoundMoment end_on;

 protected:
  TriggeredSound(SoundMoment begin_on, SoundMoment end_on) : begin_on(begin_on), end_on(end_on) {}

 private:
  void Reach(SoundMoment moment);
};

/// Holds an event for its object. Unless it is given moments it plays only when asked, by code or by a bound call.
class EventSound : public TriggeredSound {
 public:
  static void Describe(Type<EventSound>& type);
  EventSound() : TriggeredSound(SoundMoment::Never, SoundMoment::Never) {}

  void Begin() override;
  void End() override;

  SoundId event;
  /// Seconds that End takes.
  float fade = 0.2f;
};

/// The event of a place, such as a room tone: a kind of its own, so that it can be told from an object's other sounds.
class AmbientSound final : public EventSound {};

/// Keeps a bank loaded, by default for as long as its object lives.
class BankLoader final : public TriggeredSound {
 public:
  static void Describe(Type<BankLoader>& type);
  BankLoader() : TriggeredSound(SoundMoment::Wake, SoundMoment::Destroy) {}

  void Begin() override;
  void End() override;
  void CheckContent() override { CheckSoundBank(bank); }

  std::string bank;
};

}  // namespace engine
