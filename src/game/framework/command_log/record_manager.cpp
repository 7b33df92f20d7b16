#include "game/framework/command_log/record_manager.h"

#include <fmt/chrono.h>

#include <fstream>

#include "game/devtools/replay/replay_system_define.h"
#include "game/timeline/timeline_manager.h"

namespace game {

void RecordManager::StartRecording() {
  StopRecording();
  const std::string stamp = fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
  auto file = std::make_shared<std::ofstream>(ReplaySystemDefine::GetStrRecordFilePath() + stamp + ".txt");
  if (file->is_open()) mStreamWriter = std::move(file);
}

void RecordManager::StopRecording() { SaveRecordDataToLocalFile(); }

void RecordManager::RecordCommand(const CommandBase& command) {
  if (!mIsRecording()) return;
  TimelineManager* timelines = TimelineManager::GetInstance();
  const std::string story_time = timelines ? fmt::format("{:.2f}", timelines->GetCurrentTime()) : "-1";
  const std::string scene_time = fmt::format("{:.2f}", engine::Time().since_scene_load);
  SaveDataToLocalFile(fmt::format("Time:{0},{1}|{2}", scene_time, story_time, command.Record()));
}

void RecordManager::SaveDataToLocalFile(const std::string& line) { *mStreamWriter << line << '\n'; }

void Record(const CommandBase& command) {
  if (RecordManager* recorder = RecordManager::GetInstance()) recorder->RecordCommand(command);
}

}  // namespace game
