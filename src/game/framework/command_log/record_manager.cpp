/*
 * Writes commands to a time-stamped text file while a recording runs. StartRecording opens the
 * file and raises the flags, RecordCommand puts both clocks before each command's text, and
 * StopRecording flushes and closes. The free function Record lets callers log without holding a
 * recorder, and drops the command when there is none.
 */
#include "game/framework/command_log/record_manager.h"

#include <fmt/chrono.h>

#include <ctime>

#include "game/devtools/replay/replay_system_define.h"
#include "game/timeline/timeline_manager.h"

namespace game {

namespace {

// fmt never applies the device's number format unless asked to, so the comma stays a field separator.
std::string TwoDecimals(double value) { return fmt::format("{:.2f}", value); }

}  // namespace

void RecordManager::Describe(engine::Type<RecordManager>& type) {
  type.Method("StartRecording", &RecordManager::StartRecording).Method("StopRecording", &RecordManager::StopRecording);
}

void RecordManager::StartRecording() {
  // One stream serves all recordings, so the old file must be closed before another is opened.
  if (mIsRecording || mIsStartRecording) StopRecording();
  const std::string stamp = fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
  // A run started in the second of the last one takes a name of its own beside that one's log.
  const std::string stem = ReplaySystemDefine::GetStrRecordFilePath() + stamp;
  if (!mStreamWriter.OpenFreeName(stem, ".txt")) {
    engine::LogWarning("The command log {}.txt cannot be created, so nothing is recorded: {}", stem,
                       mStreamWriter.Error());
    return;
  }
  mIsRecording = mIsStartRecording = true;
}

void RecordManager::StopRecording() {
  mIsRecording = mIsStartRecording = false;
  SaveRecordDataToLocalFile();
}

void RecordManager::RecordCommand(const CommandBase& command) {
  if (!mIsRecording) return;
  const TimelineManager* timelines = TimelineManager::GetInstance();
  // Without a timeline manager the story time is -1, giving for example "Time:12.50,-1|Move:3,4".
  const std::string story_time = timelines ? TwoDecimals(timelines->GetCurrentTime()) : "-1";
  const std::string scene_time = TwoDecimals(engine::Time().since_scene_load);
  SaveDataToLocalFile(fmt::format("Time:{0},{1}|{2}", scene_time, story_time, command.Record()));
}

void RecordManager::SaveDataToLocalFile(const std::string& line) {
  mStreamWriter.Write(line);
  mStreamWriter.Write("\n");
}

void RecordManager::SaveRecordDataToLocalFile() {
  // StopRecording also runs on destruction and may find no open file.
  if (!mStreamWriter.IsOpen()) return;
  // Flushed before closing so that a failed write is still reported.
  if (!mStreamWriter.Flush()) engine::LogError("The command log cannot be written: {}", mStreamWriter.Error());
  mStreamWriter.Close();
}

void Record(const CommandBase& command) {
  if (RecordManager* recorder = RecordManager::GetInstance()) recorder->RecordCommand(command);
}

}  // namespace game
