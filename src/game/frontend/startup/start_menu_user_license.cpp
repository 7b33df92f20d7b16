/*
 * Shows the user agreement and passes the player's answer on to the start menu component.
 * FirstTimeOpen and AfterFirstTimeOpen choose which buttons are visible, and the click handlers
 * hide the panel before they report. Disagreeing opens a notice whose closing quits the game.
 * While enabled, the panel keeps its input handler pushed on InputModuleManager. The three texts
 * are stacked by height once their localized content is there, which may be at start or in a later
 * callback.
 */
#include "game/frontend/startup/start_menu_user_license.h"

#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/page_handlers.h"

namespace game {

namespace {
// Blocks the button in two ways: it no longer reacts, and its graphic no longer takes pointer
// hits. A missing button is ignored.
void MakeInert(const engine::Ref<engine::Button>& button) {
  if (!button) return;
  button->SetInteractable(false);
  if (engine::Graphic* graphic = button->Get<engine::Graphic>()) graphic->takes_hits = false;
}
}  // namespace

void StartMenuUserLicense::Describe(engine::Type<StartMenuUserLicense>& type) {
  type.Field("BtnAgree", &StartMenuUserLicense::BtnAgree)
      .Field("BtnDisagree", &StartMenuUserLicense::BtnDisagree)
      .Field("BtnCloseBtn", &StartMenuUserLicense::BtnCloseBtn)
      .Field("NotifyObject", &StartMenuUserLicense::NotifyObject)
      .Field("StartMenuComponent", &StartMenuUserLicense::StartMenuComponent)
      .Field("TxtPart1License", &StartMenuUserLicense::TxtPart1License)
      .Field("TxtPart2License", &StartMenuUserLicense::TxtPart2License)
      .Field("TxtPart3License", &StartMenuUserLicense::TxtPart3License)
      .Field("rctTrans", &StartMenuUserLicense::rctTrans)
      .Method("OnClickAgree", &StartMenuUserLicense::OnClickAgree)
      .Method("FirstTimeOpen", &StartMenuUserLicense::FirstTimeOpen)
      .Method("AfterFirstTimeOpen", &StartMenuUserLicense::AfterFirstTimeOpen)
      .Method("OnClickClose", &StartMenuUserLicense::OnClickClose)
      .Method("OnClickDisagree", &StartMenuUserLicense::OnClickDisagree)
      .Method("OnClickCloseNotify", &StartMenuUserLicense::OnClickCloseNotify);
}

// Constructor and destructor are defined here, where Input_UserLicense is complete, because the
// header only declares it and the unique_ptr must be able to delete it.
StartMenuUserLicense::StartMenuUserLicense() = default;
StartMenuUserLicense::~StartMenuUserLicense() = default;

void StartMenuUserLicense::OnEnable() {
  // The handler is built on the first enabling and reused afterwards, so the buttons are not added
  // twice when the panel is opened again.
  if (!input) {
    input = std::make_unique<Input_UserLicense>();
    if (BtnAgree) input->buttons.push_back(&BtnAgree->object());
    if (BtnCloseBtn) input->buttons.push_back(&BtnCloseBtn->object());
    if (rctTrans && rctTrans->object().Parent()) input->scroll = rctTrans->object().Parent()->Get<engine::ScrollView>();
  }
  // The manager gets a raw pointer while this panel keeps ownership, so each push needs the pop in
  // OnDisable.
  InputModuleManager::Push(input.get());
}

void StartMenuUserLicense::OnDisable() {
  if (input) InputModuleManager::Pop(input.get());
}

void StartMenuUserLicense::OnStart() {
  const auto local_of = [](const engine::Ref<engine::Text>& text) {
    return text ? text->object().Get<LocalizationUIText>() : nullptr;
  };
  m_localText1 = local_of(TxtPart1License);
  m_localText2 = local_of(TxtPart2License);
  m_localText3 = local_of(TxtPart3License);
  // Laying out now covers texts that are already set; the callbacks registered next cover those
  // that are set later.
  LayoutTexts();
  for (const engine::Ref<LocalizationUIText>& local : {m_localText1, m_localText2, m_localText3})
    if (local) local->RegisteTextReset({this, &StartMenuUserLicense::LayoutTexts});
}

void StartMenuUserLicense::LayoutTexts() {
  // One missing or unset text stops the whole layout, because its height would shift those below
  // it. With three late texts, the first two callbacks return here and the third does the work.
  for (const engine::Ref<LocalizationUIText>& local : {m_localText1, m_localText2, m_localText3})
    if (!local || !local->IsReset()) return;
  float top = 0;
  for (const engine::Ref<engine::Text>& text : {TxtPart1License, TxtPart2License, TxtPart3License}) {
    engine::Frame* frame = text ? text->Get<engine::Frame>() : nullptr;
    if (!frame) continue;
    const float height = text->PreferredHeight();
    frame->SetHeight(height);
    // The position is the middle of the text, measured downwards from the top. Heights of 100, 200
    // and 50 give -50, -200 and -325, and top ends at 350.
    frame->SetAnchoredPosition({frame->AnchoredPosition().x, -(top + height / 2)});
    top += height;
  }
  if (!rctTrans) return;
  // The content frame takes the summed height so that the scroll range fits the texts, and is
  // placed with its top edge at the start. For a sum of 350 its y is -175.
  rctTrans->SetHeight(top);
  rctTrans->SetAnchoredPosition({rctTrans->AnchoredPosition().x, -top / 2});
}

void StartMenuUserLicense::FirstTimeOpen() {
  object().SetActive(true);
  engine::SetActive(BtnAgree, true);
  engine::SetActive(BtnDisagree, true);
  engine::SetActive(BtnCloseBtn, false);
  if (NotifyObject) NotifyObject->SetActive(false);
}

void StartMenuUserLicense::AfterFirstTimeOpen() {
  engine::SetActive(BtnAgree, false);
  engine::SetActive(BtnDisagree, false);
  engine::SetActive(BtnCloseBtn, true);
  if (NotifyObject) NotifyObject->SetActive(false);
}

void StartMenuUserLicense::OnClickAgree() {
  object().SetActive(false);
  if (StartMenuComponent) StartMenuComponent->PlayerAgreeLicense();
}

void StartMenuUserLicense::OnClickClose() {
  object().SetActive(false);
  if (StartMenuComponent) StartMenuComponent->PlayerCloseLicense();
}

// The panel stays open below the notice, with both answers made inert. Nothing here enables them
// again, since closing the notice ends the game.
void StartMenuUserLicense::OnClickDisagree() {
  if (NotifyObject) NotifyObject->SetActive(true);
  MakeInert(BtnAgree);
  MakeInert(BtnDisagree);
}

void StartMenuUserLicense::OnClickCloseNotify() { engine::Quit(); }

}  // namespace game
