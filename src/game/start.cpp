#include "game/start.h"

#include "engine/scene/asset.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/game_entry.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

/// The content's values of the `--set` options, which a manager made in code would otherwise miss.
void ApplySceneOverrides(engine::Component& component) {
  const engine::TypeInfo& type = *component.type();
  engine::Reader reader("--set", &component.object());
  for (const auto& [name, value] : engine::Scenes().overrides) {
    const std::size_t dot = name.find('.');
    const engine::FieldInfo* field = type.Is(name.substr(0, dot)) ? type.FindField(name.substr(dot + 1)) : nullptr;
    if (field) field->Set(static_cast<engine::Object*>(&component), value, reader);
  }
}

/// The global manager of the start-up scene, from its template when the content has one; it makes the others.
void CreateGlobalManager() {
  if (GlobalManager::Instance()) return;
  if (const engine::SceneObject* made = engine::Resources().Load<engine::SceneObject>("Templates/GlobalManager")) {
    if (engine::SceneObject* copy = engine::Instantiate(made)) {
      copy->name = "GlobalManager";
      if (copy->Get<GlobalManager>()) return;
      engine::Destroy(copy);
    }
  }
  engine::SceneObject& holder = engine::CreateObject("GlobalManager");
  ApplySceneOverrides(holder.Add<GlobalManager>());
}

/// The command log's recorder of the first scene, which keeps itself across scenes once it has started.
void CreateRecorder() {
  if (RecordManager::GetInstance()) return;
  if (const engine::SceneObject* made = engine::Resources().Load<engine::SceneObject>("Templates/RecordManager")) {
    if (engine::SceneObject* copy = engine::Instantiate(made)) copy->name = "RecordManager";
  }
}

/// The bundles that the start-up scene would have opened: the levels', and each chapter set's scenes and resources.
void OpenSceneBundles() {
  const GlobalManager* global = GlobalManager::Instance();
  if (!global) return;
  std::vector<std::string> paths = {global->LevelSceneABPath, global->LevelPictureABPath};
  for (const KestrumDLCData& set : global->DLCInfoIns.LstDlcData) {
    paths.push_back(set.GetDlcScenePath());
    paths.push_back(set.GetDlcResourcePath());
  }
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    const std::string prefix = "StreamingAssets/";
    const std::string file = path.starts_with(prefix) ? engine::StreamingAssetsPath() + "/" + path.substr(prefix.size())
                                                      : engine::DataPath() + "/" + path;
    engine::OpenBundle(file);
  }
}

/// What the start-up screens would have chosen: the saved language, or the system's on the very first start.
void ApplyLanguage() {
  LocalizationManager* texts = LocalizationManager::Instance();
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  if (!texts) return;
  using Tag = LocalizationManager::LocalizationLanguageTag;
  const bool english = record && !record->IsPlayerFirstSetting
                           ? record->Language == 1
                           : !StartMenuSettingComponent::IsChineseLocale(engine::SystemLocale());
  texts->SetCurrentLanuage(english ? Tag::LocalizationLanguageTag_EN : Tag::LocalizationLanguageTag_CHN);
}

}  // namespace

bool StartAtScene(const std::string& name) {
  CreateGlobalManager();
  CreateRecorder();
  OpenSceneBundles();
  if (name.empty()) return true;
  // Content that keeps its levels in bundles starts with the first scene, which ends the game when a bundle that the
  // chapters need is missing; a start straight into a scene ends it in the same way rather than leave a chapter stuck.
  const GlobalManager* global = GlobalManager::Instance();
  if (global && !global->LevelSceneABPath.empty() && !GameEntry::CheckStartBundles()) return true;
  // The managers are made during the first frame's start calls and the scene comes at that frame's end, so the
  // language is set in between: before the scene's objects wake, since the voice banks choose by it then.
  const auto applied = std::make_shared<bool>(false);
  engine::World::Current().Every(engine::Phase::Directors, [applied] {
    if (!std::exchange(*applied, true)) ApplyLanguage();
  });
  return engine::Scenes().Load(name);
}

}  // namespace game
