#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/pcm.h"
#include "engine/render/pixels.h"

namespace engine {

struct VideoInfo {
  int width = 0;
  int height = 0;
  double seconds = 0;
  bool has_sound = false;
};

/// An open video. Nothing is decoded until a picture or the sound is asked for.
class VideoFile {
 public:
  enum class Picture { Unchanged, Fresh, Broken };

  virtual ~VideoFile() = default;

  virtual const VideoInfo& Info() const = 0;
  /// Moves to the picture that shows at `seconds`.
  virtual Picture DecodeAt(double seconds) = 0;
  /// The picture last decoded.
  virtual Pixels ToPixels() = 0;
  /// The whole sound track; null when it cannot be decoded.
  virtual std::shared_ptr<const Pcm> DecodeSound() = 0;
};

/// What video playback needs from a driver.
class VideoDecoder {
 public:
  struct Opened {
    std::unique_ptr<VideoFile> file;
    /// Why there is no file.
    std::string error;
  };

  virtual ~VideoDecoder() = default;
  virtual Opened Open(const std::filesystem::path& path) = 0;
};

}  // namespace engine
