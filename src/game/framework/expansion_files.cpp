/*
 * Supplies one run-wide expansion file source and one desktop window whose calls do nothing, so
 * callers need no platform checks of their own.
 */
#include "game/framework/expansion_files.h"

#include "engine/scene/run_wide.h"

namespace game {

namespace {

class NoExpansionFiles final : public ExpansionFiles {
 public:
  void SetPublicKey(const std::string&) override {}
  // With no folder, GameEntry::DownloadObb skips the download and starts the game at once.
  std::optional<std::string> Folder() override { return std::nullopt; }
  std::optional<std::string> MainFilePath(const std::string&) override { return std::nullopt; }
  void StartDownload() override {}
};

class PlainWindow final : public DesktopWindow {
 public:
  void MakeTranslucent(int) override {}
};

}  // namespace

ExpansionFiles& ExpansionFiles::Current() { return engine::RunWide<NoExpansionFiles>(); }

DesktopWindow& DesktopWindow::Current() { return engine::RunWide<PlainWindow>(); }

}  // namespace game
