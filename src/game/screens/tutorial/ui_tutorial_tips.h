#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The tutorial's window: a title and one of several texts.
class UITutorialTipsWindow final : public engine::Component {
 public:
  static void Describe(engine::Type<UITutorialTipsWindow>& type);

  void OnStart() override { ShowTitle(); }
  void OnEnable() override;
  /// Takes effect the next time the window shows.
  void SetTipsContextIndex(int nIndex) { m_nTipsIndex = nIndex; }

  engine::Ref<engine::Text> TextOfTipsTitle;
  engine::Ref<engine::Text> TextOfTipsContext;
  std::vector<std::string> LstOfTipsContextTag;
  std::string TipsTitleTag;

 private:
  void ShowTitle();

  int m_nTipsIndex = 0;
};

/// One hint, worded for the pad where such a wording exists.
class UITutorialTipsComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UITutorialTipsComponent>& type);

  void OnStart() override;

  std::string TagOfText;
  engine::Ref<engine::Text> TextOfTipsContext;
};

}  // namespace game
