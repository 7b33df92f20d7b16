#pragma once

#include <memory>

#include "engine/audio/pcm.h"
#include "engine/scene/asset.h"

namespace engine {

/// A plain sound: a WAV asset, or one that code has made and keeps.
class AudioClip final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".wav";

  /// Null unless the bytes are a whole WAV file of 16-bit PCM.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name);
  bool Load(std::string_view bytes, Reader& reader) override;

  std::string ToWav() const { return EncodeWav(*pcm); }
  float Seconds() const { return static_cast<float>(pcm->Seconds()); }
  LazyPcm Lazy() const;

  /// Never null. It is replaced, not changed, since the mixer may be playing it.
  std::shared_ptr<const Pcm> pcm = std::make_shared<Pcm>();

 private:
  bool Decode(std::string_view bytes);
};

}  // namespace engine
