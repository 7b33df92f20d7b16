#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace game {

/// A backdrop made from a picture of the desktop, with a button that fades in after it.
class DesktopScreenShot final : public engine::Component {
 public:
  static void Describe(engine::Type<DesktopScreenShot>& type);
  void OnStart() override;
  void GotoNextScene();
  void GenerateImage() {}

  engine::Ref<engine::Image> BackgroundImage;
  engine::Ref<engine::SceneObject> ABtnGo;
  engine::Ref<engine::SceneObject> UIRoot;

 private:
  engine::Routine ShowButton();
};

/// Calls and lists the described methods of any object, for looking around while debugging.
class SysReflectionUtil {
 public:
  /// The method's result; nothing when the object has no such method without parameters.
  static std::optional<engine::Value> Invoke(engine::Object& object, const std::string& method);
  static void DumpMethodInfo(const engine::Object& object);
  /// A described field's value; nothing for a name that is not a field.
  static std::optional<engine::Value> GetValue(const std::string& member, const engine::Object& object);
};

/// Plays its source when an animation or a timeline asks it to.
class MovieTestEvent final : public engine::Component {
 public:
  static void Describe(engine::Type<MovieTestEvent>& type);
  void PlayAudio();

  engine::Ref<engine::AudioSource> audiotest;
};

// Kept as places for tests that never came to be.
class SystemController final : public engine::Component {
 public:
  static void Describe(engine::Type<SystemController>&) {}
};
class TestRecord final : public engine::Component {
 public:
  static void Describe(engine::Type<TestRecord>&) {}
};
class Tester final : public engine::Component {
 public:
  static void Describe(engine::Type<Tester>& type) { type.Method("TestForSaveObject", &Tester::TestForSaveObject); }
  void TestForSaveObject() {}
};

}  // namespace game
