/*
 * Fits cameras and pictures to the screen's aspect ratio. BeforScreenContent adds an
 * AndroidContent to a camera's object; OnWake then picks a fixed field of view or size, or stores
 * the size it finds and has SetCameraSize widen it. The Clamp that this yields reaches the mask
 * material through OnImage. Image_layout works apart from that and shares just ScreenAspect and
 * the 16:9 constant.
 */
#include "game/screens/layout/android_content.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

using ScreenRate = UIRoot::_EnumScreenRate;

bool SceneNameHas(std::string_view part) { return engine::Scenes().ActiveName().find(part) != std::string::npos; }

}  // namespace

float ScreenAspect() {
  const int height = engine::Screen::Height();
  return height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : AndroidContent::k16x9;
}

void AndroidContent::Describe(engine::Type<AndroidContent>& type) {
  type.Field("Clamp", &AndroidContent::Clamp).Field("IsUpdate", &AndroidContent::IsUpdate);
}

AndroidContent::AndroidContent() : clampID("_Clamp") {}
AndroidContent::~AndroidContent() = default;

engine::Material* AndroidContent::Material() {
  if (!shader) shader = engine::Shader::Find("ScreenBlack");
  if (!shader) return nullptr;
  // A material is tied to the shader it was built from, so a changed shader gets a new one;
  // otherwise the same one is reused.
  if (!private_material || private_material->shader.Get() != shader.Get()) {
    private_material = std::make_unique<engine::Material>(shader);
  }
  return private_material.get();
}

const engine::Material* AndroidContent::OnImage() {
  engine::Material* material = Material();
  if (material) material->SetFloat(clampID, Clamp);
  return material;
}

void AndroidContent::OnWake() {
  selfCamera = Get<engine::Camera>();
  const std::string& scene = engine::Scenes().ActiveName();
  const ScreenRate rate = UIRoot::DudgeScreenRate();
  engine::Camera* camera = selfCamera;
  // The order decides: the named scenes come before the 812 x 375 case, so a screen of that shape
  // in MovieEstimationScene gets a field of view of 48 and no orthographic size.
  if (rate == ScreenRate::_4_X_3 && scene == "TrialRoom") {
    if (camera) camera->field_of_view = 75;
    SetEnabled(false);
  } else if (SceneNameHas("MovieEstimationScene")) {
    const float fov = rate == ScreenRate::_812_X_375 ? 48.f : rate == ScreenRate::_4_X_3 ? 60.f : 46.9f;
    if (camera) camera->field_of_view = fov;
    SetEnabled(false);
  } else if (rate == ScreenRate::_812_X_375) {
    if (camera && (object().name == "UICamera" || scene == "LevelEnding1" || scene == "CreditScene")) {
      camera->orthographic_size = 5;
    } else if (camera && object().name.find("Main Camera") != std::string::npos) {
      camera->orthographic_size = 5.8f;
    }
    SetEnabled(false);
  } else if (IsNeedChangeCamera(ScreenAspect(), k16x9)) {
    // IsNeedChangeCamera has just found a camera on this object, so there is no null check here.
    // The size must be stored before SetCameraSize overwrites it.
    cameraSize = camera->orthographic_size;
    SetCameraSize();
    SetEnabled(object().name == "Main Camera");
  } else {
    SetEnabled(false);
  }
}

void AndroidContent::OnFrame() {
  if (IsUpdate) SetCameraSize();
}

bool AndroidContent::IsNeedChangeCamera(float cRate, float _16x9) const {
  if (SceneNameHas("TrialRoom") || SceneNameHas("BeforeGameSetting")) return false;
  // Within 0.1 of 16:9 counts as 16:9: an aspect of 1.7 is left as it is, 1.6 is not.
  if (cRate + 0.1f > _16x9 && cRate - 0.1f < _16x9) return false;
  return Get<engine::Camera>() != nullptr;
}

void AndroidContent::SetCameraSize() {
  if (!selfCamera || cameraSize <= 0) return;
  // Starts from the stored size, not the camera's present one, so that repeated frames do not
  // compound. At 4:3 the ratio is 0.75, so a size of 5 becomes 5 * 1.35 = 6.75 and Clamp becomes
  // (1 - 1 / 1.35) / 2 + 0.01, about 0.14.
  const float size = cameraSize * (1 + std::abs(1.1f - ScreenAspect() / k16x9));
  Clamp = (1 - cameraSize / size) * 0.5f + 0.01f;
  selfCamera->orthographic_size = size;
}

void BeforScreenContent::OnStart() {
  if (Get<engine::Camera>() && !Get<AndroidContent>()) object().Add<AndroidContent>();
  SetEnabled(false);
}

void Image_layout::Describe(engine::Type<Image_layout>& type) {
  type.Field("imageList", &Image_layout::imageList).Field("IsSetWideScreen", &Image_layout::IsSetWideScreen);
}

void Image_layout::OnStart() {
  const float aspect = ScreenAspect();
  // Both axes grow by one factor, which keeps the picture's proportions: at 4:3 it is 1.333, and
  // 1920 x 1080 becomes 2560 x 1440.
  float factor = 1;
  if (aspect > AndroidContent::k16x9) {
    if (!IsSetWideScreen) return;
    factor = aspect / AndroidContent::k16x9;
  } else if (aspect < AndroidContent::k16x9) {
    factor = AndroidContent::k16x9 / aspect;
  }
  for (engine::Frame* image : imageList) {
    if (image) image->SetSizeDelta(image->SizeDelta() * factor);
  }
}

}  // namespace game
