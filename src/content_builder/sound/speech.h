#pragma once

#include <filesystem>
#include <string>

#include "content_builder/sound/wave.h"

namespace content_builder {

/// A line to be spoken, and how.
struct Line {
  std::string text;
  /// "en" or "zh".
  std::string language;
  /// A voice of Flite for English, a variant of eSpeak NG for Chinese.
  std::string voice;
  double pitch = 1;
  double pace = 1;
  /// The size of the throat: above 1 is darker.
  double size = 1;
};

/// Both give mono speech that is trimmed, levelled and free of clicks at its ends.
Wave Speak(const Line& line);
Wave ReadRecording(const std::filesystem::path& path);

}  // namespace content_builder
