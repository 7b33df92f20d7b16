/*
 * Toggles a music clip with a key and keeps, for a single frame, a code for which way it switched.
 * OnFrame looks at mIsMusicOn before it calls MusicOn or MusicOff, which set the flag.
 */
#include "game/devtools/replay/music_sound_controller.h"

#include "engine/input/input.h"

namespace game {

void MusicSoundController::Describe(engine::Type<MusicSoundController>& type) {
  type.Field("keyMusic", &MusicSoundController::keyMusic)
      .Field("clip", &MusicSoundController::clip)
      .Field("mIsMusicOn", &MusicSoundController::mIsMusicOn)
      .Method("CurrentInput", &MusicSoundController::CurrentInput)
      .Method("MusicOn", &MusicSoundController::MusicOn)
      .Method("MusicOff", &MusicSoundController::MusicOff);
}

void MusicSoundController::OnStart() { AS = Get<engine::AudioSource>(); }

// From silence the first press gives 2 and the next 1; a frame without a press puts 0 back.
void MusicSoundController::OnFrame() {
  if (!engine::Input::WasPressed(keyMusic)) {
    currentInput = 0;
    return;
  }
  if (mIsMusicOn) {
    currentInput = 1;
    MusicOff();
  } else {
    currentInput = 2;
    MusicOn();
  }
}

// The flag changes even without a source or clip, so the key keeps alternating.
void MusicSoundController::MusicOn() {
  if (AS && clip) AS->PlayOneShot(clip.Get());
  mIsMusicOn = true;
}

void MusicSoundController::MusicOff() {
  if (AS && clip) AS->Stop();
  mIsMusicOn = false;
}

}  // namespace game
