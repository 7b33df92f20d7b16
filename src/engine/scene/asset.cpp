/*
 * Loads assets by name from the Resources folder and from open bundles, and keeps them for later
 * calls. FindAsset asks each source in turn; AssetSource::Load looks in its cache, creates the
 * object from its type, and lets the virtual Load read the bytes that the source's own Read
 * supplies. Bundles live on one run-wide shelf, which OpenBundle fills and Close empties.
 */
#include "engine/scene/asset.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scene_builder.h"

namespace engine {

namespace {

class ResourceFolder final : public AssetSource {
 public:
  bool Has(std::string_view file) const override { return StaysInsideFolder(file) && FileExists(PathOf(file)); }
  std::vector<std::string> Files() const override { return FilesBelow(PathOf("")); }

  std::optional<std::string> Read(std::string_view file) const override {
    return StaysInsideFolder(file) ? ReadFile(PathOf(file)) : std::nullopt;
  }

 private:
  static std::string PathOf(std::string_view file) { return fmt::format("{}/Resources/{}", DataPath(), file); }
};

struct BundleShelf {
  std::vector<std::unique_ptr<Bundle>> bundles;
};

std::optional<Value> ReadJson(std::string_view bytes, Reader& reader) {
  std::string error;
  std::optional<Value> value = ParseJson(bytes, &error);
  if (!value) reader.Fault(error);
  return value;
}

}  // namespace

bool Asset::Load(std::string_view bytes, Reader& reader) {
  const std::optional<Value> value = ReadJson(bytes, reader);
  // The fields come from the object's run-time type, so a subclass needs no override to have its
  // own read.
  return value && reader.ReadFields(*value, *type(), static_cast<Object*>(this));
}

bool TextAsset::Load(std::string_view bytes, Reader&) {
  text = bytes;
  return true;
}

// The template owns its tree, so the tree goes when the asset does.
Template::~Template() { DestroyNow(object.Get()); }

bool Template::Load(std::string_view bytes, Reader& reader) {
  if (std::optional<Value> value = ReadJson(bytes, reader)) {
    Value::List descriptions;
    // Build takes a list of descriptions, so the single one is wrapped, and the first object built
    // is kept.
    descriptions.push_back(std::move(*value));
    object = At(SceneBuilder::Build(descriptions, reader.file), 0);
  }
  return object;
}

Asset* AssetSource::Load(std::string_view name, const TypeInfo& type) {
  const std::string file = fmt::format("{}{}", name, type.extension);
  // The type is part of the key because one file can be loaded as two types, each with its own
  // asset.
  const std::string key = type.name + ":" + file;
  // A failed load leaves a null entry, so later calls return null here without reading the file or
  // reporting it again. A file that was not there leaves no entry and is looked for anew.
  if (const auto cached = loaded_.find(key); cached != loaded_.end()) return cached->second.get();
  if (!type.construct || !Has(file)) return nullptr;

  // It is listed before it is read, so that assets can refer to each other.
  std::unique_ptr<Asset>& asset = loaded_[key];
  // Loading may add more entries while `asset` is in use; the reference holds because std::map
  // does not move its elements.
  asset.reset(static_cast<Asset*>(type.Create().release()));
  // The name must be set before Load, since Texture::Load builds the name of its JSON file from
  // it.
  asset->name = name;
  Reader reader(file);
  const std::optional<std::string> bytes = Read(file);
  if (bytes ? asset->Load(*bytes, reader) : reader.Fault("it cannot be read")) {
    NoteForContentCheck(*asset, reader);
  } else {
    asset.reset();
  }
  return asset.get();
}

void Bundle::Close() {
  // The shelf owns the bundle, so this call destroys the object it runs on. Nothing may touch a
  // member afterwards, and pointers to the bundle or its assets must not be used again.
  std::erase_if(RunWide<BundleShelf>().bundles, [this](const auto& bundle) { return bundle.get() == this; });
}

bool Bundle::Has(std::string_view file) const { return StaysInsideFolder(file) && archive_.Has(file); }

std::optional<std::string> Bundle::Read(std::string_view file) const {
  return StaysInsideFolder(file) ? archive_.Read(file) : std::nullopt;
}

std::vector<std::string> Bundle::Files() const { return archive_.Names(); }

Bundle* OpenBundle(const std::string& path) {
  // The path is made of a folder and a name from content, and the name must not climb out of the folder.
  const bool climbs = std::ranges::count(Split(path, '/'), "..") > 0;
  std::optional<ZipArchive> archive = climbs ? std::nullopt : ZipArchive::Open(path);
  if (!archive) {
    LogError("The bundle {} is missing or damaged", path);
    return nullptr;
  }
  return RunWide<BundleShelf>().bundles.emplace_back(std::make_unique<Bundle>(path, std::move(*archive))).get();
}

std::shared_ptr<BundleLoad> OpenBundleInBackground(const std::string& path) {
  // Opening only reads the table of contents, which is too quick to need a thread.
  auto load = std::make_shared<BundleLoad>();
  // The callback shares ownership of `load`, so the caller may drop its own pointer. A failed
  // opening also ends with `done` set, and is told apart by the null bundle.
  Post(Callback<>::Outliving([load, path] {
    load->bundle = OpenBundle(path);
    load->progress = 1;
    load->done = true;
  }));
  return load;
}

std::vector<Bundle*> OpenBundles() {
  std::vector<Bundle*> bundles;
  // The caller gets a list of its own, so opening a bundle while walking through it does not upset
  // the loop.
  for (const auto& bundle : RunWide<BundleShelf>().bundles) bundles.push_back(bundle.get());
  return bundles;
}

AssetSource& Resources() { return RunWide<ResourceFolder>(); }

Asset* FindAsset(std::string_view name, const TypeInfo& type) {
  // A built-in asset that failed to load is null as well, so a bundle can still supply one of that
  // name. Bundles are asked in the order they were opened.
  if (Asset* built_in = Resources().Load(name, type)) return built_in;
  for (Bundle* bundle : OpenBundles()) {
    if (Asset* found = bundle->Load(name, type)) return found;
  }
  return nullptr;
}

}  // namespace engine
