#pragma once

#include <string>

#include "engine/scene/run_wide.h"

namespace game {

/// Where recordings are kept.
struct ReplaySystemDefine {
  /// The beginning of a command log's path.
  static std::string GetStrRecordFilePath() { return engine::PersistentDataPath() + "/RecordFile"; }
};

}  // namespace game
