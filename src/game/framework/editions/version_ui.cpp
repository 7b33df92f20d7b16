/*
 * Swaps in the mainland edition's art when a UI object starts. Each of the three art components
 * finds its target on its own object in OnStart, then ProcessVersionChange asks UsesMainlandArt
 * and overwrites the picture if the answer is yes. The change goes one way: a later call that gets
 * a no leaves the art as it is. TransparentWindow stands apart and changes the window without
 * asking for the edition.
 */
#include "game/framework/editions/version_ui.h"

#include "game/framework/expansion_files.h"
#include "game/framework/global_manager.h"

namespace game {

namespace {

/// 20 % of 255.
constexpr int kWindowAlpha = 51;

}  // namespace

// Passing true skips the language test. With false the language ID must be 0, and a missing
// LocalizationManager counts as another language.
bool UsesMainlandArt(bool only_chinese_version_change) {
  const LocalizationManager* texts = LocalizationManager::Instance();
  const bool chinese = texts && texts->currentLanguageID == 0;
  return IsMainlandEdition() && (only_chinese_version_change || chinese);
}

void VersionUIButtonComponent::Describe(engine::Type<VersionUIButtonComponent>& type) {
  using Self = VersionUIButtonComponent;
  type.Field("SourceSP", &Self::SourceSP)
      .Field("HighLightSP", &Self::HighLightSP)
      .Field("PressedSP", &Self::PressedSP)
      .Field("DiableSp", &Self::DiableSp)
      .Field("SelectSp", &Self::SelectSp)
      .Field("OnlyChineseVersionChange", &Self::OnlyChineseVersionChange)
      .Field("isChangeSelect", &Self::isChangeSelect)
      .Method("ProcessVersionChange", &Self::ProcessVersionChange);
}

void VersionUIButtonComponent::OnStart() {
  img = Get<engine::Image>();
  btn = Get<engine::Button>();
  ProcessVersionChange();
}

void VersionUIButtonComponent::ProcessVersionChange() {
  if (!UsesMainlandArt(OnlyChineseVersionChange)) return;
  if (img && SourceSP) img->sprite = SourceSP;
  // The image is already done, so an object without a button still gets its picture.
  if (!btn) return;
  // Starts from the button's present sprites, so a state without a replacement keeps its usual
  // one.
  engine::StateSprites sprites = btn->sprites;
  if (HighLightSP) sprites.hovered = HighLightSP;
  if (PressedSP) sprites.pressed = PressedSP;
  if (DiableSp) sprites.disabled = DiableSp;
  // The selected state needs the switch as well as a sprite.
  if (isChangeSelect && SelectSp) sprites.selected = SelectSp;
  btn->sprites = sprites;
}

void VersionUISpriteComponent::Describe(engine::Type<VersionUISpriteComponent>& type) {
  using Self = VersionUISpriteComponent;
  type.Field("VersionSp", &Self::VersionSp)
      .Field("OnlyChineseVersionChange", &Self::OnlyChineseVersionChange)
      .Field("isChangeColor", &Self::isChangeColor)
      .Field("selfColor", &Self::selfColor)
      .Method("ProcessVersionChange", &Self::ProcessVersionChange);
}

void VersionUISpriteComponent::OnStart() {
  img = Get<engine::Image>();
  ProcessVersionChange();
}

void VersionUISpriteComponent::ProcessVersionChange() {
  if (!UsesMainlandArt(OnlyChineseVersionChange) || !img) return;
  // The colour is optional, while the sprite is replaced either way.
  if (isChangeColor) img->color = selfColor;
  img->sprite = VersionSp;
}

void VersionUItTextureComponent::Describe(engine::Type<VersionUItTextureComponent>& type) {
  using Self = VersionUItTextureComponent;
  type.Field("VersionTex", &Self::VersionTex)
      .Field("OnlyChineseVersionChange", &Self::OnlyChineseVersionChange)
      .Method("ProcessVersionChange", &Self::ProcessVersionChange);
}

void VersionUItTextureComponent::OnStart() {
  rawImage = Get<engine::RawImage>();
  ProcessVersionChange();
}

void VersionUItTextureComponent::ProcessVersionChange() {
  if (UsesMainlandArt(OnlyChineseVersionChange) && rawImage) rawImage->texture = VersionTex;
}

void TransparentWindow::OnStart() { DesktopWindow::Current().MakeTranslucent(kWindowAlpha); }

}  // namespace game
