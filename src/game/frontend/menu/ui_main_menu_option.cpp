/*
 * Shows, applies and saves the options, and runs the drop-down for the resolution. The tick marks
 * are the working state of the screen: clicks only move ticks, and _applyModify reads them back
 * and passes language and sound mode on. OnEnable first sets the ticks from the current settings,
 * then applies them; ApplyModify applies them again and writes the save. The volume is kept as a
 * pending and a confirmed rate, and OnDisable hands the confirmed one back to the slider. The
 * input handler is pushed on enabling and popped on disabling.
 */
#include "game/frontend/menu/ui_main_menu_option.h"

#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/director.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "game/framework/editions/version_script_object.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/menu/ui_main_menu_audio.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/menu_handlers.h"
#include "game/input/kestrum_input_manager.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/ui_text_localization_component.h"

namespace game {

namespace {
// In this scene the screen is left through its own back button and has language buttons for the
// input handler; elsewhere the back action calls Close.
constexpr std::string_view kStartScene = "BeforeGameSetting";
/// The "Volume" parameter read back as a rate.
constexpr float kParameterPerRate = 100;

// Moves only x and y. The object's depth is kept, and an object that is not set is skipped.
void MoveTo(const engine::Ref<engine::SceneObject>& object, float x, float y) {
  if (object) object->SetLocalPosition({x, y, object->LocalPosition().z});
}
}  // namespace

void UIMainMenuOptionButton::Describe(engine::Type<UIMainMenuOptionButton>& type) {
  type.Field("CheckObject", &UIMainMenuOptionButton::CheckObject).Method("IsCheck", &UIMainMenuOptionButton::IsCheck);
}

void KestrumDropDownComponent::Describe(engine::Type<KestrumDropDownComponent>& type) {
  type.Field("m_dropDown", &KestrumDropDownComponent::m_dropDown)
      .Field("RectTemplate", &KestrumDropDownComponent::RectTemplate)
      .Field("ElementHeight", &KestrumDropDownComponent::ElementHeight)
      .Field("CountsOfLimitResolution", &KestrumDropDownComponent::CountsOfLimitResolution)
      .Field("sp", &KestrumDropDownComponent::sp)
      .Method("DestroyDropDownList", &KestrumDropDownComponent::DestroyDropDownList)
      .Method("RefreshCanvas", &KestrumDropDownComponent::RefreshCanvas);
}

void KestrumDropDownComponent::RefreshCanvas() {
  if (!m_dropDown) return;
  for (engine::Canvas* list : m_dropDown->object().GetAllBelow<engine::Canvas>()) {
    // The drop-down's own canvas keeps its sorting; only canvases on the objects below it are
    // raised.
    if (&list->object() == &m_dropDown->object()) continue;
    list->sorting_layer = "UI";
    list->sorting_order = 6;
  }
  // The blocker is searched for under the UIRoot object if there is one, otherwise under the
  // parent of the main menu. The list above has been sorted by then, so a missing root leaves only
  // the blocker untouched.
  engine::SceneObject* root = nullptr;
  if (const UIRoot* screen = UIRoot::GetInstance()) {
    root = &screen->object();
  } else if (const auto* menu = engine::FindComponent<UIMainMenuComponent>()) {
    root = menu->object().Parent();
  }
  if (!root) {
    engine::LogInfo("DropDown did not find MainMenu");
    return;
  }
  if (engine::SceneObject* blocker = root->Find("Blocker")) {
    if (auto* canvas = blocker->Get<engine::Canvas>()) {
      canvas->sorting_layer = "Default";
      canvas->sorting_order = 1;
    }
  }
}

// An index outside m_lstAvailable is ignored and the earlier choice stays; with an empty list that
// goes for every index.
void KestrumDropDownComponent::DropDownValueChanged(int value) {
  if (!m_lstAvailable.empty() && value >= 0 && value < static_cast<int>(m_lstAvailable.size())) m_nSelectChange = value;
}

// True when the choice differs from the last applied one and lies within the list. With three
// entries, a last index of 0 and a choice of 2, the first call returns true and a second one
// false, because 2 is then the applied index.
bool KestrumDropDownComponent::ApplyResolution() {
  // Has to be worked out before m_nLastChange is overwritten below, or the two indexes would
  // always be equal.
  const bool changed = m_nSelectChange != m_nLastChange && m_nSelectChange < static_cast<int>(m_lstAvailable.size());
  const engine::Vec2 size = engine::Screen::Size();
  engine::LogInfo("screen width = {} height = {}", size.x, size.y);
  m_nLastChange = m_nSelectChange;
  return changed;
}

// Takes both the field and the widget back to the last applied index. After ApplyResolution the
// two indexes agree and nothing happens, so OnDisable can call this whether or not the options
// were confirmed.
void KestrumDropDownComponent::CancelResolution() {
  if (m_nSelectChange == m_nLastChange) return;
  m_nSelectChange = m_nLastChange;
  if (m_dropDown) m_dropDown->SetValue(m_nLastChange);
}

void KestrumDropDownComponent::DestroyDropDownList() {
  if (m_dropDown) m_dropDown->Hide();
  // Whatever object of the open list can still be found after Hide is destroyed, so that none is
  // left behind when the component is disabled.
  if (engine::SceneObject* list = object().Find("Dropdown List")) engine::Destroy(list);
}

void UIMainMenuOption::Describe(engine::Type<UIMainMenuOption>& type) {
  type.Field("BtnMouse", &UIMainMenuOption::BtnMouse)
      .Field("BtnGameController", &UIMainMenuOption::BtnGameController)
      .Field("BtnFullScreen", &UIMainMenuOption::BtnFullScreen)
      .Field("BtnResolution", &UIMainMenuOption::BtnResolution)
      .Field("BtnStereo", &UIMainMenuOption::BtnStereo)
      .Field("BtnSurround", &UIMainMenuOption::BtnSurround)
      .Field("BtnLanguageCHN", &UIMainMenuOption::BtnLanguageCHN)
      .Field("BtnLanguageEN", &UIMainMenuOption::BtnLanguageEN)
      .Field("AudioScroll", &UIMainMenuOption::AudioScroll)
      .Field("LstTextLocal", &UIMainMenuOption::LstTextLocal)
      .Field("MainMenuCom", &UIMainMenuOption::MainMenuCom)
      .Field("TxtVersion", &UIMainMenuOption::TxtVersion)
      .Field("DropDownCom", &UIMainMenuOption::DropDownCom)
      .Field("RedLineTrans", &UIMainMenuOption::RedLineTrans)
      .Field("EachHeightOfRedLineSeg", &UIMainMenuOption::EachHeightOfRedLineSeg)
      .Field("CountsOfMainlandVersion", &UIMainMenuOption::CountsOfMainlandVersion)
      .Field("CountsOfStoreVersion", &UIMainMenuOption::CountsOfStoreVersion)
      .Field("MainlandScreenX", &UIMainMenuOption::MainlandScreenX)
      .Field("MainlandScreenY", &UIMainMenuOption::MainlandScreenY)
      .Field("MainlandAudioX", &UIMainMenuOption::MainlandAudioX)
      .Field("MainlandAudioY", &UIMainMenuOption::MainlandAudioY)
      .Field("MainlandRedlineX", &UIMainMenuOption::MainlandRedlineX)
      .Field("MainlandRedlineY", &UIMainMenuOption::MainlandRedlineY)
      .Field("RTLanguage", &UIMainMenuOption::RTLanguage)
      .Field("RTScreen", &UIMainMenuOption::RTScreen)
      .Field("RTAudio", &UIMainMenuOption::RTAudio)
      .Method("OnClickMouse", &UIMainMenuOption::OnClickMouse)
      .Method("OnClickGameController", &UIMainMenuOption::OnClickGameController)
      .Method("OnClickFullScreen", &UIMainMenuOption::OnClickFullScreen)
      .Method("OnClickWindow", &UIMainMenuOption::OnClickWindow)
      .Method("OnClickStereoAndSurround", &UIMainMenuOption::OnClickStereoAndSurround)
      .Method("OnClickChinese", &UIMainMenuOption::OnClickChinese)
      .Method("OnClickEnglish", &UIMainMenuOption::OnClickEnglish)
      .Method("SetSoundVolumnRate", &UIMainMenuOption::SetSoundVolumnRate)
      .Method("ApplyModify", &UIMainMenuOption::ApplyModify)
      .Method("Close", &UIMainMenuOption::Close);
}

// Kept out of the header because Input_Options is only declared there, and the unique_ptr must see
// the full type to delete it.
UIMainMenuOption::UIMainMenuOption() = default;
UIMainMenuOption::~UIMainMenuOption() = default;

void UIMainMenuOption::OnStart() {
  // The mainland edition has no language block: it is switched off, and the screen block, the
  // audio block and the red line move to positions set on the scene object.
  if (IsMainlandEdition()) {
    m_PlayableDirect = Get<engine::Director>();
    if (m_PlayableDirect) m_PlayableDirect->SetEnabled(false);
    if (RTLanguage) RTLanguage->SetActive(false);
    MoveTo(RTScreen, MainlandScreenX, MainlandScreenY);
    MoveTo(RTAudio, MainlandAudioX, MainlandAudioY);
    MoveTo(RedLineTrans, MainlandRedlineX, MainlandRedlineY);
  }
  m_fLastVolumnRate = m_fVolumnRate;
  if (TxtVersion)
    if (const auto* version = engine::FindAsset<VersionScriptObject>(VersionScriptObject::kPath))
      TxtVersion->SetText(version->GetVersionNumber());
  // 1 stands for English and 0 for anything else. OnEnable uses the same coding to notice that the
  // language has changed since the screen was last shown.
  Language = IsEnglishCurrent() ? 1 : 0;
  // The slider's row is worked by the slider itself, not clicked.
  if (AudioScroll && AudioScroll->object().Parent()) {
    engine::SceneObject& row = *AudioScroll->object().Parent();
    // The start scene loses the row's button, any other scene the row's image; never both.
    if (engine::Scenes().ActiveName() == kStartScene) {
      if (engine::Button* button = row.Get<engine::Button>()) button->SetEnabled(false);
    } else if (engine::Image* image = row.Get<engine::Image>()) {
      image->SetEnabled(false);
    }
    if (UIMainMenuAudioComponent* hover = row.Get<UIMainMenuAudioComponent>()) hover->SetEnabled(false);
    if (engine::EventTrigger* trigger = row.Get<engine::EventTrigger>()) engine::Destroy(trigger);
    if (auto* bar = AudioScroll->Get<engine::RangeControl>()) bar->transition = engine::Transition::None;
  }
}

// The order matters. _applyModify at the end treats the ticks as the player's wishes and passes
// them to the save, so they must first be set from the current settings; with stale ticks, merely
// opening the screen would change language or sound mode.
void UIMainMenuOption::OnEnable() {
  const int language = IsEnglishCurrent() ? 1 : 0;
  // Only a change to English since the last showing gets here. The label is expected on the first
  // child of the licence button, and each missing link in that chain just skips the step.
  if (language != Language && language == 1)
    if (const StartMenuSettingComponent* start = StartMenuSettingComponent::instance();
        start && start->BtnUserLicense && start->BtnUserLicense->ChildCount() > 0)
      if (LocalizationUIText* label = start->BtnUserLicense->Child(0)->Get<LocalizationUIText>())
        label->RegisterChangeCallback();
  Language = language;
  Tick(BtnFullScreen, engine::Screen::IsFullScreen());
  if (const KestrumInputManager* input_manager = KestrumInputManager::Instance()) {
    Tick(BtnGameController, input_manager->IsControllerControlMode());
    Tick(BtnMouse, input_manager->IsMouseControlMode());
  }
  // BtnLanguageCHN stands for the whole language choice: without it neither tick is set here, and
  // _applyModify leaves the language alone.
  if (BtnLanguageCHN) {
    Tick(BtnLanguageEN, language == 1);
    Tick(BtnLanguageCHN, language != 1);
  }
  const GameSaveManager* save = GameSaveManager::Instance();
  // Without a save record both sound rows keep the ticks they had.
  if (const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr) {
    Tick(BtnSurround, record->SoundDTS);
    Tick(BtnStereo, !record->SoundDTS);
  }
  // Loads the pending rate, which _applyModify then gives to the slider and takes as confirmed, so
  // it must run first.
  _ProcessVolumnRate();
  _applyModify();
  _setRedLineHeight(IsMainlandEdition() ? CountsOfMainlandVersion : CountsOfStoreVersion);
  // The handler is built once, on the first showing, and depends on the scene of that moment;
  // later showings only push it again.
  if (!input) {
    input = std::make_unique<Input_Options>();
    const bool start_scene = engine::Scenes().ActiveName() == kStartScene;
    if (start_scene) {
      input->english = object().Find("ButtonEG");
      input->chinese = object().Find("ButtonCH");
      input->back = object().Find("BtnBackToStartMenu");
    } else {
      input->on_back = {this, &UIMainMenuOption::Close};
    }
    input->audio = object().Find("ButtonAudio");
    input->audio_bar = object().Find("ScrollbarAudio");
    input->confirm = object().Find("ConfirmBtn");
  }
  InputModuleManager::Push(input.get());
}

void UIMainMenuOption::OnDisable() {
  // The confirmed rate goes to the slider before the next line overwrites it with the pending one.
  // With 0.8 confirmed and 0.3 pending, the slider gets 0.8; in the reverse order it would get
  // 0.3. After ApplyModify both are equal, so a confirmed change survives.
  if (AudioScroll) AudioScroll->ApplyVolumnValue(m_fLastVolumnRate);
  m_fLastVolumnRate = m_fVolumnRate;
  if (DropDownCom) DropDownCom->CancelResolution();
  if (input) InputModuleManager::Pop(input.get());
}

// The screen hides itself, so it must also take itself off the menu's back stack; otherwise the
// next step back would find a screen that is already closed.
void UIMainMenuOption::Close() {
  object().SetActive(false);
  if (MainMenuCom) MainMenuCom->RemoveFromBackStack(&object());
}

// The saved volume wins. Without a record the audio engine's parameter is scaled down, for example
// 80 / 100 = 0.8, and a parameter that cannot be read counts as 0.
void UIMainMenuOption::_ProcessVolumnRate() {
  const GameSaveManager* save = GameSaveManager::Instance();
  if (const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr) {
    m_fVolumnRate = record->SoundVolumn;
    return;
  }
  const UIRoot* root = UIRoot::GetInstance();
  const std::optional<float> volume =
      engine::Audio::Get().Parameter("Volume", root ? &const_cast<UIRoot*>(root)->object() : nullptr);
  m_fVolumnRate = volume.value_or(0) / kParameterPerRate;
}

// Makes the ticks and the pending volume take effect. It runs both on opening and on confirming,
// so it must do nothing that is meant for a confirmation alone; writing the volume to the save is
// left to ApplyModify.
void UIMainMenuOption::_applyModify() {
  m_bFullScreen = BtnFullScreen && BtnFullScreen->IsCheck();
  if (AudioScroll) AudioScroll->ApplyVolumnValue(m_fVolumnRate);
  m_fLastVolumnRate = m_fVolumnRate;
  if (GameVideoManager* videos = GameVideoManager::Instance(); videos && AudioScroll)
    videos->SetAudioSourceVolumn(AudioScroll->GetCurrentRate());
  GameSaveManager* save = GameSaveManager::Instance();
  if (BtnLanguageCHN) {
    // Only the Chinese tick is looked at: without it the language is English, whatever the English
    // row shows.
    const auto tag = BtnLanguageCHN->IsCheck()
                         ? LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_CHN
                         : LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_EN;
    if (LocalizationManager* words = LocalizationManager::Instance()) words->SetCurrentLanuage(tag);
    if (save) save->ChangeLanguage(tag);
  }
  // Comes after the language has been set, so that the texts are reset with the new language
  // already current.
  for (const engine::Ref<UITextLocalizationComponent>& text : LstTextLocal)
    if (text) text->AutoResetTagText();
  // A missing surround row counts as off. GlobalManager and the save get the same value, which
  // keeps the running game and the record in step.
  const bool surround = BtnSurround && BtnSurround->IsCheck();
  if (GlobalManager* global = GlobalManager::Instance()) global->SetSurrondOn(surround);
  if (save) save->ChangeAudioDts(surround);
}

// The confirm action: applies everything, saves, then leaves by way of the main menu.
void UIMainMenuOption::ApplyModify() {
  if (DropDownCom) DropDownCom->ApplyResolution();
  // The pending rate must be confirmed before BackToUpperLevel below, since closing the screen
  // runs OnDisable, which puts the confirmed rate back.
  m_fLastVolumnRate = m_fVolumnRate;
  _applyModify();
  GameSaveManager* save = GameSaveManager::Instance();
  if (AudioScroll && save && save->GetSaveData()) {
    save->GetSaveData()->SoundVolumn = AudioScroll->GetCurrentRate();
    // Saves only after the rate is in the record and _applyModify has passed on language and sound
    // mode, so that one write covers all three.
    save->ExecuteSaveData();
  }
  if (const StartMenuSettingComponent* start = StartMenuSettingComponent::instance()) start->WriteLicenseUnderline();
  if (MainMenuCom) {
    MainMenuCom->BackToUpperLevel();
    MainMenuCom->OnClickResume();
  }
}

void UIMainMenuOption::_setRedLineHeight(unsigned segments) {
  if (!RedLineTrans) return;
  engine::Vec3 scale = RedLineTrans->LocalScale();
  // The line grows with the number of rows and stops at full height: at 0.2 a segment, 3 rows give
  // 0.6, while 6 would give 1.2 and are cut to 1.
  scale.y = std::min(EachHeightOfRedLineSeg * static_cast<float>(segments), 1.0f);
  RedLineTrans->SetLocalScale(scale);
}

// Mouse and controller exclude each other, so each handler sets one tick and clears the other. The
// next OnEnable sets both again from the mode KestrumInputManager reports.
void UIMainMenuOption::OnClickMouse() {
  Tick(BtnMouse, true);
  Tick(BtnGameController, false);
}

void UIMainMenuOption::OnClickGameController() {
  Tick(BtnGameController, true);
  Tick(BtnMouse, false);
}

// Works as a switch, unlike OnClickWindow, which clears the full-screen tick however often it is
// clicked.
void UIMainMenuOption::OnClickFullScreen() {
  if (BtnFullScreen) BtnFullScreen->ShowCheck(!BtnFullScreen->IsCheck());
}

void UIMainMenuOption::OnClickWindow() {
  Tick(BtnFullScreen, false);
  Tick(BtnResolution, true);
}

void UIMainMenuOption::OnClickStereoAndSurround() {
  // Read before either tick moves, because both new states come from it: stereo on becomes stereo
  // off and surround on, and the reverse. One handler can therefore serve both rows.
  const bool stereo = BtnStereo && BtnStereo->IsCheck();
  Tick(BtnStereo, !stereo);
  Tick(BtnSurround, stereo);
}

// Only moves the ticks; the texts change when ApplyModify confirms, and leaving without that lets
// the next OnEnable restore the ticks.
void UIMainMenuOption::OnClickChinese() {
  Tick(BtnLanguageCHN, true);
  Tick(BtnLanguageEN, false);
}

void UIMainMenuOption::OnClickEnglish() {
  Tick(BtnLanguageEN, true);
  Tick(BtnLanguageCHN, false);
}

}  // namespace game
