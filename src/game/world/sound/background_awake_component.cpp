/*
 * Plays a background sound from the start of its object and stops it on request, either by a call
 * to StopBackground or by setting StopEvent.
 */
#include "game/world/sound/background_awake_component.h"

#include "engine/audio/audio.h"

namespace game {

void BackgroundAwakeComponent::Describe(engine::Type<BackgroundAwakeComponent>& type) {
  type.Field("m_evtPlay", &BackgroundAwakeComponent::m_evtPlay)
      .Field("m_evtStop", &BackgroundAwakeComponent::m_evtStop)
      .Field("SwitchGroup", &BackgroundAwakeComponent::SwitchGroup)
      .Field("SwitchState", &BackgroundAwakeComponent::SwitchState)
      .Field("StopEvent", &BackgroundAwakeComponent::StopEvent)
      .Method("StopBackground", &BackgroundAwakeComponent::StopBackground);
}

void BackgroundAwakeComponent::OnStart() {
  engine::Audio& audio = engine::Audio::Get();
  // The switch is set before the sound is posted, and on the same object, so that it already
  // applies when the sound starts.
  if (!SwitchGroup.empty()) audio.SetSwitch(SwitchGroup, SwitchState, &object());
  audio.PostEvent(m_evtPlay, &object());
}

void BackgroundAwakeComponent::OnStep() {
  // The flag is cleared as it is read, so setting it once posts the stop event once and not on
  // every step.
  if (std::exchange(StopEvent, false)) StopBackground();
}

void BackgroundAwakeComponent::StopBackground() { engine::Audio::Get().PostEvent(m_evtStop, &object()); }

}  // namespace game
