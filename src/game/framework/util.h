#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// The studio's general-purpose helpers and constants.
namespace game::Corvane {

struct AppConst {
  static constexpr std::string_view AppName = "Quietorium";
  static constexpr std::string_view ExtName = ".bundle";
  static constexpr std::string_view AssetDir = "StreamingAssets";
  static constexpr std::string_view WebUrl = "https://example.org/";
  static constexpr int GameFrameRate = 30;
  static constexpr int SocketPort = 0;

  static std::string FrameworkRoot() { return engine::DataPath() + "/Framework"; }
};

class Util {
 public:
  /// "mm:ss", or "hh:mm:ss" from one hour on.
  static std::string GetCurrentTimeString(double time);

  static int Int(const engine::Value& value) { return static_cast<int>(Long(value)); }
  static std::int64_t Long(const engine::Value& value);
  /// Rounded to two decimals.
  static float Float(const engine::Value& value);
  static int Random(int min, int max) { return engine::RandomInt(min, max); }
  static float Random(float min, float max) { return engine::RandomFloat(min, max); }
  /// What follows the last "_".
  static std::string Uid(std::string_view uid) { return std::string(uid.substr(uid.rfind('_') + 1)); }
  /// Milliseconds since 1970.
  static std::int64_t GetTime();
  static engine::Vec3 ProjectVectorOnPlane(engine::Vec3 planeNormal, engine::Vec3 vector);

  static engine::SceneObject* Child(const engine::SceneObject* object, std::string_view subnode);
  static engine::SceneObject* Peer(const engine::SceneObject* object, std::string_view subnode);
  template <class T>
  static T* Get(const engine::SceneObject* object, std::string_view subnode) {
    return object ? object->Find<T>(subnode) : nullptr;
  }
  /// Replaces every T on the object with one new T.
  template <class T>
  static T* Add(engine::SceneObject* object) {
    if (!object) return nullptr;
    for (T* old : object->GetAll<T>()) engine::Destroy(old);
    return &object->Add<T>();
  }
  static void ClearChild(engine::SceneObject* object);

  static std::string md5(std::string_view source);
  /// Throws std::runtime_error when the file cannot be read.
  static std::string md5file(const std::string& file);
  static std::string GetFileText(const std::string& path);
  static void ClearMemory();

  static bool NetAvailable();
  static bool IsWifi() { return NetAvailable(); }
  /// The runtime files can only be out of date inside an editor, and the game never runs in one.
  static int CheckRuntimeFile() { return 0; }
  static bool CheckEnvironment() { return true; }

  static void Log(std::string_view text) { engine::WriteLog(engine::LogLevel::Info, text); }
  static void LogWarning(std::string_view text) { engine::WriteLog(engine::LogLevel::Warning, text); }
  static void LogError(std::string_view text) { engine::WriteLog(engine::LogLevel::Error, text); }

  /// The calls bound to a described event field; empty when there is no such field.
  static engine::Value::List GetObjectEventList(engine::Object& object, std::string_view eventName);
  static void RemoveEvent(engine::Object& object, std::string_view name);
};

}  // namespace game::Corvane
