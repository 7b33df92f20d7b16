/*
 * Keeps a row of poster objects copied from a template, in the order of the listed DLC ids.
 * ShowDlcSprite and SetPosterSprite build the row on demand; OnEnable then splits it into left,
 * middle and right around the save's current DLC, and the two move calls pass a step on to the
 * posters. m_lstPosterEle serves these row-wide calls, while m_dicDlcPoster finds a poster by its
 * DLC id. The save must hold the current DLC before the carousel is enabled.
 */
#include "game/frontend/dlc/ui_main_menu_dlc_animation.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/framework/global_manager.h"
#include "game/frontend/dlc/dlc_listing.h"
#include "game/frontend/dlc/ui_main_menu_dlc_poster_element.h"
#include "game/save/dlc_catalogue.h"
#include "game/save/game_save_manager.h"

namespace game {

void UIMainMenuDlcAnimation::Describe(engine::Type<UIMainMenuDlcAnimation>& type) {
  type.Field("PosterTemplate", &UIMainMenuDlcAnimation::PosterTemplate)
      .Field("TransGeneratePos", &UIMainMenuDlcAnimation::TransGeneratePos)
      .Method("MovePosterLeft", &UIMainMenuDlcAnimation::MovePosterLeft)
      .Method("MovePosterRight", &UIMainMenuDlcAnimation::MovePosterRight);
}

// An empty list counts as not built, so with no DLC listed the next call builds again.
bool UIMainMenuDlcAnimation::NeedsPosters() const {
  return m_lstPosterEle.empty() || m_languageTag != CurrentLanguage();
}

void UIMainMenuDlcAnimation::ShowDlcSprite(std::uint32_t /*unDlcID*/, bool /*loaded*/) {
  if (NeedsPosters()) _createDict();
}

void UIMainMenuDlcAnimation::SetPosterSprite(engine::Texture* picture, std::uint32_t unDlcID) {
  if (NeedsPosters()) _createDict();
  const auto found = m_dicDlcPoster.find(unDlcID);
  // An unknown id, an empty reference or a poster without an Image all end in null, and no picture
  // is set.
  auto* image = found != m_dicDlcPoster.end() && found->second ? found->second->Get<engine::Image>() : nullptr;
  if (!image) return;
  image->SetEnabled(true);
  image->sprite = picture;
}

void UIMainMenuDlcAnimation::_createDict() {
  // The old objects are destroyed before the references to them are dropped, or they would stay in
  // the scene beside the new ones.
  for (const auto& [id, poster] : m_dicDlcPoster) engine::DestroyNow(poster.Get());
  for (const UIMainMenuDlcPosterElement* poster : m_lstPosterEle) {
    if (poster) engine::DestroyNow(&poster->object());
  }
  m_lstPosterEle.clear();
  m_dicDlcPoster.clear();
  m_lstDlcData = ListedDlcIds();
  GlobalManager* global = GlobalManager::Instance();
  for (std::size_t k = 0; k < m_lstDlcData.size(); ++k) {
    const std::uint32_t id = m_lstDlcData[k];
    engine::SceneObject* copy = PosterTemplate ? engine::Instantiate(PosterTemplate.Get(), engine::Vec3(0),
                                                                     engine::kNoRotation, TransGeneratePos.Get())
                                               : nullptr;
    if (!copy) continue;
    copy->name = fmt::format("DlcPosterAnim{}", k);
    copy->SetLocalPosition(engine::Vec3(0));
    auto* poster = copy->Get<UIMainMenuDlcPosterElement>();
    const KestrumDLCData* dlc = DlcDataOf(id);
    // The picture is loaded only once both bundles of the DLC are in. The Image is blanked here
    // because the poster's ShowPicture routine fills it later from poster->sprite.
    if (poster && dlc && global && global->DLCInfoIns.IsDlcResLoaded(id) && global->DLCInfoIns.IsDlcSceneLoaded(id)) {
      engine::Texture* picture = LoadDlcPoster(*dlc);
      if (auto* image = copy->Get<engine::Image>()) {
        image->SetEnabled(true);
        image->color = engine::Color(1, 1, 1, 1);
        image->sprite = nullptr;
      }
      poster->sprite = picture;
    }
    if (poster) m_lstPosterEle.emplace_back(poster);
    m_dicDlcPoster[id] = copy;
  }
  m_languageTag = CurrentLanguage();
}

void UIMainMenuDlcAnimation::OnEnable() { PlacePosters(); }

void UIMainMenuDlcAnimation::PlacePosters() {
  const GameSaveManager* save = GameSaveManager::Instance();
  // With three DLCs listed and the second one current, middle is 1: poster 0 goes left, poster 1
  // to the middle and poster 2 right. k counts posters but is compared with a place among the ids,
  // so both lists must keep the same order.
  const int middle = save ? PlaceOf(m_lstDlcData, save->GetCurrentDlcID()) : -1;
  if (middle < 0) return;
  for (int k = 0; k < static_cast<int>(m_lstPosterEle.size()); ++k) {
    UIMainMenuDlcPosterElement* poster = m_lstPosterEle[static_cast<std::size_t>(k)];
    if (!poster) continue;
    if (k == middle) {
      poster->PlayElementPauseMiddle();
    } else if (k < middle) {
      poster->PlayElementPauseLeft();
    } else {
      poster->PlayElementPauseRight();
    }
  }
}

void UIMainMenuDlcAnimation::MovePosterLeft() {
  for (UIMainMenuDlcPosterElement* poster : m_lstPosterEle) {
    if (poster) poster->PosterMoveLeft();
  }
}

void UIMainMenuDlcAnimation::MovePosterRight() {
  for (UIMainMenuDlcPosterElement* poster : m_lstPosterEle) {
    if (poster) poster->PosterMoveRight();
  }
}

}  // namespace game
