#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/zip_archive.h"
#include "engine/scene/type.h"

namespace engine {

/// Content that is loaded once by name and shared. A subclass with described fields is read from a JSON file; one with
/// a format of its own gives another kExtension and overrides Load. Register the type, so that the content check finds
/// it.
class Asset : public Object {
 public:
  static constexpr std::string_view kExtension = ".asset";

  /// False, after reporting through `reader`, when the bytes are of no use.
  virtual bool Load(std::string_view bytes, Reader& reader);

  /// Without extension: "Pictures/Icons/Play".
  std::string name;
};

/// A file as it is. Its name is given with the extension: "Language/English.xml".
class TextAsset final : public Asset {
 public:
  static constexpr std::string_view kExtension = "";
  bool Load(std::string_view bytes, Reader& reader) override;

  std::string text;
};

/// An object tree outside the scene, to be copied with Instantiate.
class Template final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".template";
  ~Template() override;
  bool Load(std::string_view bytes, Reader& reader) override;

  Ref<SceneObject> object;
};

/// A place that assets are loaded from, and the owner of those loaded.
class AssetSource : public Object {
 public:
  /// Null when there is no such asset. A damaged one also logs a fault.
  template <class T>
  T* Load(std::string_view name) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      const Template* found = Load<Template>(name);
      return found ? found->object.Get() : nullptr;
    } else {
      return dynamic_cast<T*>(Load(name, TypeOf<T>()));
    }
  }
  Asset* Load(std::string_view name, const TypeInfo& type);

  virtual bool Has(std::string_view file) const = 0;
  virtual std::optional<std::string> Read(std::string_view file) const = 0;
  virtual std::vector<std::string> Files() const = 0;

 protected:
  std::map<std::string, std::unique_ptr<Asset>> loaded_;
};

/// A zip file of assets and scenes.
class Bundle final : public AssetSource {
 public:
  Bundle(std::string path, ZipArchive archive) : path(std::move(path)), archive_(std::move(archive)) {}

  /// Destroys the bundle and every asset that was loaded from it.
  void Close();

  bool Has(std::string_view file) const override;
  std::optional<std::string> Read(std::string_view file) const override;
  std::vector<std::string> Files() const override;

  const std::string path;

 private:
  ZipArchive archive_;
};

struct BundleLoad : Operation {
  /// Null when the load failed.
  Ref<Bundle> bundle;
};

/// Null, with an error in the log, for a missing or damaged file.
Bundle* OpenBundle(const std::string& path);
/// Done on a later frame.
std::shared_ptr<BundleLoad> OpenBundleInBackground(const std::string& path);
std::vector<Bundle*> OpenBundles();

/// The built-in resources: the content's "Resources" folder.
AssetSource& Resources();

/// From the built-in resources, or else from the first open bundle that has it. Null when there is none.
Asset* FindAsset(std::string_view name, const TypeInfo& type);
template <class T>
T* FindAsset(std::string_view name) {
  return dynamic_cast<T*>(FindAsset(name, TypeOf<T>()));
}

}  // namespace engine
