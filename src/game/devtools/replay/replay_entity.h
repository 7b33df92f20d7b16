#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "game/devtools/replay/replay_object_state.h"

namespace game {

enum class ReplayEntityType : int { None = 0, Player = 1 };

/// One recorded object: a group (its number a multiple of 10000, with the template it is rebuilt from) or a member.
class ReplayEntity {
 public:
  ReplayEntity() = default;
  ReplayEntity(const ReplayEntity&) = delete;
  ReplayEntity& operator=(const ReplayEntity&) = delete;
  virtual ~ReplayEntity() = default;

  virtual std::string GetReplayEntityType() const { return "ReplayEntityBase"; }
  virtual void InitReplayEntity(engine::SceneObject* object, const std::string& templateName, int index);
  virtual void PrepareForReplay(engine::SceneObject* object);
  /// Compares the object with what was last written and takes the new values into the caches.
  virtual int GetChangePropertiesType();
  /// The line for this tick, or empty when nothing changed.
  virtual std::string SaveReplayEntityState(int timePos);
  virtual void RealSynchronizeEntity(const ReplayObjectState& newState);

  std::string InsertNewEntityState(int timePos) { return SaveReplayEntityState(timePos); }
  /// Applies the queued states of this tick. States of earlier ticks that were never applied are dropped.
  void SynchronizeEntity(int timePosition);
  /// False when the text cannot be read; nothing is queued then.
  bool ParsingStateData(int timePos, int index, std::string_view text);
  std::unique_ptr<ReplayObjectState> GetUnUsedState();
  /// Prepared for replay with an object that still exists.
  bool CanReplay() const { return mTrs.Get() != nullptr; }
  std::size_t QueuedStates() const { return mReadyToReplayData.size(); }

  std::string mTemplateName;
  int entityIndex = 0;

  engine::Ref<engine::SceneObject> entityTarget;
  std::deque<std::unique_ptr<ReplayObjectState>> mReadyToReplayData;
  std::vector<std::unique_ptr<ReplayObjectState>> mActiveReplayDataStackPool;
  engine::Vec3 mCacheForPositon{100000, 0, 0};
  engine::Vec3 mCacheForRotation{100000, 0, 0};
  engine::Ref<engine::SceneObject> mTrs;
  int SoundInputState = 0;
  int MusicInputState = 0;
};

/// The kind used for actors; its extra texts are written and read but nothing sets them.
class ReplayPlayerEntity final : public ReplayEntity {
 public:
  std::string GetReplayEntityType() const override { return "ReplayPlayerEntity"; }

  std::string splineJson;
  std::string splineani;
  std::string splineAsset;
  std::string textureURL;
};

}  // namespace game
