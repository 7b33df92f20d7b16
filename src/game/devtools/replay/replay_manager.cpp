/*
 * Drives the recording and replay of actors on a stage and keeps either from starting while the
 * other runs. StartRecording and LoadRecordFromFile check that, then start a routine that clears
 * the stage, waits for the end of the frame and hands over to the record or play controller found
 * on the same object. PublishRecording copies the two saved files to the play mode's paths.
 * Progress is reported through two text fields, either of which may be unset.
 */
#include "game/devtools/replay/replay_manager.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/asset.h"
#include "game/devtools/replay/replay_markers.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/devtools/replay/replay_record_controller.h"
#include "game/devtools/replay/replay_system_define.h"
#include "game/world/sound/sound_manager.h"

namespace game {

namespace {

constexpr const char* kActors[] = {"Ozrin", "Quenby", "Harvold"};

// A missing play controller counts as not replaying.
bool Replaying(const ReplayManager& manager) { return manager.playController && manager.playController->IsReplaying(); }

}  // namespace

void ReplayManager::Describe(engine::Type<ReplayManager>& type) {
  type.Field("txtTimePosition", &ReplayManager::txtTimePosition)
      .Field("txtReplaySystemMsg", &ReplayManager::txtReplaySystemMsg)
      .Field("curEntityParentBeginIndex", &ReplayManager::curEntityParentBeginIndex)
      .Method("StartRecording", &ReplayManager::StartRecording)
      .Method("SaveRecordToFile", &ReplayManager::SaveRecordToFile)
      .Method("LoadRecordFromFile", &ReplayManager::LoadRecordFromFile)
      .Method("PublishRecording", &ReplayManager::PublishRecording)
      .Method("RefreshTimePosition", &ReplayManager::RefreshTimePosition)
      .Method("OnReplayBegin", &ReplayManager::OnReplayBegin)
      .Method("OnReplayEnd", &ReplayManager::OnReplayEnd);
}

// Both controllers are looked up on this same object and may be absent, so later uses test them
// first.
void ReplayManager::OnWake() {
  engine::Published<ReplayManager>() = this;
  recordController = Get<ReplayRecordController>();
  playController = Get<ReplayPlayController>();
}

ReplayManager* ReplayManager::GetInstance() { return engine::Published<ReplayManager>().Get(); }

void ReplayManager::StartRecording() {
  if (Replaying(*this)) {
    engine::LogError("System is replaying, so can not start record");
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->ClearText();
  StartRoutine(PrepareToRecord(), "PrepareToRecord");
}

// Puts one copy of each actor on the stage before the recorder starts. If a template is missing
// the routine ends there: the recorder is not started, and actors placed before it stay on the
// stage.
engine::Routine ReplayManager::PrepareToRecord() {
  // Each recording numbers its groups from 10000 again.
  curEntityParentBeginIndex = entityParentBeginIndex;
  AnimationStage::ClearAnimationStage();
  engine::Ref<engine::SceneObject> stage = AnimationStage::StageRoot();
  if (!stage) co_return;
  co_await engine::EndOfFrame();
  for (const char* name : kActors) {
    engine::SceneObject* copy = GetNewPlayerTemplateByName(name);
    // The stage is tested again in each round because it may have been destroyed during the wait
    // above.
    if (!copy || !stage) {
      engine::LogError("no actor template Prefabs/Actor/{}; nothing is recorded", name);
      co_return;
    }
    // The local position is read before the copy gets its new parent, so the template's own
    // placing carries over to the stage.
    AddChildToTarget(stage, copy, copy->LocalPosition());
  }
  if (recordController) recordController->StartRecording();
}

// Writes nothing itself: ending the recording is left to the record controller.
void ReplayManager::SaveRecordToFile() {
  if (Replaying(*this)) {
    engine::LogWarning("system is replaying now can not save file.");
    return;
  }
  if (recordController) recordController->StopRecording();
}

void ReplayManager::LoadRecordFromFile() {
  if (recordController && recordController->IsRecording()) {
    engine::LogWarning("system is recording now can not load replay file.");
    return;
  }
  // The stage is about to be cleared: nothing may go on moving its actors.
  if (playController) playController->StopReplaying();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClearText();
  StartRoutine(PrepareToReplay(), "PrepareToReplay");
}

// Copies the entity states first, then the replay process. It stops at the first file that cannot
// be read or replaced, so "Published." appears only when both are in place.
void ReplayManager::PublishRecording() {
  if (recordController && recordController->IsRecording()) {
    engine::LogWarning("system is recording now can not load replay file.");
    return;
  }
  const std::pair<std::string, std::string> files[] = {
      {ReplaySystemDefine::GetStrEntityStateSaveFilePath(), ReplaySystemDefine::GetPlayModeSaveFilePath()},
      {ReplaySystemDefine::GetStrReplayProcessFilePath(), ReplaySystemDefine::GetPlayModeProcessFilePath()},
  };
  for (const auto& [from, to] : files) {
    const std::optional<std::string> bytes = engine::ReadPlayerFile(from);
    if (!bytes) {
      engine::LogError("replay file is not exist, please check it.");
      return;
    }
    if (!engine::ReplaceFile(to, *bytes)) return;
  }
  ShowStatus("Published.");
}

engine::Routine ReplayManager::PrepareToReplay() {
  if (SoundManager* sound = SoundManager::Instance()) sound->CurrentVoiceIndex = 1;
  AnimationStage::ClearAnimationStage();
  // Loading begins only after the frame in which the stage was cleared has ended.
  co_await engine::EndOfFrame();
  if (playController) playController->LoadReplayDataFromFile();
}

void ReplayManager::RefreshTimePosition(int tick) {
  if (txtTimePosition) txtTimePosition->SetText(std::to_string(tick));
}

void ReplayManager::ShowStatus(const std::string& message) {
  if (txtReplaySystemMsg) txtReplaySystemMsg->SetText(message);
}

void ReplayManager::OnRecordBegin(const std::string& message) { ShowStatus(message); }
void ReplayManager::OnRecordOver(const std::string& message) { ShowStatus(message); }
void ReplayManager::OnReplayBegin() { ShowStatus("Replaying."); }
void ReplayManager::OnReplayEnd() { ShowStatus("ReplayDone."); }

// The local values are set after SetParent because they are measured from the new parent.
void ReplayManager::AddChildToTarget(engine::SceneObject* parent, engine::SceneObject* target,
                                     engine::Vec3 localPosition) {
  if (!parent || !target) return;
  target->SetParent(parent);
  target->SetLocalScale(engine::Vec3(1));
  target->SetLocalPosition(localPosition);
  target->SetRotation(engine::kNoRotation);
}

engine::SceneObject* ReplayManager::GetNewPlayerTemplateByName(const std::string& name) {
  const engine::SceneObject* actor = engine::Resources().Load<engine::SceneObject>("Prefabs/Actor/" + name);
  if (!actor) return nullptr;
  // Points at the loaded template, not at the copy returned below. The cast only lets the Ref hold
  // it; a change made through it would alter what later copies are made from.
  lastActorTemplate = const_cast<engine::SceneObject*>(actor);
  return engine::Instantiate(actor);
}

// Keeps the loaded template for later calls; a failed load leaves it null, so the next call tries
// again.
engine::SceneObject* ReplayManager::GetNewMonsterTemplate() {
  if (!monsterTemplate) {
    monsterTemplate = engine::Resources().Load<engine::SceneObject>("AnimationPrefab/Player");
  }
  return monsterTemplate ? engine::Instantiate(monsterTemplate.Get()) : nullptr;
}

// Walks its own copy of the child list, since unparenting changes the list of the target. The
// child is still used after Destroy, so this relies on Destroy leaving the object in place for the
// moment; SetParent then takes it off the target at once.
void ReplayManager::ClearUpTransform(engine::SceneObject* target) {
  if (!target) return;
  const std::vector<engine::SceneObject*> children = target->Children();
  for (engine::SceneObject* child : children) {
    engine::Destroy(child);
    child->SetParent(nullptr);
  }
}

}  // namespace game
