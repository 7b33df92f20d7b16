/*
 * Switches between room tones when the listener enters a room. Every controller listens for the
 * same event, and the one whose RoomToneFlag matches stops the current tone, records itself in
 * SoundManager and starts its own. That shared record is how controllers find each other, so it
 * has to be updated with every switch.
 */
#include "game/world/sound/ambient_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_trigger.h"
#include "engine/core/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/global_manager.h"
#include "game/world/sound/sound_event.h"
#include "game/world/sound/sound_manager.h"

namespace game {
namespace {

// Used for the log lines only; without a GlobalManager the name is simply empty.
std::string CatalogueName(std::uint32_t id) {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global ? global->GetEventName(id) : std::string();
}

}  // namespace

void AmbientController::Describe(engine::Type<AmbientController>& type) {
  type.Field("RoomToneFlag", &AmbientController::RoomToneFlag)
      .Field("StopAMBEvent", &AmbientController::StopAMBEvent)
      .Method("OnAmbientEnter", &AmbientController::OnAmbientEnter)
      .Method("PlayAmbEvent", &AmbientController::PlayAmbEvent)
      .Method("StopAmbEvent", &AmbientController::StopAmbEvent);
}

void AmbientController::OnStart() {
  ambient = Get<engine::AmbientSound>();
  Listen(*this, AmbientEvent::EVENT_ID_AMBIENT_ENTER, "OnAmbientEnter");
}

void AmbientController::OnTriggerEnter(engine::Collider& other) {
  // Touching this collider only writes a log line. The tone itself is switched by the ambient
  // event.
  if (other.object().tag == "Player" && ambient)
    engine::LogInfo("The listener is beside the room tone {0}", RoomToneFlag);
}

void AmbientController::OnAmbientEnter(const AmbientEvent& evt) {
  // Case is ignored, so "Hall" matches "hall". An empty flag matches no controller, which leaves
  // the current tone playing in a room that names none.
  if (evt.AmbFlag.empty() || engine::ToLower(evt.AmbFlag) != engine::ToLower(RoomToneFlag)) return;
  SoundManager* sounds = SoundManager::GetInstance();
  if (!sounds) return;
  if (!sounds->CurrentAmbientFlag.empty()) {
    // Entering a room with the tone that is already current does not restart it. This also lets
    // only the first of two controllers with the same flag start.
    if (engine::ToLower(sounds->CurrentAmbientFlag) == engine::ToLower(RoomToneFlag)) return;
    if (auto* playing = sounds->CurrentAmbientGo ? sounds->CurrentAmbientGo->Get<AmbientController>() : nullptr) {
      // The old tone is stopped before the record is overwritten, because CurrentAmbientGo is the
      // way to reach it.
      playing->StopAmbEvent();
    }
  }
  sounds->CurrentAmbientFlag = RoomToneFlag;
  sounds->CurrentAmbientGo = &object();
  PlayAmbEvent();
}

void AmbientController::PlayAmbEvent() {
  if (!ambient) return;
  // The event to play is taken from the AmbientSound found at start; without that component
  // neither playing nor stopping does anything.
  const std::uint32_t id = ambient->event.id;
  PlayingID = engine::Audio::Get().PostEvent(engine::SoundId(id), &object());
  engine::LogInfo("{0} PlayAmbEvent: {1} {2}", RoomToneFlag, id, CatalogueName(id));
  IsPlayingSound = true;
}

void AmbientController::StopAmbEvent() {
  if (!ambient) return;
  // Stopping posts a separate event on the same object and does not use PlayingID.
  engine::Audio::Get().PostEvent(StopAMBEvent, &object());
  engine::LogInfo("{0} StopAmbEvent:{1} {2}", RoomToneFlag, StopAMBEvent.id, CatalogueName(StopAMBEvent.id));
  PlayingID = 0;
  IsPlayingSound = false;
}

}  // namespace game
