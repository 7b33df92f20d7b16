#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/devtools/replay/replay_entity.h"

namespace game {

/// Marks an object whose movement is recorded, as a member of the group above it.
class ReplayObject final : public engine::Component {
 public:
  static void Describe(engine::Type<ReplayObject>& type);

  ReplayEntityType entityType = ReplayEntityType::None;
  int entityIndex = 0;
};

/// Marks a group of recorded objects: an object tagged "ReplayObjectParent", rebuilt from an actor template on replay.
class ReplayParentObject final : public engine::Component {
 public:
  static void Describe(engine::Type<ReplayParentObject>& type);
  void OnEnable() override;

  /// Numbers the active members below, from `beginIndex` + 1 on, in the order of the tree.
  void InitReplayParentObjects(int beginIndex);
  ReplayObject* GetReplayObject(int index) const;
  /// Complains when a second group marker sits below this one.
  void CheckSetting();

  std::string mTemplateName;
  ReplayEntityType entityType = ReplayEntityType::None;
  std::map<int, engine::Ref<ReplayObject>> allReplayObjects;
  int entityBeginIndex = 10000;

 private:
  bool checked_ = false;
};

/// The object that recorded actors are copied under.
class AnimationStage final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationStage>& type);
  void OnWake() override;

  /// Null, with an error in the log, when the scene has no stage.
  static engine::SceneObject* StageRoot();
  static AnimationStage* GetInstance();
  /// Destroys every actor on the stage.
  static void ClearAnimationStage();
};

}  // namespace game
