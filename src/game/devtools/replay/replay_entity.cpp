/*
 * Turns the changes of one scene object into text lines while recording, and applies states read
 * from such text during replay. Recording begins with InitReplayEntity and then asks
 * SaveReplayEntityState for a tick's line. Replay begins with PrepareForReplay, queues states
 * through ParsingStateData and applies them by tick in SynchronizeEntity. State objects move
 * between the queue and a pool, so used ones are filled again instead of allocated.
 */
#include "game/devtools/replay/replay_entity.h"

#include "engine/core/log.h"
#include "game/devtools/replay/music_sound_controller.h"

namespace game {

void ReplayEntity::InitReplayEntity(engine::SceneObject* object, const std::string& templateName, int index) {
  entityTarget = object;
  mTrs = object;
  const MusicSoundController* music = object ? object->Get<MusicSoundController>() : nullptr;
  MusicInputState = music ? music->CurrentInput() : 0;
  mTemplateName = templateName;
  entityIndex = index;
  engine::LogInfo("@index is{}", index);
}

// Empties queue and pool, so it has to run before the states are parsed.
void ReplayEntity::PrepareForReplay(engine::SceneObject* object) {
  entityTarget = object;
  mTrs = object;
  mReadyToReplayData.clear();
  mActiveReplayDataStackPool.clear();
}

// Updates the caches while comparing, so a second call in the same tick reports no movement. The
// caches start at x = 100000, which makes the first call report position and rotation unless the
// object really has those values.
int ReplayEntity::GetChangePropertiesType() {
  const engine::SceneObject* trs = mTrs.Get();
  if (!trs) return 0;
  int bits = 0;
  if (trs->LocalPosition() != mCacheForPositon) {
    mCacheForPositon = trs->LocalPosition();
    bits |= kReplayChangePosition;
  }
  if (trs->LocalEuler() != mCacheForRotation) {
    mCacheForRotation = trs->LocalEuler();
    bits |= kReplayChangeRotation;
  }
  if (const MusicSoundController* music = trs->Get<MusicSoundController>()) {
    MusicInputState = music->CurrentInput();
    if (MusicInputState > 0) bits |= kReplayChangeMusic;
  }
  return bits;
}

std::string ReplayEntity::SaveReplayEntityState(int timePos) {
  const int bits = GetChangePropertiesType();
  if (bits == 0 || !mTrs) return {};
  return ReplayObjectState::SaveCurStateProperties(entityIndex, timePos, *mTrs, SoundInputState, MusicInputState, bits);
}

void ReplayEntity::RealSynchronizeEntity(const ReplayObjectState& newState) {
  engine::SceneObject* trs = mTrs.Get();
  if (!trs) return;
  newState.SynchronizeProperties(*trs);
  newState.SyncSoundInput(SoundInputState, entityTarget.Get());
}

// Expects the queue in rising tick order, since it looks only at the front. With ticks 3, 5, 5 and
// 8 queued, a call for 5 skips 3, applies both 5s and leaves 8.
void ReplayEntity::SynchronizeEntity(int timePosition) {
  while (!mReadyToReplayData.empty() && mReadyToReplayData.front()->mTimePosition <= timePosition) {
    std::unique_ptr<ReplayObjectState> state = std::move(mReadyToReplayData.front());
    mReadyToReplayData.pop_front();
    if (state->mTimePosition == timePosition) RealSynchronizeEntity(*state);
    mActiveReplayDataStackPool.push_back(std::move(state));
  }
}

bool ReplayEntity::ParsingStateData(int timePos, int index, std::string_view text) {
  std::unique_ptr<ReplayObjectState> state = GetUnUsedState();
  const bool read = state->ParsingProperties(index, timePos, text);
  if (read) {
    mReadyToReplayData.push_back(std::move(state));
  } else {
    mActiveReplayDataStackPool.push_back(std::move(state));
  }
  return read;
}

// A pooled state still holds its last use, hence the reset before it is handed out.
std::unique_ptr<ReplayObjectState> ReplayEntity::GetUnUsedState() {
  if (mActiveReplayDataStackPool.empty()) return std::make_unique<ReplayObjectState>();
  std::unique_ptr<ReplayObjectState> state = std::move(mActiveReplayDataStackPool.back());
  mActiveReplayDataStackPool.pop_back();
  state->ResetState();
  return state;
}

}  // namespace game
