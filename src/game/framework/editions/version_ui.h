#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

/// Whether the mainland edition's art replaces the usual: in that edition, for a Chinese player or for every player.
bool UsesMainlandArt(bool only_chinese_version_change);

/// Gives a button the mainland edition's sprites.
class VersionUIButtonComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<VersionUIButtonComponent>& type);
  void OnStart() override;
  void ProcessVersionChange();

  engine::Ref<engine::Texture> SourceSP, HighLightSP, PressedSP, DiableSp, SelectSp;
  bool OnlyChineseVersionChange = false;
  bool isChangeSelect = false;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Button> btn;
};

/// Gives an image the mainland edition's picture, and its colour when asked.
class VersionUISpriteComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<VersionUISpriteComponent>& type);
  void OnStart() override;
  void ProcessVersionChange();

  engine::Ref<engine::Texture> VersionSp;
  bool OnlyChineseVersionChange = false;
  bool isChangeColor = false;
  engine::Color selfColor{1, 1, 1, 1};
  engine::Ref<engine::Image> img;
};

/// Gives a raw image the mainland edition's texture.
class VersionUItTextureComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<VersionUItTextureComponent>& type);
  void OnStart() override;
  void ProcessVersionChange();

  engine::Ref<engine::Texture> VersionTex;
  bool OnlyChineseVersionChange = false;
  engine::Ref<engine::RawImage> rawImage;
};

/// Makes the desktop window translucent and lets the pointer through it, where the platform can.
class TransparentWindow final : public engine::Component {
 public:
  static void Describe(engine::Type<TransparentWindow>& type) { (void)type; }
  void OnStart() override;
};

}  // namespace game
