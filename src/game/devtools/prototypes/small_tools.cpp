/*
 * Holds three unrelated helpers. The backdrop component loads a PNG from the data folder, shows it
 * with a colour tween and then fades in a button. SysReflectionUtil reaches described methods and
 * fields by name through an object's type info. MovieTestEvent plays a sound through a described
 * method, so that it can be called by name.
 */
#include "game/devtools/prototypes/small_tools.h"

#include "engine/animation/tween.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "game/framework/fader.h"

namespace game {

namespace {

/// The picture that the backdrop shows; it lives as long as the run.
struct DesktopPicture {
  // Owns the texture that the image only points to; putting a new picture here destroys the one
  // before.
  std::unique_ptr<engine::Texture> texture;
};

}  // namespace

void DesktopScreenShot::Describe(engine::Type<DesktopScreenShot>& type) {
  type.Field("BackgroundImage", &DesktopScreenShot::BackgroundImage)
      .Field("ABtnGo", &DesktopScreenShot::ABtnGo)
      .Field("UIRoot", &DesktopScreenShot::UIRoot)
      .Method("GotoNextScene", &DesktopScreenShot::GotoNextScene)
      .Method("GenerateImage", &DesktopScreenShot::GenerateImage);
}

// A missing file and one that is not a readable PNG end alike: an error is logged and the button's
// routine is never started.
void DesktopScreenShot::OnStart() {
  const engine::Stopwatch watch;
  const std::string path = engine::DataPath() + "/desktop.png";
  const std::optional<std::string> bytes = engine::ReadFile(path);
  std::unique_ptr<engine::Texture> picture = bytes ? engine::Texture::FromPng(*bytes) : nullptr;
  if (!picture) {
    engine::LogError("cannot show {}", path);
    return;
  }
  if (BackgroundImage) {
    BackgroundImage->sprite = picture.get();
    // Without a root, or without a canvas on it, the frame falls back to 1920 by 1080.
    const engine::Canvas* canvas = UIRoot ? UIRoot->Get<engine::Canvas>() : nullptr;
    if (auto* frame = BackgroundImage->Get<engine::Frame>()) {
      frame->SetPivot({0.5f, 0.5f});
      frame->SetSize(canvas ? canvas->reference_size : engine::Vec2(1920, 1080));
    }
    engine::Tween::ColorTo(&BackgroundImage->object(), engine::kWhite, {.seconds = 2});
  }
  // Moving the pointer leaves the texture at the same address, so the sprite set above stays
  // valid. Without this owner the texture would be destroyed when OnStart returns.
  engine::RunWide<DesktopPicture>().texture = std::move(picture);
  engine::LogInfo("IO加载用时:{}", watch.Seconds());
  StartRoutine(ShowButton(), "ShowButton");
}

engine::Routine DesktopScreenShot::ShowButton() {
  // The wait equals the length of the colour tween, so the button starts to fade in as the picture
  // reaches full colour.
  co_await engine::Seconds(2);
  if (ABtnGo) engine::Tween::FadeTo(ABtnGo.Get(), 1, {.seconds = 2});
}

void DesktopScreenShot::GotoNextScene() { Initiate::Fade("Test", engine::kBlack, 2); }

std::optional<engine::Value> SysReflectionUtil::Invoke(engine::Object& object, const std::string& method) {
  const engine::TypeInfo* type = object.type();
  const engine::MethodInfo* found = type ? type->FindMethod(method) : nullptr;
  // The call below passes an empty argument list, so a method with parameters is refused in the
  // same way as an unknown name.
  if (!found || found->parameter_count != 0) return std::nullopt;
  engine::Reader reader("reflection");
  return found->Call(object, {}, reader);
}

void SysReflectionUtil::DumpMethodInfo(const engine::Object& object) {
  const engine::TypeInfo* type = object.type();
  if (!type) return;
  std::string text = "METHODS FOR : " + type->name;
  // A method without parameters gives a line such as "Function :PlayAudio(0)".
  for (const engine::MethodInfo& method : type->methods) {
    text += "\nFunction :" + std::string(method.name) + "(" + std::to_string(method.parameter_count) + ")";
  }
  engine::LogInfo("{}", text);
}

std::optional<engine::Value> SysReflectionUtil::GetValue(const std::string& member, const engine::Object& object) {
  const engine::TypeInfo* type = object.type();
  const engine::FieldInfo* field = type ? type->FindField(member) : nullptr;
  if (!field) return std::nullopt;
  return field->Get(&object);
}

void MovieTestEvent::Describe(engine::Type<MovieTestEvent>& type) {
  type.Field("audiotest", &MovieTestEvent::audiotest).Method("PlayAudio", &MovieTestEvent::PlayAudio);
}

void MovieTestEvent::PlayAudio() {
  if (audiotest) audiotest->Play();
}

}  // namespace game
