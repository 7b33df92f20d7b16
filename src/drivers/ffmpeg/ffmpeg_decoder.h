#pragma once

#include "engine/video/video_decoder.h"

namespace drivers {

/// Opens MP4 videos with FFmpeg's libraries.
class FfmpegDecoder final : public engine::VideoDecoder {
 public:
  FfmpegDecoder();
  Opened Open(const std::filesystem::path& path) override;
};

}  // namespace drivers
