#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace engine {

enum class LoadMode { Replace, Additive };

/// A background load. It shows progress 0.9 for at least a frame, and stays there while `allow_activation` is false.
struct SceneLoad : Operation {
  bool allow_activation = true;
};

/// Loads scenes from the build list or an open bundle. A scene changes at the very end of a frame.
class SceneManager {
 public:
  bool Exists(std::string_view name) const;

  /// False, with an error in the log, for a scene that is unknown or malformed. It cancels background loads. Of two
  /// loads in one frame the first wins.
  bool Load(std::string_view name, LoadMode mode = LoadMode::Replace);
  bool Load(int build_index);
  /// Null for a scene that is unknown or malformed.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Replace);

  const std::string& ActiveName() const { return active_; }
  /// -1 for a scene that is not in the build list.
  int ActiveBuildIndex() const;

  /// Performs the load that is due, if any. The world calls it.
  void Update();

  std::vector<std::string> build_list;
  /// After the new objects have woken and before they start.
  CallbackList<const std::string&, LoadMode> loaded;
  /// After the old objects are gone and before the new ones wake.
  CallbackList<const std::string&> unloaded;
  /// Values that replace those of the content: "Type.field" and its value.
  Value::Record overrides;
  double slowest_load_ms = 0;

 private:
  struct Request {
    std::string name;
    LoadMode mode;
    Value scene;
    double read_ms;
    std::shared_ptr<SceneLoad> background;
  };

  std::optional<Request> Prepare(std::string_view name, LoadMode mode) const;
  void Perform(const Request& request);

  std::string active_;
  std::optional<Request> plain_;
  std::deque<Request> background_;
};

SceneManager& Scenes();

}  // namespace engine
