#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Director;
class DropDown;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Input_Options;
class UIMainMenuAudioScroll;
class UIMainMenuComponent;
class UITextLocalizationComponent;

/// One row of the options screen; its state is its tick mark.
class UIMainMenuOptionButton final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuOptionButton>& type);
  void ShowCheck(bool check) {
    if (CheckObject) CheckObject->SetActive(check);
  }
  bool IsCheck() const { return CheckObject && CheckObject->IsActiveSelf(); }

  engine::Ref<engine::SceneObject> CheckObject;
};

/// The resolution choice. Nothing offers it resolutions yet, so the chosen and the applied one never differ.
class KestrumDropDownComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumDropDownComponent>& type);
  void OnDisable() override { DestroyDropDownList(); }

  void DropDownValueChanged(int value);
  bool ApplyResolution();
  void CancelResolution();
  void DestroyDropDownList();
  /// Draws the open list over the screens and its blocker just above the ground.
  void RefreshCanvas();

  // Set on the scene object; nothing reads them.
  engine::Ref<engine::SceneObject> RectTemplate;
  float ElementHeight = 0;
  int CountsOfLimitResolution = 0;
  engine::Ref<engine::Texture> sp;

  engine::Ref<engine::DropDown> m_dropDown;
  int m_nSelectChange = 0;
  int m_nLastChange = 0;
  bool NeedUpdate = false;
  std::vector<std::pair<int, int>> m_lstAvailable;
};

/// The options of the start menu and of the pause menu. The volume changes live; confirm stores volume, language and
/// output mode, and closing without confirming puts the last confirmed volume back.
class UIMainMenuOption final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuOption>& type);
  UIMainMenuOption();
  ~UIMainMenuOption() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClickMouse();
  void OnClickGameController();
  void OnClickFullScreen();
  void OnClickWindow();
  void OnClickStereoAndSurround();
  void OnClickChinese();
  void OnClickEnglish();
  void SetSoundVolumnRate(float rate) { m_fVolumnRate = rate; }
  void ApplyModify();
  void _applyModify();
  void _ProcessVolumnRate();
  void _setRedLineHeight(unsigned segments);
  /// Closes the screen by its own back action.
  void Close();
  float PendingRate() const { return m_fVolumnRate; }
  float ConfirmedRate() const { return m_fLastVolumnRate; }

  engine::Ref<UIMainMenuOptionButton> BtnMouse, BtnGameController, BtnFullScreen, BtnResolution, BtnStereo, BtnSurround,
      BtnLanguageCHN, BtnLanguageEN;
  engine::Ref<UIMainMenuAudioScroll> AudioScroll;
  std::vector<engine::Ref<UITextLocalizationComponent>> LstTextLocal;
  engine::Ref<UIMainMenuComponent> MainMenuCom;
  engine::Ref<engine::Text> TxtVersion;
  engine::Ref<KestrumDropDownComponent> DropDownCom;
  engine::Ref<engine::SceneObject> RedLineTrans;
  float EachHeightOfRedLineSeg = 0.2f;
  unsigned CountsOfMainlandVersion = 0;
  unsigned CountsOfStoreVersion = 0;
  float MainlandScreenX = 0, MainlandScreenY = 0, MainlandAudioX = 0, MainlandAudioY = 0, MainlandRedlineX = 0,
        MainlandRedlineY = 0;
  engine::Ref<engine::SceneObject> RTLanguage, RTScreen, RTAudio;
  /// The screen's own intro animation, which the mainland edition's layout does without.
  engine::Ref<engine::Director> m_PlayableDirect;
  int Language = 0;

 private:
  static void Tick(const engine::Ref<UIMainMenuOptionButton>& row, bool check) {
    if (row) row->ShowCheck(check);
  }

  float m_fVolumnRate = 0;
  float m_fLastVolumnRate = 0;
  bool m_bFullScreen = false;
  std::unique_ptr<Input_Options> input;
};

}  // namespace game
