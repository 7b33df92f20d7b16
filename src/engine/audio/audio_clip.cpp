/*
 * Decodes WAV bytes into shared samples and hands them out with a closure that shares their
 * ownership, so a sound already playing outlasts both the clip and a later Load.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  return clip->Decode(bytes) ? clip : nullptr;
}

bool AudioClip::Load(std::string_view bytes, Reader& reader) {
  return Decode(bytes) || reader.Fault("not a WAV file of 16-bit samples");
}

bool AudioClip::Decode(std::string_view bytes) {
  auto decoded = DecodeWav(bytes);
  // When decoding fails, the earlier samples stay.
  if (decoded) pcm = std::make_shared<Pcm>(std::move(*decoded));
  return decoded.has_value();
}

LazyPcm AudioClip::Lazy() const {
  return {pcm->Seconds(), [samples = pcm] { return samples; }};
}

}  // namespace engine
