#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/devtools/replay/replay_progress.h"

namespace game {

class ReplayParentObject;

/// Reads a recording back in batches and moves copies of the recorded actors tick by tick, while a level plays.
class ReplayPlayController final : public engine::Component {
 public:
  static void Describe(engine::Type<ReplayPlayController>& type);
  void OnWake() override;
  void OnFrame() override;
  static ReplayPlayController* GetInstance();

  void LoadReplayDataFromFile();
  engine::Routine _LoadReplayDataFromFile();
  bool IsReplaying() const { return mIsReplaying || mIsStartReplay; }
  /// Ends a running replay and drops what was loaded, so that nothing moves objects that are about to go.
  void StopReplaying();

  void LoadEntityDataBeforeReplay();
  /// False when the line cannot be read.
  bool ParsingStateData(const std::string& line, int lineIndex);
  void CheckToReplayAnimation(int lineIndex);
  void StartReplaying();
  void OnReplayOver();

  std::optional<ReplayProgress> mProgressController;
  float mPerReplayInterval = 0.033f;
  double mStartPlayTime = 0;
  int mCurTimePos = 0;
  bool mIsReplaying = false;
  bool mIsStartReplay = false;
  int mMinLoadLineDataCount = 60;
  int mStartReplayTimePos = 60;
  int mFirstTimePosLineDataCount = 0;
  bool mFirstUpdateOver = false;

 private:
  void PlayTick();
  void BuildGroup(ReplayEntity& entity, engine::Ref<ReplayParentObject>& group);
};

}  // namespace game
