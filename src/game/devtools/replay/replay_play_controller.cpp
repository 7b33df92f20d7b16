/*
 * Loads a recording's header, builds copies of its actors on the stage, then reads the state lines
 * in batches spread over frames. Playback can begin before the last line is read, so loading and
 * the ticks in OnFrame share mProgressController and the flags. mFirstUpdateOver says that the
 * entities were synchronized to tick 0, and mIsStartReplay keeps the loader from starting a replay
 * that already runs. The entities must be prepared before the first state line, because lines are
 * matched to them by number.
 */
#include "game/devtools/replay/replay_play_controller.h"

#include <cmath>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/asset.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_markers.h"
#include "game/devtools/replay/replay_system_define.h"
#include "game/framework/game_mgr.h"

namespace game {

namespace {

double RealNow() { return engine::Time().unscaled_now; }

/// A template name that stays inside the actor folder.
bool IsPlainName(const std::string& name) {
  // The name is appended to "Prefabs/Actor/", so separators of either kind and ".." are refused,
  // as is an empty name.
  return !name.empty() && name.find('/') == name.npos && name.find('\\') == name.npos && name.find("..") == name.npos;
}

}  // namespace

void ReplayPlayController::Describe(engine::Type<ReplayPlayController>& type) {
  type.Field("mMinLoadLineDataCount", &ReplayPlayController::mMinLoadLineDataCount)
      .Field("mStartReplayTimePos", &ReplayPlayController::mStartReplayTimePos)
      .Method("LoadReplayDataFromFile", &ReplayPlayController::LoadReplayDataFromFile)
      .Method("IsReplaying", &ReplayPlayController::IsReplaying)
      .Method(
          "CurrentTick", +[](ReplayPlayController& player) { return player.mCurTimePos; });
}

void ReplayPlayController::OnWake() { engine::Published<ReplayPlayController>() = this; }

ReplayPlayController* ReplayPlayController::GetInstance() { return engine::Published<ReplayPlayController>().Get(); }

void ReplayPlayController::LoadReplayDataFromFile() {
  // A load already under way is ended first, so that two routines do not feed the same progress.
  StopReplaying();
  StartRoutine(_LoadReplayDataFromFile(), "_LoadReplayDataFromFile");
}

void ReplayPlayController::StopReplaying() {
  // The routine goes before the progress, since it uses mProgressController again after each wait.
  StopRoutine("_LoadReplayDataFromFile");
  mIsReplaying = mIsStartReplay = mFirstUpdateOver = false;
  mProgressController.reset();
}

engine::Routine ReplayPlayController::_LoadReplayDataFromFile() {
  const std::string header_path = ReplaySystemDefine::GetPlayModeProcessFilePath();
  engine::LogInfo("@load file name is {}", header_path);
  engine::LogInfo("@start load time:{}", RealNow());
  const engine::Stopwatch watch;
  const std::optional<std::string> header = engine::ReadPlayerFile(header_path);
  if (!header) {
    engine::LogError("replay file is not exist, please check it.");
    co_return;
  }
  mProgressController = ReplayProgress::FromJson(*header);
  if (!mProgressController) co_return;
  mPerReplayInterval = mProgressController->mPerRecordInterval;
  // Written as a negation so that NaN takes the default too.
  if (!(mPerReplayInterval > 0)) {
    mPerReplayInterval = 0.033f;
    engine::LogError("@per replay interval is less than 0.0f");
  }
  const int per_second = static_cast<int>(std::lround(1.0 / mPerReplayInterval));
  const int entities = static_cast<int>(mProgressController->allEntity.size());
  // Two seconds' worth of lines if every entity changed on each tick: 5 entities at 0.033 s give
  // 30 ticks a second and 300 lines between waits. The products are formed in long long and capped
  // afterwards, so that many entities do not overflow an int.
  const long long batch = 2LL * per_second * entities;
  const long long start = std::min(8LL * per_second * entities, 1LL * entities * mProgressController->mMaxTimePosition);
  mMinLoadLineDataCount = static_cast<int>(std::min<long long>(batch, std::numeric_limits<int>::max()));
  mStartReplayTimePos = static_cast<int>(std::min<long long>(start, std::numeric_limits<int>::max()));
  mFirstTimePosLineDataCount = entities;
  mFirstUpdateOver = mIsReplaying = mIsStartReplay = false;
  engine::LogInfo("@per second count is {}", per_second);
  engine::LogInfo("@min load line data count is {}", mMinLoadLineDataCount);
  engine::LogInfo("@start replay animation timepos is {}", mStartReplayTimePos);
  engine::LogInfo("@first time pos line data count is {}", entities);

  LoadEntityDataBeforeReplay();
  const std::string state_path = ReplaySystemDefine::GetPlayModeSaveFilePath();
  const std::optional<std::string> states = engine::ReadPlayerFile(state_path);
  if (!states) {
    engine::LogError("replay progress data file is not exist.");
    co_return;
  }
  int counter = 0;
  // This view points into states, which lives in the routine and so survives the waits.
  std::string_view rest = *states;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string line(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++counter;
    if (!ParsingStateData(line, counter)) {
      engine::LogError("replay state line {} cannot be read: {}", counter, line);
      // Ends the reading but not the routine, so the lines before the bad one can still be played.
      break;
    }
    // The batch size is 0 with no entities, or with an interval above two seconds, where the rate
    // rounds to 0. The first test then keeps the modulo from dividing by zero.
    if (mMinLoadLineDataCount > 0 && counter % mMinLoadLineDataCount == 0) co_await engine::EndOfFrame();
  }
  engine::LogInfo("@LoadRecordFile__________take time is {} current Time is {}", watch.Seconds(), watch.Milliseconds());
  engine::LogInfo("@end load time:{}", RealNow());
  // A file shorter than its header says still plays what it holds.
  if (mFirstUpdateOver && !mIsStartReplay) {
    mIsStartReplay = true;
    StartReplaying();
  }
  co_await engine::NextFrame();
}

void ReplayPlayController::LoadEntityDataBeforeReplay() {
  ReplayProgress& progress = *mProgressController;
  engine::LogInfo("@animation entity count is{}", progress.allEntity.size());
  engine::Ref<ReplayParentObject> group;
  for (const auto& entity : progress.allEntity) {
    engine::LogInfo("{} {}", entity->mTemplateName, entity->entityIndex);
    // Entered before the checks below, so that state lines find the entity even when its object is
    // missing.
    progress.allEntityDic[entity->entityIndex] = entity.get();
    // Multiples of 10000 are groups. Members follow their group in the list, so once 20000 is
    // built, 20001 and 20002 are looked up in it.
    if (entity->entityIndex % 10000 == 0) {
      BuildGroup(*entity, group);
      continue;
    }
    if (!group) {
      engine::LogError("@parent script is null.");
      continue;
    }
    ReplayObject* member = group->GetReplayObject(entity->entityIndex);
    if (!member) {
      engine::LogError("replay object null:{}", entity->entityIndex);
      continue;
    }
    engine::LogInfo("@ replay object name is {}", member->object().name);
    entity->PrepareForReplay(&member->object());
  }
}

void ReplayPlayController::BuildGroup(ReplayEntity& entity, engine::Ref<ReplayParentObject>& group) {
  // Cleared first, so that after a failure the members that follow are skipped rather than looked
  // up in the previous group.
  group = nullptr;
  const engine::SceneObject* actor =
      IsPlainName(entity.mTemplateName)
          ? engine::Resources().Load<engine::SceneObject>("Prefabs/Actor/" + entity.mTemplateName)
          : nullptr;
  engine::SceneObject* stage = actor ? AnimationStage::StageRoot() : nullptr;
  if (!stage) {
    engine::LogError("no actor template Prefabs/Actor/{}", entity.mTemplateName);
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(actor);
  group = copy->Get<ReplayParentObject>();
  if (!group) {
    engine::LogError("replay parent not have ReplayParentObject script.");
    engine::Destroy(copy);
    return;
  }
  // Must come before the numbering, which counts active members alone. The copy gets the same
  // numbers as in the recording as long as the template has the same active members in the same
  // order.
  copy->SetActive(true);
  group->InitReplayParentObjects(entity.entityIndex);
  copy->SetParent(stage, true);
  copy->SetLocalScale(engine::Vec3(1));
  copy->SetLocalPosition(engine::Vec3(0));
  copy->SetRotation(engine::kNoRotation);
  if (engine::SceneObject* body = copy->Child(0)) {
    for (auto* skin : body->GetAllBelow<engine::MeshRenderer>(engine::Inactive::Include)) skin->SetEnabled(false);
  }
  entity.PrepareForReplay(copy);
}

bool ReplayPlayController::ParsingStateData(const std::string& line, int lineIndex) {
  // A skipped entity gives -1: the line still counts as read, but it cannot reach the start tick.
  const std::optional<int> tick = mProgressController->ParsingStateData(line);
  if (!tick) return false;
  const std::int64_t total = mProgressController->mTotalSaveDatalineCount;
  if (mFirstUpdateOver && !mIsStartReplay && (*tick >= mStartReplayTimePos || lineIndex >= total)) {
    mIsStartReplay = true;
    StartReplaying();
  }
  if (lineIndex >= mFirstTimePosLineDataCount && !mFirstUpdateOver) {
    mFirstUpdateOver = true;
    for (const auto& entity : mProgressController->allEntity) {
      if (entity->CanReplay()) entity->SynchronizeEntity(0);
    }
  }
  CheckToReplayAnimation(lineIndex);
  return true;
}

void ReplayPlayController::CheckToReplayAnimation(int lineIndex) {
  if (mFirstUpdateOver && !mIsStartReplay && lineIndex >= mProgressController->mTotalSaveDatalineCount) {
    mIsStartReplay = true;
    StartReplaying();
  }
}

void ReplayPlayController::StartReplaying() {
  mStartPlayTime = RealNow();
  mCurTimePos = 0;
  mIsReplaying = true;
  engine::LogInfo("@start replay animation.");
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->OnReplayBegin();
}

void ReplayPlayController::OnReplayOver() {
  engine::LogInfo("@replay is over.");
  mIsReplaying = mIsStartReplay = false;
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->OnReplayEnd();
}

void ReplayPlayController::OnFrame() {
  if (!mIsReplaying || !mIsStartReplay || !mProgressController || !LevelIsPlaying()) return;
  PlayTick();
}

void ReplayPlayController::PlayTick() {
  if (ReplayManager* manager = ReplayManager::GetInstance()) manager->RefreshTimePosition(mCurTimePos);
  // With a last tick of 100 the counter goes on to 101 before this holds, so tick 100 keeps its
  // full interval.
  if (mCurTimePos > mProgressController->mMaxTimePosition) return OnReplayOver();
  // One tick per frame at most, with no catching up: at an interval of 0.033 s, frames of 50 ms
  // give 20 ticks a second, so slow frames stretch the replay.
  if (RealNow() - mStartPlayTime < mPerReplayInterval) return;
  ++mCurTimePos;
  mStartPlayTime = RealNow();
  for (const auto& entity : mProgressController->allEntity) {
    if (entity->CanReplay()) entity->SynchronizeEntity(mCurTimePos);
  }
}

}  // namespace game
