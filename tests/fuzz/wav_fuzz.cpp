// A recording kept by the microphone tool, read back as a WAV file or from the JSON text that holds one.
#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm.h"
#include "fuzz_world.h"
#include "game/devtools/microphone/microphone_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  const std::optional<engine::Pcm> pcm = engine::DecodeWav(bytes);
  fuzz::Demand(pcm.has_value() == (engine::AudioClip::FromWav(bytes, "fuzz") != nullptr),
               "the clip and the decoder agree");
  (void)game::MicrophoneManager::ReadBytes(bytes);
  (void)game::MicrophoneManager::ReadAudioClip(bytes);
  if (!pcm) return 0;
  fuzz::Demand(pcm->samples.size() % pcm->channels == 0, "whole frames only");
  const std::optional<engine::Pcm> again = engine::DecodeWav(engine::EncodeWav(*pcm));
  fuzz::Demand(again && again->rate == pcm->rate && again->channels == pcm->channels && again->samples == pcm->samples,
               "a decoded sound is written and read back unchanged");
  return 0;
}
