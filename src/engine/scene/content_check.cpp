/*
 * Loads content file by file and runs CheckContent on the objects that come out of it. While the
 * checklist is open, NoteForContentCheck collects objects together with the place they were read
 * from. After each file the list is worked off, and only then are the objects of a scene file
 * destroyed. Problems are logged and do not end the run.
 */
#include "engine/scene/content_check.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Checklist {
  bool open = false;
  std::vector<std::pair<Ref<Object>, std::string>> entries;
};

void WorkOffChecklist() {
  Journal& journal = World::Current().journal();
  Checklist& checklist = RunWide<Checklist>();
  while (!checklist.entries.empty()) {
    // The batch is taken out first, because CheckContent may load more and append to the list
    // while it is being walked. The outer loop picks up such additions.
    for (const auto& [object, place] : std::exchange(checklist.entries, {})) {
      journal.fault_suffix = " (" + place + ")";
      if (object) object->CheckContent();
    }
  }
  // Without this, later faults would still name the last place checked.
  journal.fault_suffix.clear();
}

Value JsonOf(const AssetSource& source, const std::string& file) {
  std::string error;
  // A file that cannot be read is parsed as empty text. When parsing fails, callers get a null
  // value after the fault and go on with that.
  std::optional<Value> value = ParseJson(source.Read(file).value_or(""), &error);
  if (!value) LogFault("{}: {}", file, error);
  return std::move(value).value_or(Value());
}

/// A data asset names its type; any other file is known by its extension.
const TypeInfo* AssetTypeOf(const AssetSource& source, const std::string& file) {
  const TypeRegistry& types = World::Current().types;
  if (file.ends_with(Template::kExtension)) return &TypeOf<Template>();
  if (file.ends_with(Asset::kExtension)) return types.Find(JsonOf(source, file)["type"].AsString());
  for (const auto& [name, type] : types.All()) {
    if (type->construct && !type->extension.empty() && file.ends_with(type->extension)) return type;
  }
  return nullptr;
}

void CheckFile(AssetSource& source, const std::string& file) {
  std::vector<SceneObject*> scene;
  if (file.ends_with(".scene")) {
    scene = SceneBuilder::Build(JsonOf(source, file)["objects"].AsList(), file);
  } else if (const TypeInfo* type = AssetTypeOf(source, file); type && !type->extension.empty()) {
    // Load takes the name without its extension: with the extension ".png", "icons/ok.png" is
    // loaded as "icons/ok".
    source.Load(file.substr(0, file.size() - type->extension.size()), *type);
  }
  WorkOffChecklist();
  for (SceneObject* top : scene) DestroyNow(top);
}

/// Bundles are the files without an extension.
void OpenEveryBundle() {
  for (const std::string& file : FilesBelow(StreamingAssetsPath())) {
    const std::string path = StreamingAssetsPath() + "/" + file;
    const bool open = std::ranges::count(OpenBundles(), path, &Bundle::path) > 0;
    if (!open && !std::filesystem::path(file).has_extension() && !OpenBundle(path)) LogFault("{} is no bundle", file);
  }
}

}  // namespace

void NoteForContentCheck(Object& object, const Reader& reader) {
  Checklist& checklist = RunWide<Checklist>();
  if (checklist.open) checklist.entries.emplace_back(&object, reader.Place());
}

int CheckAllContent() {
  RunWide<Checklist>().open = true;
  OpenEveryBundle();
  for (const std::string& scene : Scenes().build_list) {
    if (!Scenes().Exists(scene)) LogFault("The build list names the scene {}, which does not exist", scene);
  }
  // These components exist already, so no reader will report them during the check. They are
  // worked off together with the first file.
  for (Component* component : FindComponents<Component>())
    NoteForContentCheck(*component, Reader("", &component->object()));

  std::vector<AssetSource*> sources{&Resources()};
  // The list is read after OpenEveryBundle, so it includes the bundles opened there.
  for (Bundle* bundle : OpenBundles()) sources.push_back(bundle);
  int files = 0;
  for (AssetSource* source : sources) {
    for (const std::string& file : source->Files()) {
      CheckFile(*source, file);
      ++files;
    }
  }
  RunWide<Checklist>().open = false;
  return files;
}

}  // namespace engine
