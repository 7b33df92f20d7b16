#pragma once

#include <string>
#include <string_view>

#include "engine/scene/run_wide.h"

namespace game {

/// Where recordings are kept.
struct ReplaySystemDefine {
  static constexpr std::string_view strEntityStateSaveFileName = "entityStateData.txt";
  static constexpr std::string_view strReplayProcessFileName = "replayProcess.json";
  static constexpr std::string_view strRecordFile = "RecordFile";

  /// The beginning of a command log's path.
  static std::string GetStrRecordFilePath() { return engine::PersistentDataPath() + "/RecordFile"; }
  /// Appended to the data folder's path without a separator: the recorder has always written its files beside that
  /// folder, under names that begin with the folder's own.
  static std::string GetStrEntityStateSaveFilePath() {
    return engine::PersistentDataPath() + std::string(strEntityStateSaveFileName);
  }
  static std::string GetStrReplayProcessFilePath() {
    return engine::PersistentDataPath() + std::string(strReplayProcessFileName);
  }
  /// The two files that the player reads.
  static std::string GetPlayModeProcessFilePath() {
    return engine::StreamingAssetsPath() + "/QuietoriumreplayProcess.json";
  }
  static std::string GetPlayModeSaveFilePath() {
    return engine::StreamingAssetsPath() + "/QuietoriumentityStateData.txt";
  }
};

}  // namespace game
