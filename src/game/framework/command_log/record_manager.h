#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/framework/command_log/commands.h"

namespace game {

/// Writes the actions of a playthrough to a text file in the persistent data folder, one line each.
class RecordManager final : public engine::Component {
 public:
  /// The recorder that woke last.
  static RecordManager* GetInstance() { return engine::Published<RecordManager>(); }

  /// Ends a running recording and opens a new file. Recording stays off when the file cannot be created.
  void StartRecording();
  void StopRecording();
  void RecordCommand(const CommandBase& command);
  bool mIsRecording() const { return mStreamWriter != nullptr; }
  void SaveFile() {}

 private:
  void OnWake() override { engine::Published<RecordManager>() = this; }
  void OnStart() override { object().KeepAcrossScenes(); }
  void OnDestroy() override { StopRecording(); }

  void SaveDataToLocalFile(const std::string& line);
  void SaveRecordDataToLocalFile() { mStreamWriter.reset(); }

  std::shared_ptr<std::ostream> mStreamWriter;
};

/// Hands the command to the recorder, when there is one.
void Record(const CommandBase& command);

}  // namespace game
