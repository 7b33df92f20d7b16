#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Frame;
class Text;
}  // namespace engine

namespace game {

class Input_UserLicense;
class LocalizationUIText;
class StartMenuSettingComponent;

/// The user agreement of the start-up scene: three texts in a scroll view, with Agree and Disagree the first time and
/// only Close later.
class StartMenuUserLicense final : public engine::Component {
 public:
  static void Describe(engine::Type<StartMenuUserLicense>& type);
  StartMenuUserLicense();
  ~StartMenuUserLicense() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnClickAgree();
  void FirstTimeOpen();
  void AfterFirstTimeOpen();
  void OnClickClose();
  void OnClickDisagree();
  void OnClickCloseNotify();
  /// Stacks the three texts once all of them have their text.
  void LayoutTexts();

  engine::Ref<engine::Button> BtnAgree, BtnDisagree, BtnCloseBtn;
  engine::Ref<engine::SceneObject> NotifyObject;
  engine::Ref<StartMenuSettingComponent> StartMenuComponent;
  engine::Ref<engine::Text> TxtPart1License, TxtPart2License, TxtPart3License;
  engine::Ref<engine::Frame> rctTrans;

 private:
  engine::Ref<LocalizationUIText> m_localText1, m_localText2, m_localText3;
  std::unique_ptr<Input_UserLicense> input;
};

}  // namespace game
