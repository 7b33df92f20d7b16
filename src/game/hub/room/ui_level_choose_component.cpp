/*
 * Holds three independent pieces of the room's front end: the typed level choice, the language
 * choice and a two-sided bar. The level choice either fades into the typed level's scene or marks
 * that level as finished in the save record, from which the diary then derives its page. The
 * language choice changes the running localization and opens the desk. The bar recomputes its
 * place and fill on each frame.
 */
#include "game/hub/room/ui_level_choose_component.h"

#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/framework/fader.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/screens/widgets/timed_actions.h"

namespace game {

namespace {
constexpr float kEnterLevelDamp = 2;
}

void UILevelChooseComponent::Describe(engine::Type<UILevelChooseComponent>& type) {
  // InputLevel, LstSceneMapper and DiaryCom, used below, come from this base.
  type.Base<TypedLevelChoice>()
      .Method("OnBtnClickEnterLevel", &UILevelChooseComponent::OnBtnClickEnterLevel)
      .Method("OnBtnFinishClick", &UILevelChooseComponent::OnBtnFinishClick)
      .Field("Finished", &UILevelChooseComponent::Finished)
      .Field("Refused", &UILevelChooseComponent::Refused);
}

void UILevelChooseComponent::OnBtnClickEnterLevel() {
  int level = 0;
  if (!TypedLevel(InputLevel.Get(), static_cast<int>(LstSceneMapper.size()), level)) {
    Refused();
    return;
  }
  // The index is not checked again here and rests on TypedLevel accepting only numbers within the
  // list size it is given. The save record is not touched on this path.
  Initiate::Fade(LstSceneMapper[level], engine::kBlack, kEnterLevelDamp);
}

void UILevelChooseComponent::OnBtnFinishClick() {
  PlayerSavingData* record = HubRecord(Keeper());
  int level = 0;
  if (!record) return;
  if (!TypedLevel(InputLevel.Get(), static_cast<int>(LstSceneMapper.size()), level)) {
    Refused();
    return;
  }
  // Both fields are set before the diary is shown, as its OnEnable computes the page from them: a
  // typed 2 gives 2 + 1 - 1, page 2. They change in memory; this method itself calls no save.
  record->CurrentLevelID = level;
  record->JustFinished = true;
  object().SetActive(false);
  if (!record->LevelChooseListened) Show(DiaryCom.Get());
  Finished();
}

void UILanguageComponent::Describe(engine::Type<UILanguageComponent>& type) {
  type.Field("TextHeadPhoneNotify", &UILanguageComponent::TextHeadPhoneNotify)
      .Field("KeyTextContent", &UILanguageComponent::KeyTextContent)
      .Field("BtnLanguageCHN", &UILanguageComponent::BtnLanguageCHN)
      .Field("BtnLanguageENG", &UILanguageComponent::BtnLanguageENG)
      .Field("NotifyHeadphone", &UILanguageComponent::NotifyHeadphone)
      .Field("ObjDesk", &UILanguageComponent::ObjDesk)
      .Method("ShowText", &UILanguageComponent::ShowText)
      .Method("ShowLanguage", &UILanguageComponent::ShowLanguage)
      .Method("ChangeLanguage", &UILanguageComponent::ChangeLanguage);
}

void UILanguageComponent::OnStart() {
  for (UITimeExecuteHandler* timed : object().GetAll<UITimeExecuteHandler>()) timed->StartPlay();
}

void UILanguageComponent::ShowText() {
  Show(TextHeadPhoneNotify.Get());
  SetText(TextHeadPhoneNotify.Get(), Localize(KeyTextContent));
}

void UILanguageComponent::ShowLanguage() {
  Show(BtnLanguageCHN.Get());
  Show(BtnLanguageENG.Get());
  Show(TextHeadPhoneNotify.Get(), false);
  Show(NotifyHeadphone.Get(), false);
}

void UILanguageComponent::ChangeLanguage(int language) {
  // Checked before the cast, so another number never becomes a LanguageTag; a 2 leaves the
  // language as it is and still opens the desk.
  if (LocalizationManager* texts = LocalizationManager::Instance(); texts && (language == 0 || language == 1)) {
    texts->SetCurrentLanuage(static_cast<LanguageTag>(language));
  }
  Show(ObjDesk.Get());
  object().SetActive(false);
}

void ImageFillTwoSide::Describe(engine::Type<ImageFillTwoSide>& type) {
  type.Field("StartPos", &ImageFillTwoSide::StartPos)
      .Field("EndPos", &ImageFillTwoSide::EndPos)
      .Field("image", &ImageFillTwoSide::image)
      .Field("rectangle", &ImageFillTwoSide::rectangle);
}

void ImageFillTwoSide::OnFrame() {
  if (rectangle) {
    engine::Vec3 place = object().LocalPosition();
    // With a width of 200, StartPos 0.25 and EndPos 0.75, the bar moves to x 50 and its fill
    // amount becomes 0.5. The y and z read above are written back unchanged.
    place.x = rectangle->Width() * StartPos;
    object().SetLocalPosition(place);
  }
  if (image) image->fill_amount = EndPos - StartPos;
}

}  // namespace game
