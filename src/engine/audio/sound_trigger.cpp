/*
 * Turns the moments of a component's life, and the firing of SoundTriggers, into Begin and End.
 * Each moment passes through Reach, which compares it with `begin_on` and `end_on`; the subclasses
 * then post or stop an event, or load or unload a bank, through Audio.
 */
#include "engine/audio/sound_trigger.h"

#include "engine/audio/audio.h"

namespace engine {

void TriggeredSound::Describe(Type<TriggeredSound>& type) {
  type.Field("begin_on", &TriggeredSound::begin_on)
      .Field("end_on", &TriggeredSound::end_on)
      .Method("Begin", &TriggeredSound::Begin)
      .Method("End", &TriggeredSound::End);
}

void TriggeredSound::OnWake() {
  if (begin_on == SoundMoment::Trigger || end_on == SoundMoment::Trigger) {
    // The triggers are gathered once, on waking, so one added to the object later is not heard.
    for (SoundTrigger* trigger : object().GetAll<SoundTrigger>()) {
      trigger->subscribers.Add({this, [this](SceneObject*) { Reach(SoundMoment::Trigger); }});
    }
  }
  Reach(SoundMoment::Wake);
}

void TriggeredSound::Reach(SoundMoment moment) {
  // End comes first, so when both moments are the same the sound is stopped and begun anew rather
  // than begun and cut off.
  if (moment == end_on) End();
  if (moment == begin_on) Begin();
}

void EventSound::Describe(Type<EventSound>& type) {
  type.Base<TriggeredSound>().Field("event", &EventSound::event).Field("fade", &EventSound::fade);
}

void EventSound::Begin() { Audio::Get().PostEvent(event, &object()); }

void EventSound::End() { Audio::Get().StopEvent(event, &object(), fade); }

void BankLoader::Describe(Type<BankLoader>& type) { type.Base<TriggeredSound>().Field("bank", &BankLoader::bank); }

void BankLoader::Begin() { Audio::Get().LoadBank(bank); }

void BankLoader::End() { Audio::Get().UnloadBank(bank); }

}  // namespace engine
