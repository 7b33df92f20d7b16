#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows a key's text on its object. Once a key has been applied, it is read again whenever the object shows.
class UITextLocalizationComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UITextLocalizationComponent>& type);

  void OnEnable() override;
  void OnStep() override;

  void ResetTagText(std::string _TagText);
  void AutoResetTagText() { ResetTagText(TagOfText); }

  std::string TagOfText;

 private:
  /// The object's text, taken on first use.
  engine::Ref<engine::Text> m_txtCom;
  bool m_bTagTextChanged = false;
  /// There was no localization manager yet.
  bool m_bInitFail = false;
};

}  // namespace game
