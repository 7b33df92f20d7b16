#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

class ReplayPlayController;
class ReplayRecordController;

/// The front of the replay tool: its buttons record the marked objects, save the recording and play one back.
class ReplayManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ReplayManager>& type);
  void OnWake() override;
  static ReplayManager* GetInstance();

  void StartRecording();
  void SaveRecordToFile();
  void LoadRecordFromFile();

  void RefreshTimePosition(int tick);
  void OnRecordBegin(const std::string& message);
  void OnRecordOver(const std::string& message);
  void OnReplayBegin();
  void OnReplayEnd();
  void ShowStatus(const std::string& message);

  /// Parents the copy to the stage at `localPosition`, at unit scale and without rotation.
  static void AddChildToTarget(engine::SceneObject* parent, engine::SceneObject* target, engine::Vec3 localPosition);
  /// A new copy of an actor template, or null.
  engine::SceneObject* GetNewPlayerTemplateByName(const std::string& name);
  engine::SceneObject* GetNewMonsterTemplate();
  static void ClearUpTransform(engine::SceneObject* target);

  int CurEntityParentBeginIndex() const { return curEntityParentBeginIndex; }
  void SetCurEntityParentBeginIndex(int index) { curEntityParentBeginIndex = index; }

  static constexpr const char* replaySystemVersion = "1.0";
  static constexpr int entityParentBeginIndex = 10000;

  engine::Ref<ReplayRecordController> recordController;
  engine::Ref<ReplayPlayController> playController;
  engine::Ref<engine::Text> txtTimePosition;
  engine::Ref<engine::Text> txtReplaySystemMsg;
  engine::Ref<engine::SceneObject> lastActorTemplate;
  engine::Ref<engine::SceneObject> monsterTemplate;
  int curEntityParentBeginIndex = 10000;

 private:
  engine::Routine PrepareToRecord();
  engine::Routine PrepareToReplay();
};

}  // namespace game
