#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/scene/component.h"
#include "game/framework/command_log/commands.h"

namespace game {

/// Writes the actions of a playthrough to a text file in the persistent data folder, one line each.
class RecordManager final : public engine::Component {
 public:
  static void Describe(engine::Type<RecordManager>& type);

  /// The recorder that woke last.
  static RecordManager* GetInstance() { return engine::Published<RecordManager>(); }

  /// Ends a running recording and opens a new file, never in place of one that stands. Recording stays off when the
  /// file cannot be created.
  void StartRecording();
  void StopRecording();
  /// Dropped while not recording.
  void RecordCommand(const CommandBase& command);
  bool IsRecording() const { return mIsRecording; }
  void SaveFile() {}

 private:
  void OnWake() override { engine::Published<RecordManager>() = this; }
  void OnStart() override { object().KeepAcrossScenes(); }
  void OnDestroy() override { StopRecording(); }

  void SaveDataToLocalFile(const std::string& line);
  void SaveRecordDataToLocalFile();

  engine::WrittenFile mStreamWriter;
  bool mIsRecording = false;
  bool mIsStartRecording = false;
};

/// Hands the command to the recorder, when there is one.
void Record(const CommandBase& command);

}  // namespace game
