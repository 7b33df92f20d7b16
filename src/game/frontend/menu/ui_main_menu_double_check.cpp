/*
 * Runs the confirm dialog that the menus share, and the panel that stands in front of the main
 * menu. A caller hands SetDoubleCheckData a text key and three callbacks; it shows the dialog, and
 * the two buttons later run the stored confirm or cancel. While the dialog is enabled its input
 * handler is pushed, and the back-to-menu button and the notice marker are hidden; disabling it
 * undoes all of that.
 */
#include "game/frontend/menu/ui_main_menu_double_check.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/dialog_handlers.h"
#include "game/input/handlers/input_module.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {
/// The scene whose notice marker must not show through the dialog.
constexpr std::string_view kNoticeScene = "Level01Harbour";

// Matches part of the name, so a scene called Level01Harbour_Night would count as well.
bool InNoticeScene() { return engine::Scenes().ActiveName().find(kNoticeScene) != std::string::npos; }
}  // namespace

void UIMainMenuDoubleCheck::Describe(engine::Type<UIMainMenuDoubleCheck>& type) {
  type.Field("m_txtDesc", &UIMainMenuDoubleCheck::m_txtDesc)
      .Field("MainMenuObject", &UIMainMenuDoubleCheck::MainMenuObject)
      .Method("OnClickConfirm", &UIMainMenuDoubleCheck::OnClickConfirm)
      .Method("OnClickCancel", &UIMainMenuDoubleCheck::OnClickCancel);
}

// Defined here and not in the header, where Input_YesNo is only declared: the unique_ptr needs the
// complete type to delete it.
UIMainMenuDoubleCheck::UIMainMenuDoubleCheck() = default;
UIMainMenuDoubleCheck::~UIMainMenuDoubleCheck() = default;

void UIMainMenuDoubleCheck::OnEnable() {
  // Built on the first showing and reused after that; the two button objects are looked up by name
  // just once.
  if (!input) {
    input = std::make_unique<Input_YesNo>();
    input->yes = object().Find("ConfirmBtn");
    input->no = object().Find("CloseBtn");
  }
  InputModuleManager::Push(input.get());
  if (MainMenuObject) MainMenuObject->ShowOrHideBackToMenu(false);
  const UIRoot* root = UIRoot::GetInstance();
  if (InNoticeScene() && root && root->NoticeFlag) {
    // The marker's own state is remembered so that OnDisable restores it and does not simply
    // switch it on: a marker that was already hidden stays hidden.
    noticeActive = root->NoticeFlag->IsActiveSelf();
    root->NoticeFlag->SetActive(false);
  }
}

void UIMainMenuDoubleCheck::OnDisable() {
  PopInput();
  if (MainMenuObject) MainMenuObject->ShowOrHideBackToMenu(true);
  const UIRoot* root = UIRoot::GetInstance();
  if (InNoticeScene() && root && root->NoticeFlag) root->NoticeFlag->SetActive(noticeActive);
}

// Reached from both click handlers and from OnDisable, so one Push can be followed by two Pops
// when a callback closes the dialog.
void UIMainMenuDoubleCheck::PopInput() {
  if (input) InputModuleManager::Pop(input.get());
}

void UIMainMenuDoubleCheck::SetDoubleCheckData(const std::string& key, engine::Callback<> confirm,
                                               engine::Callback<> cancel, engine::Callback<> init) {
  object().SetActive(true);
  CurrentActionToExecute = std::move(confirm);
  CurrentActionToCancel = std::move(cancel);
  if (m_txtDesc) m_txtDesc->SetText(LocalizedOrKey(key));
  // Runs last, when the dialog is active and already holds its text and both callbacks.
  init();
}

void UIMainMenuDoubleCheck::OnClickConfirm() {
  // In the trial room only the one stop event is posted, on the main camera or, without one, on
  // the dialog itself. Any other scene has all its sound stopped.
  if (engine::Scenes().ActiveName() == "TrialRoom") {
    engine::Camera* camera = engine::Camera::Main();
    engine::Audio::Get().PostEvent(engine::SoundId("Stop_Mus_Inter_ONLY"), camera ? &camera->object() : &object());
  } else {
    engine::Audio::Get().StopAll();
  }
  // A copy is run because the callback may open the next question through SetDoubleCheckData,
  // which would replace the stored callback while it is still running. OnClickCancel does the
  // same.
  const engine::Callback<> confirm = CurrentActionToExecute;
  confirm();
  PopInput();
}

void UIMainMenuDoubleCheck::OnClickCancel() {
  // The menu steps back before the cancel callback runs, unless the DLC menu is on the back stack;
  // then the stack is left as it is.
  if (MainMenuObject && !MainMenuObject->IsDlcMenuOnBackStack()) MainMenuObject->BackToUpperLevel();
  const engine::Callback<> cancel = CurrentActionToCancel;
  cancel();
  PopInput();
}

void UIMainMenuBeforeMain::OnEnable() {
  UIMainMenuComponent* menu = main();
  if (!menu) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(false);
  menu->ShowOrHideBackToMenu(false);
}

void UIMainMenuBeforeMain::OnDisable() {
  if (UIMainMenuComponent* menu = main()) menu->ShowOrHideBackToMenu(true);
}

// Looked up on first use and kept in _main; as long as the menu is not found, each call searches
// again.
UIMainMenuComponent* UIMainMenuBeforeMain::main() {
  if (!_main) _main = engine::FindComponent<UIMainMenuComponent>();
  return _main.Get();
}

}  // namespace game
