#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_effect.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Frame;
}  // namespace engine

namespace game {

/// Widens a camera on a screen that is not 16:9, so that the picture of the reference screen stays whole, and masks the
/// margins that lie outside it.
class AndroidContent final : public engine::ImageEffect {
 public:
  static constexpr float k16x9 = 1.7777778f;

  static void Describe(engine::Type<AndroidContent>& type);
  AndroidContent();
  ~AndroidContent() override;

  void OnWake() override;
  void OnFrame() override;
  /// The margin mask with this frame's share, or none to leave the picture as it is.
  const engine::Material* OnImage() override;

  /// The mask's material, made on first use; none without its shader.
  engine::Material* Material();

  bool IsNeedChangeCamera(float cRate, float _16x9) const;
  void SetCameraSize();

  /// The share of the screen that the mask covers at each edge.
  float Clamp = 0.2f;
  bool IsUpdate = true;

 private:
  engine::Ref<engine::Shader> shader;
  /// The mask's parameter, as its material names it.
  std::string clampID;
  engine::Ref<engine::Camera> selfCamera;
  float cameraSize = 0;
  std::unique_ptr<engine::Material> private_material;
};

/// Puts an AndroidContent on its camera as it starts.
class BeforScreenContent final : public engine::Component {
 public:
  static void Describe(engine::Type<BeforScreenContent>&) {}
  void OnStart() override;
};

/// Stretches pictures so that they keep covering a screen that is wider or narrower than 16:9.
class Image_layout final : public engine::Component {
 public:
  static void Describe(engine::Type<Image_layout>& type);
  void OnStart() override;

  std::vector<engine::Ref<engine::Frame>> imageList;
  bool IsSetWideScreen = true;
};

/// The screen's width over its height; 16:9 without a screen.
float ScreenAspect();

}  // namespace game
