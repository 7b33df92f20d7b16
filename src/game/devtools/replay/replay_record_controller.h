#pragma once

#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/scene/component.h"
#include "game/devtools/replay/replay_progress.h"

namespace game {

/// Takes a sample of every marked object at a fixed tick and writes a line for each one that changed. The two
/// recorders differ only in where their messages and the next group number live.
class ReplayRecorder : public engine::Component {
 public:
  void OnFrame() override;
  void OnDisable() override;

  /// Closes a recording that is still open, then starts a new one with fresh files.
  void StartRecording();
  /// Closes the state file and writes the header. Nothing without an open recording.
  void StopRecording();
  void PauseRecording();
  /// Only while a recording is open.
  void ResumeRecording();
  bool IsRecording() const { return mIsRecording || mIsStartRecording; }
  void SaveDataToLocalFile(const std::string& line);
  void SaveRecordDataToLocalFile();
  void SaveFile();
  void InitRecordProgress();

  float mPerRecordInterval = 0.0333f;
  double mStartRecordTime = 0;
  bool mIsRecording = false;
  bool mIsStartRecording = false;
  int mCurTimePos = 0;
  std::optional<ReplayProgress> mProgressController;
  int mMaxTimePosition = 9000;

 protected:
  virtual void ShowMessage(const std::string& message) = 0;
  virtual int NextGroupNumber() const = 0;
  virtual void SetNextGroupNumber(int number) = 0;

 private:
  void TakeTick();
  void WriteLines(int tick);
  void CloseStateFile();

  engine::WrittenFile mStreamWriter;
};

/// The recorder of the tool scene, beside its ReplayManager.
class ReplayRecordController final : public ReplayRecorder {
 public:
  static void Describe(engine::Type<ReplayRecordController>& type);
  void OnWake() override;
  static ReplayRecordController* GetInstance();

 protected:
  void ShowMessage(const std::string& message) override;
  int NextGroupNumber() const override;
  void SetNextGroupNumber(int number) override;

 private:
  int nextGroup_ = 10000;
};

/// The same recorder, reporting through the manager.
class RecordController final : public ReplayRecorder {
 public:
  static void Describe(engine::Type<RecordController>& type);
  void OnWake() override;
  static RecordController* GetInstance();

 protected:
  void ShowMessage(const std::string& message) override;
  int NextGroupNumber() const override;
  void SetNextGroupNumber(int number) override;

 private:
  int nextGroup_ = 10000;
};

}  // namespace game
