/*
 * Samples the tagged groups at a fixed interval, writes their state lines to a file as they come,
 * and saves the header when the recording ends. StartRecording opens the file and registers the
 * entities, OnFrame takes the ticks, and StopRecording closes the file before it writes the
 * header. mIsStartRecording spans the whole recording, while mIsRecording drops during a pause.
 * The two controllers share all this and differ in how they pass on messages and reach the
 * manager's group number.
 */
#include "game/devtools/replay/replay_record_controller.h"

#include <fmt/chrono.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/core/text.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_markers.h"
#include "game/devtools/replay/replay_system_define.h"

namespace game {

namespace {

double RealNow() { return engine::Time().unscaled_now; }

template <class T>
void DescribeRecorder(engine::Type<T>& type) {
  type.Field("mMaxTimePosition", &T::mMaxTimePosition)
      .Method("StartRecording", &T::StartRecording)
      .Method("StopRecording", &T::StopRecording)
      .Method("PauseRecording", &T::PauseRecording)
      .Method("ResumeRecording", &T::ResumeRecording)
      .Method("IsRecording", &T::IsRecording);
}

}  // namespace

void ReplayRecorder::StartRecording() {
  // The file of a former recording is closed first, and the flags are cleared before Open so that
  // a failure leaves the recorder idle.
  CloseStateFile();
  mIsRecording = mIsStartRecording = false;
  if (!mStreamWriter.Open(ReplaySystemDefine::GetStrEntityStateSaveFilePath())) {
    engine::LogError("cannot create {}: {}", ReplaySystemDefine::GetStrEntityStateSaveFilePath(),
                     mStreamWriter.Error());
    return;
  }
  mIsRecording = mIsStartRecording = true;
  mPerRecordInterval = 0.0333f;
  mCurTimePos = 0;
  mStartRecordTime = RealNow();
  // Needs the open file and tick 0, because it already writes the first lines.
  InitRecordProgress();
  engine::LogInfo("@start recording.{}", mStartRecordTime);
  ShowMessage(
      engine::FormatText("Recording...PerSecondInterval:{0}, MaxTimePos:{1}.", mPerRecordInterval, mMaxTimePosition));
}

void ReplayRecorder::InitRecordProgress() {
  if (!mProgressController) mProgressController.emplace();
  ReplayProgress& progress = *mProgressController;
  progress.ResetReplayProgress();
  progress.mPerRecordInterval = mPerRecordInterval;
  progress.audioURL = "HelloWorld.mp3";
  // Groups get 10000, 20000 and so on, which leaves 9999 numbers for the members of each. The
  // player tells groups by that multiple.
  SetNextGroupNumber(10000);
  for (engine::SceneObject* tagged : engine::FindAllWithTag("ReplayObjectParent")) {
    ReplayParentObject* group = tagged->Get<ReplayParentObject>();
    if (!group) {
      engine::LogError("replay parent not have ReplayParentObject script.");
      // No number is used up here, so the groups stay numbered without gaps.
      continue;
    }
    const int number = NextGroupNumber();
    group->InitReplayParentObjects(number);
    progress.AddNewReplayParentEntity(*group, number);
    SetNextGroupNumber(number + 10000);
    engine::LogInfo("next replay parent index is {}", number + 10000);
    for (const auto& [index, member] : group->allReplayObjects) {
      if (member) progress.AddNewReplayEntity(*member);
    }
    WriteLines(mCurTimePos);
  }
}

void ReplayRecorder::OnFrame() {
  // Time counts from the last tick, so a long frame yields one tick and no extra ones to catch up.
  if (mIsRecording && RealNow() - mStartRecordTime >= mPerRecordInterval) TakeTick();
}

void ReplayRecorder::TakeTick() {
  ++mCurTimePos;
  WriteLines(mCurTimePos);
  mStartRecordTime = RealNow();
  // Must precede the save below, which puts this value into the header. With a limit of 300, tick
  // 300 is still written before the recording ends, about 10 s after the start at the earliest.
  if (mProgressController) mProgressController->mMaxTimePosition = mCurTimePos;
  if (mCurTimePos >= mMaxTimePosition) SaveRecordDataToLocalFile();
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->RefreshTimePosition(mCurTimePos);
}

void ReplayRecorder::WriteLines(int tick) {
  if (!mProgressController) return;
  for (const std::string& line : mProgressController->InsertEntityNewState(tick)) SaveDataToLocalFile(line);
}

void ReplayRecorder::SaveDataToLocalFile(const std::string& line) {
  if (!mStreamWriter.IsOpen()) return;
  mStreamWriter.Write(line);
  mStreamWriter.Write("\n");
  // Counts the lines handed to the open file. The player compares its line number with this total
  // to find the end.
  if (mProgressController) ++mProgressController->mTotalSaveDatalineCount;
}

void ReplayRecorder::StopRecording() {
  // A second call does nothing, so the header is not saved twice. A paused recording can still be
  // stopped.
  if (!mIsStartRecording) return;
  mIsRecording = mIsStartRecording = false;
  engine::LogInfo("@stop recording save record file.");
  CloseStateFile();
  SaveFile();
}

void ReplayRecorder::SaveRecordDataToLocalFile() { StopRecording(); }

void ReplayRecorder::SaveFile() {
  if (!mProgressController) return;
  const engine::Stopwatch watch;
  const std::string path = ReplaySystemDefine::GetStrReplayProcessFilePath();
  engine::LogInfo("@start time {}", RealNow());
  engine::LogInfo("@save file to:{}", path);
  if (!engine::ReplaceFile(path, mProgressController->ToJson())) return;
  engine::LogInfo("@end time {}", RealNow());
  engine::LogInfo("@Test save record file take time is {} current Time is {}", watch.Seconds(), watch.Milliseconds());
  // RecordController::ShowMessage looks for "Record over" at the start of the text, so the two
  // must change together.
  ShowMessage(engine::FormatText("Record over. save file:{0}.", path));
}

// Leaves the file open and the tick count as it is, so a pause takes up no ticks.
void ReplayRecorder::PauseRecording() { mIsRecording = false; }

void ReplayRecorder::ResumeRecording() {
  // Without this test, a resume after the end would count ticks with no open file.
  if (mIsStartRecording) mIsRecording = true;
}

void ReplayRecorder::OnDisable() { CloseStateFile(); }

void ReplayRecorder::CloseStateFile() {
  if (!mStreamWriter.IsOpen()) return;
  // Flushed before Close so that a write error still reaches the log; the single writes are not
  // checked.
  if (!mStreamWriter.Flush()) {
    engine::LogError("cannot write {}: {}", ReplaySystemDefine::GetStrEntityStateSaveFilePath(), mStreamWriter.Error());
  }
  mStreamWriter.Close();
}

void ReplayRecordController::Describe(engine::Type<ReplayRecordController>& type) { DescribeRecorder(type); }

void ReplayRecordController::OnWake() { engine::Published<ReplayRecordController>() = this; }

ReplayRecordController* ReplayRecordController::GetInstance() {
  return engine::Published<ReplayRecordController>().Get();
}

void ReplayRecordController::ShowMessage(const std::string& message) {
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->ShowStatus(message);
}

int ReplayRecordController::NextGroupNumber() const {
  const ReplayManager* manager = ReplayManager::GetInstance();
  return manager ? manager->curEntityParentBeginIndex : nextGroup_;
}

void ReplayRecordController::SetNextGroupNumber(int number) {
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->curEntityParentBeginIndex = number;
  // Kept even when there is a manager, so that NextGroupNumber has a current value if the manager
  // goes away.
  nextGroup_ = number;
}

void RecordController::Describe(engine::Type<RecordController>& type) { DescribeRecorder(type); }

void RecordController::OnWake() { engine::Published<RecordController>() = this; }

RecordController* RecordController::GetInstance() { return engine::Published<RecordController>().Get(); }

void RecordController::ShowMessage(const std::string& message) {
  ReplayManager* manager = ReplayManager::GetInstance();
  if (!manager) return;
  // The text chooses the call: "Recording..." does not begin with "Record over", so it goes to
  // OnRecordBegin.
  if (message.starts_with("Record over")) {
    manager->OnRecordOver(message);
  } else {
    manager->OnRecordBegin(message);
  }
}

int RecordController::NextGroupNumber() const {
  const ReplayManager* manager = ReplayManager::GetInstance();
  // The manager's number comes first; the recorder's own copy serves when there is no manager.
  return manager ? manager->CurEntityParentBeginIndex() : nextGroup_;
}

void RecordController::SetNextGroupNumber(int number) {
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->SetCurEntityParentBeginIndex(number);
  nextGroup_ = number;
}

}  // namespace game
