/*
 * Numbers the members of a group, finds them again by number, and provides the stage that replay
 * copies are put on. The numbering must run before GetReplayObject, because it fills the map that
 * the lookup reads. The stage functions are static and work on the AnimationStage that woke last.
 */
#include "game/devtools/replay/replay_markers.h"

#include "engine/core/log.h"

namespace game {

void ReplayObject::Describe(engine::Type<ReplayObject>& type) {
  type.Field("entityType", &ReplayObject::entityType).Field("entityIndex", &ReplayObject::entityIndex);
}

void ReplayParentObject::Describe(engine::Type<ReplayParentObject>& type) {
  type.Field("mTemplateName", &ReplayParentObject::mTemplateName)
      .Field("entityType", &ReplayParentObject::entityType)
      .Field("entityBeginIndex", &ReplayParentObject::entityBeginIndex)
      .Method("InitReplayParentObjects", &ReplayParentObject::InitReplayParentObjects);
}

void ReplayParentObject::OnEnable() {
  // The flag lets the check run once per component, however often the object is switched off and
  // on.
  if (checked_) return;
  checked_ = true;
  CheckSetting();
}

void ReplayParentObject::InitReplayParentObjects(int beginIndex) {
  // With beginIndex 10000 and two members, they get 10001 and 10002, and entityBeginIndex ends at
  // 10003. The number 10000 stays free for the group's own entity.
  entityBeginIndex = beginIndex + 1;
  allReplayObjects.clear();
  for (ReplayObject* member : object().GetAllBelow<ReplayObject>()) {
    member->entityIndex = entityBeginIndex++;
    allReplayObjects[member->entityIndex] = member;
    engine::LogInfo("replay object name is {} index is {}", member->object().name, member->entityIndex);
  }
}

ReplayObject* ReplayParentObject::GetReplayObject(int index) const {
  const auto found = allReplayObjects.find(index);
  return found == allReplayObjects.end() ? nullptr : found->second.Get();
}

void ReplayParentObject::CheckSetting() {
  if (object().GetAllBelow<ReplayParentObject>(engine::Inactive::Include).size() > 1) {
    engine::LogError("more than one replay parent object script.");
  }
}

void AnimationStage::Describe(engine::Type<AnimationStage>& type) {
  type.Method(
      "ClearAnimationStage", +[](AnimationStage&) { ClearAnimationStage(); });
}

void AnimationStage::OnWake() { engine::Published<AnimationStage>() = this; }

AnimationStage* AnimationStage::GetInstance() { return engine::Published<AnimationStage>().Get(); }

engine::SceneObject* AnimationStage::StageRoot() {
  AnimationStage* stage = GetInstance();
  if (!stage) {
    engine::LogError("@animation stage rool is null ,please check!");
    return nullptr;
  }
  return &stage->object();
}

void AnimationStage::ClearAnimationStage() {
  AnimationStage* stage = GetInstance();
  if (!stage) return;
  // The list is copied first, because SetParent(nullptr) changes the children while the loop runs.
  // Detaching empties the stage at once, and it needs an actor that can still be used after
  // Destroy.
  const std::vector<engine::SceneObject*> actors = stage->object().Children();
  for (engine::SceneObject* actor : actors) {
    engine::Destroy(actor);
    actor->SetParent(nullptr);
  }
}

}  // namespace game
