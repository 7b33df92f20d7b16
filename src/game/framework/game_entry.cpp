/*
 * Brings the game from launch to its start-up scene. OnStart sets the display and begins
 * DownloadObb, which waits for expansion files where the platform has them and then calls
 * StartGame. That starts three bundle loads side by side; each success sets a flag, and the last
 * one to finish starts the scene load and releases the bundles. A bundle or scene that can't be
 * loaded ends the game with a message.
 */
#include "game/framework/game_entry.h"

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "game/framework/expansion_files.h"

namespace game {

namespace {

constexpr int kFrameRate = 60;
constexpr int kLinesHigh = 1080;
constexpr float kAskAgain = 0.1f;

/// Without its start bundles the game cannot go on; it says so rather than showing a dead screen.
void QuitForMissingBundle(const std::string& file) {
  engine::QuitWithMessage("the content bundle " + file + " is missing or damaged");
}

}  // namespace

void GameEntry::Describe(engine::Type<GameEntry>& type) {
  // StartGame is registered under its name, so renaming the text breaks whatever calls it by that
  // name.
  type.Field("StorePublicKey", &GameEntry::StorePublicKey).Method("StartGame", &GameEntry::StartGame);
}

void GameEntry::OnStart() {
  engine::Screen::SetTargetFrameRate(kFrameRate);
  const int height = engine::Screen::Height();
  // Keeps the screen's shape at 1080 lines: 1280 by 1024 is a ratio of 1.25 and gives a width of
  // 1350. The division is done in double because whole numbers would lose the fraction; a height
  // of 0 gives width 0 instead of dividing by it.
  NextScreenWidth =
      height > 0 ? static_cast<int>(static_cast<double>(engine::Screen::Width()) / height * kLinesHigh) : 0;
  NextScreenHeight = kLinesHigh;
  engine::Screen::SetResolution(NextScreenWidth, NextScreenHeight, true);
  StartRoutine(DownloadObb());
}

engine::Routine GameEntry::DownloadObb() {
  ExpansionFiles& files = ExpansionFiles::Current();
  files.SetPublicKey(StorePublicKey);
  const std::optional<std::string> folder = files.Folder();
  if (!folder) {
    engine::LogInfo("Path is not exist");
    engine::LogInfo("StartGame()");
    StartGame();
    co_return;
  }
  const std::optional<std::string> main = files.MainFilePath(*folder);
  engine::LogInfo("mainPath={}", main.value_or(""));
  // The download is requested once; the loop below then asks for the path every 0.1 seconds until
  // the file is there. If it was there already, the loop ends at once.
  if (!main) files.StartDownload();
  while (!files.MainFilePath(*folder)) co_await engine::Seconds(kAskAgain);
  engine::LogInfo("StartGame()");
  StartGame();
}

void GameEntry::StartGame() {
  engine::LogInfo(" StartGame()");
  StartRoutine(_loadAssetAsyn(std::string(kLevelPictureBundle), {this, &GameEntry::OnLevelPictureLoaded}));
  StartRoutine(_loadAssetAsyn(std::string(kSceneBundle), {this, &GameEntry::OnSceneBundleLoaded}));
  StartRoutine(_loadAssetAsyn(std::string(kTimelineBundle), {this, &GameEntry::OnTimelineBundleFound}));
}

void GameEntry::OnLevelPictureLoaded() {
  m_bLevelPicture = true;
  _acABLoaded();
}

void GameEntry::OnSceneBundleLoaded() {
  m_bScene = true;
  _acABLoaded();
}

void GameEntry::OnTimelineBundleFound() {
  m_bTimelines = true;
  _acABLoaded();
}

// Turns a bundle path into a full one. The prefix selects the streaming assets folder and is cut
// off, as the base already stands for it; other paths lie under the data folder. With base
// "/data", the path "\a\b" becomes "/data//a/b" and then "/data/a/b".
std::string GameEntry::_combineString(std::string_view strPath) {
  std::string base = engine::DataPath();
  if (strPath.starts_with(kStreamingAssetsPrefix)) {
    base = engine::StreamingAssetsPath();
    engine::LogInfo("streamingAssetsPath = {}", base);
    strPath.remove_prefix(kStreamingAssetsPrefix.size());
  }
  return engine::ReplaceAll(base + "/" + engine::ReplaceAll(strPath, "\\", "/"), "//", "/");
}

// Opens the start bundles in turn and closes them again, stopping at the first that fails.
bool GameEntry::CheckStartBundles() {
  for (const std::string_view path : kStartBundles) {
    const std::string file = _combineString(path);
    engine::Bundle* bundle = engine::OpenBundle(file);
    if (!bundle) {
      QuitForMissingBundle(file);
      return false;
    }
    bundle->Close();
  }
  return true;
}

// Takes the path by value, since the routine outlives the temporary string its caller passes. On
// failure the callback isn't called, so its flag stays unset and the start-up scene isn't
// requested.
engine::Routine GameEntry::_loadAssetAsyn(std::string strPath, engine::Callback<> ac) {
  const std::string file = _combineString(strPath);
  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn combine {}", file);
  const std::shared_ptr<engine::BundleLoad> load = engine::OpenBundleInBackground(file);
  if (load) co_await load;
  // A load that couldn't begin and one that ended without a bundle are treated alike.
  if (!load || !load->bundle) {
    engine::LogError("[AssetBundleManager] _loadAssetAsyn fail {} # {}", strPath, file);
    QuitForMissingBundle(file);
    co_return;
  }
  // Filed under the path as given, not the combined one; UnloadAssetBundle must be asked with the
  // same text.
  m_dictAssetBundle[strPath] = load->bundle;
  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn succeed {} # {}", strPath, file);
  ac();
}

void GameEntry::_acABLoaded() {
  // The loads may finish in any order: the first two callbacks return here and the third goes on.
  if (!m_bLevelPicture || !m_bScene || !m_bTimelines) return;
  _changeStep();
  UnloadAssetBundle(std::string(kLevelPictureBundle), {});
  UnloadAssetBundle(std::string(kSceneBundle), {});
  // The resource manager opens it again when a chapter needs its story.
  UnloadAssetBundle(std::string(kTimelineBundle), {});
}

void GameEntry::_changeStep() {
  engine::LogInfo(" _changeStep()");
  StartRoutine(LoadNextSceneCo(std::string(kStartUpScene), {}));
}

void GameEntry::LoadNextScene(const std::string& strLevel, engine::Callback<> loadComplete) {
  StartRoutine(LoadNextSceneCo(strLevel, std::move(loadComplete)));
}

engine::Routine GameEntry::LoadNextSceneCo(std::string strLevel, engine::Callback<> loadComplete) {
  engine::LogInfo("LoadNextSceneCo() name = {}", strLevel);
  ao = engine::Scenes().LoadInBackground(strLevel);
  engine::LogInfo("{}", ao ? "not null" : "null");
  if (!ao) {
    engine::LogError("Exception: e=the scene {} cannot be loaded", strLevel);
    engine::QuitWithMessage("the scene " + strLevel + " is missing or damaged");
    co_return;
  }
  ao->allow_activation = true;
  engine::LogInfo("aaaaaaa");
  // Waits for 0.9, not 1, so loadComplete may run before the load reports full progress.
  while (ao->progress < 0.9f) {
    engine::LogInfo("LoadNextSceneCo() LoadSceneAsync() waiting...");
    co_await engine::NextFrame();
  }
  loadComplete();
  engine::LogInfo("LoadNextSceneCo() finished level={}", strLevel);
}

// Closes the bundle and forgets it, then reports the path. For a path that isn't open it returns
// without calling the callback, so a second unload does nothing.
void GameEntry::UnloadAssetBundle(const std::string& strPath, engine::Callback<const std::string&> unload) {
  const auto open = m_dictAssetBundle.find(strPath);
  if (open == m_dictAssetBundle.end()) return;
  if (open->second) open->second->Close();
  m_dictAssetBundle.erase(open);
  unload(strPath);
}

}  // namespace game
