#pragma once

#include <memory>
#include <optional>
#include <string>

namespace game {

/// Where a store keeps the large files that come after the game itself, on platforms that have them.
class ExpansionFiles {
 public:
  virtual ~ExpansionFiles() = default;

  virtual void SetPublicKey(const std::string& key) = 0;
  /// Nothing where the platform keeps no expansion files.
  virtual std::optional<std::string> Folder() = 0;
  virtual std::optional<std::string> MainFilePath(const std::string& folder) = 0;
  virtual void StartDownload() = 0;

  /// The platform's downloader; this desktop build has none, so it reports no folder.
  static ExpansionFiles& Current();
};

/// The calls that make a desktop window translucent and let the pointer through it. This desktop build makes none.
class DesktopWindow {
 public:
  virtual ~DesktopWindow() = default;

  /// Keeps only the maximised style, and makes the window layered, click-through and `alpha` of 255 opaque.
  virtual void MakeTranslucent(int alpha) = 0;

  static DesktopWindow& Current();
};

}  // namespace game
