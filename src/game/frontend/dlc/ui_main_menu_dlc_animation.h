#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/localization/localization_manager.h"

namespace engine {
class Texture;
}

namespace game {

class UIMainMenuDlcPosterElement;

/// The DLC menu's carousel: a poster for each chapter set on offer, the one on show in the middle, those before it on
/// the left and those after it on the right.
class UIMainMenuDlcAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuDlcAnimation>& type);

  void OnEnable() override;

  /// Builds the posters when there are none yet or the language has changed since.
  void ShowDlcSprite(std::uint32_t unDlcID, bool loaded);
  void SetPosterSprite(engine::Texture* picture, std::uint32_t unDlcID);
  void MovePosterLeft();
  void MovePosterRight();

  engine::Ref<engine::SceneObject> PosterTemplate;
  engine::Ref<engine::SceneObject> TransGeneratePos;
  std::vector<engine::Ref<UIMainMenuDlcPosterElement>> m_lstPosterEle;
  std::map<std::uint32_t, engine::Ref<engine::SceneObject>> m_dicDlcPoster;
  std::vector<std::uint32_t> m_lstDlcData;
  LanguageTag m_languageTag = LanguageTag::LocalizationLanguageTag_CHN;

 private:
  bool NeedsPosters() const;
  void _createDict();
  void PlacePosters();
};

}  // namespace game
