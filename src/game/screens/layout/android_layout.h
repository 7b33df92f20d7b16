#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

/// Hand-tuned sizes and places that make the screens fit for fingers. Each call acts at once and skips what is absent;
/// moves are relative, so a second call moves again.
class Android_Layout final : public engine::Component {
 public:
  static void Describe(engine::Type<Android_Layout>&) {}
  /// Made on first use, and again once its scene is gone.
  static Android_Layout* Instance();
  /// Whether the screens that call the relayouts below take them: a screen wider than 16:9 is a phone's. On 16:9 and
  /// 4:3 screens the menus keep the sizes that they were drawn at.
  static bool IsPhoneScreen();

  // Start-up scene and menus.
  void ChangeSettingPanelLayout(engine::SceneObject* settingPanel);
  void ChangeMain(engine::SceneObject* main);
  void ChangeOption(engine::SceneObject* option);
  void ChangeDoubleCheck(engine::SceneObject* dCheck);
  void ChangeBGOfMainMenu(engine::SceneObject* bg);
  void ChangeMainLevel(engine::SceneObject* mLevel, engine::SceneObject* backBtn, engine::SceneObject* doubleBtn);
  void ChangeCloseBtn(engine::SceneObject* closeBtn);
  void DLC(engine::SceneObject* dlc, engine::SceneObject* subGroup, engine::SceneObject* closeBtn);

  // The agreement and its links.
  void UserLicenseChildBtn(engine::SceneObject* userPanel);
  void UserLicenseBtn(engine::SceneObject* btn, int fontSize);
  void SecretLicenseBtn(engine::SceneObject* btn, int fontSize) { UserLicenseBtn(btn, fontSize); }
  /// Writes an underline as long as a link in the current language.
  void SetText(engine::Text* richText);

  // Credits.
  void CreditsGroupFontSize(const std::vector<engine::Ref<engine::SceneObject>>& ns);
  void CreditsCloseBtn(engine::SceneObject* btn);

  // Levels.
  void ChangeObjectSize(engine::SceneObject* o, engine::Vec3 size);
  void ChangeObjectSize(engine::SceneObject* o, float s) { ChangeObjectSize(o, engine::Vec3(s)); }
  /// Lays an invisible strip behind the play panel, so that a near miss of a button does not walk the avatar.
  void CreatePlayPanelMaskRect(engine::SceneObject* playPanel);
  void SetCanvasExCamera(engine::Canvas* c);
};

}  // namespace game
