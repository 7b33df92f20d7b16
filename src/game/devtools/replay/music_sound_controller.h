#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/controls.h"
#include "engine/scene/component.h"

namespace game {

/// A test switch on a recorded object: its key toggles a piece of music, and the recorder notes each switch.
class MusicSoundController final : public engine::Component {
 public:
  static void Describe(engine::Type<MusicSoundController>& type);
  void OnStart() override;
  void OnFrame() override;

  void MusicOn();
  void MusicOff();
  /// 0 no change in this frame, 1 just switched off, 2 just switched on.
  int CurrentInput() const { return currentInput; }

  engine::Ref<engine::AudioSource> AS;
  engine::Key keyMusic = engine::Key::M;
  engine::Ref<engine::AudioClip> clip;
  bool mIsMusicOn = false;

 private:
  int currentInput = 0;
};

}  // namespace game
