/*
 * Builds credits from the data of a chapter set, scrolls them to their end and fades to the start
 * menu. The view loads the asset for the current set and language and hands its lists to the
 * groups, which make one entry per name or key. The next frame measures the result and starts the
 * scroll, so every rebuild also restarts it. Music and the skip key follow the view's start,
 * enable and disable calls, while a separate panel component handles closing and input.
 */
#include "game/frontend/credits/ui_credit_view_component.h"

#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/ui/frame.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/page_handlers.h"
#include "game/save/game_save_manager.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/widgets/ui_press_any_key_component.h"

namespace game {

namespace {
// Both the threshold and the new width: a title at least this wide is left alone, and so is its
// name.
constexpr float kTitleWidth = 300;
constexpr float kNameWidth = 500;

// Without a localization manager the language counts as 0, for which LoadCredits uses the asset
// name without a suffix.
int LanguageNow() {
  const LocalizationManager* words = LocalizationManager::Instance();
  return words ? words->currentLanguageID : 0;
}

const KestrumDLCData* CurrentDlc() {
  GlobalManager* global = GlobalManager::Instance();
  return global ? global->DLCInfoIns.GetDlcData(CurrentDlcIdOrMain()) : nullptr;
}

// Axis 1 is the vertical one. A missing object counts as height 0.
float PreferredHeightOf(const engine::Ref<engine::SceneObject>& object) {
  return object ? engine::PreferredSize(*object, 1) : 0;
}

/// Gives a layout object the height its layout asks for; null when it has no frame.
const engine::Frame* FitToPreferredHeight(const engine::Ref<engine::SceneObject>& layout) {
  engine::Frame* frame = layout ? layout->Get<engine::Frame>() : nullptr;
  if (frame) frame->SetHeight(PreferredHeightOf(layout));
  return frame;
}
}  // namespace

void CreditsPersonInfo::Describe(engine::Type<CreditsPersonInfo>& type) {
  type.Field("PersonTitleTag", &CreditsPersonInfo::PersonTitleTag)
      .Field("InputPersonTitle", &CreditsPersonInfo::InputPersonTitle)
      .Field("LstPersonName", &CreditsPersonInfo::LstPersonName);
}

void UICreditScriptObject::Describe(engine::Type<UICreditScriptObject>& type) {
  type.Field("ShowCredits", &UICreditScriptObject::ShowCredits)
      .Field("ShowCast", &UICreditScriptObject::ShowCast)
      .Field("ShowThanks", &UICreditScriptObject::ShowThanks)
      .Field("ShowSpecial", &UICreditScriptObject::ShowSpecial)
      .Field("LstCreditsData", &UICreditScriptObject::LstCreditsData)
      .Field("LstCastData", &UICreditScriptObject::LstCastData)
      .Field("LstThanksData", &UICreditScriptObject::LstThanksData)
      .Field("LstSpecialData", &UICreditScriptObject::LstSpecialData);
}

void UICreditElementComponent::Describe(engine::Type<UICreditElementComponent>& type) {
  type.Field("NameOfPerson", &UICreditElementComponent::NameOfPerson)
      .Field("TitleTagOfPerson", &UICreditElementComponent::TitleTagOfPerson)
      .Field("InputPersonTitle", &UICreditElementComponent::InputPersonTitle)
      .Field("TxtName", &UICreditElementComponent::TxtName)
      .Field("TxtTitle", &UICreditElementComponent::TxtTitle);
}

// The fields must be filled before this runs, which SetCreditGroupData does right after creating
// the entry. A title tag wins over the typed title; with both empty the title is blank.
void UICreditElementComponent::OnStart() {
  if (TxtName) TxtName->SetText(NameOfPerson);
  if (TxtTitle) TxtTitle->SetText(TitleTagOfPerson.empty() ? InputPersonTitle : LocalizedOrKey(TitleTagOfPerson));
}

void UICreditGroupComponent::Describe(engine::Type<UICreditGroupComponent>& type) {
  type.Field("ElementTemplate", &UICreditGroupComponent::ElementTemplate)
      .Field("LayoutTrans", &UICreditGroupComponent::LayoutTrans);
}

void UICreditGroupComponent::OnStart() {
  const float height = engine::Screen::Size().y;
  m_childLayout = LayoutTrans ? LayoutTrans->Get<engine::StackLayout>() : nullptr;
  // The spacing is scaled in place, so this must run once per layout. On a screen 2160 high a
  // spacing of 20 becomes 10, on one 540 high it becomes 40. A height of 0 is skipped, as it would
  // divide by zero.
  if (m_childLayout && height > 0) m_childLayout->spacing *= 1080 / height;
}

void UICreditGroupComponent::SetCreditGroupData(const std::vector<CreditsPersonInfo>& data) {
  // The old entries go at once, so they do not share the layout with the new ones after a change
  // of language or chapter set.
  for (const engine::Ref<engine::SceneObject>& entry : SoundNameList)
    if (entry) engine::DestroyNow(entry.Get());
  SoundNameList.clear();
  m_creditsData = data;
  // Without a template the group stays empty, but the old entries are already gone and the new
  // records are kept.
  if (!ElementTemplate) return;
  for (const CreditsPersonInfo& record : data) {
    bool first = true;
    for (const std::string& name : record.LstPersonName) {
      engine::SceneObject* entry = engine::Instantiate(ElementTemplate.Get(), LayoutTrans.Get());
      // A failed copy leaves `first` as it is, so the title tag passes to the next entry that is
      // created.
      if (!entry) continue;
      entry->SetActive(true);
      // Listed before the component check, so that the next rebuild also removes an entry without
      // the element component.
      SoundNameList.emplace_back(entry);
      if (UICreditElementComponent* element = entry->Get<UICreditElementComponent>()) {
        element->NameOfPerson = name;
        element->InputPersonTitle = record.InputPersonTitle;
        // Only the first name of a record carries the tag. With tag T, no typed title and the
        // names A and B, A shows the text of T and B shows a blank title; a typed title would
        // appear beside B.
        element->TitleTagOfPerson = first ? record.PersonTitleTag : std::string();
      }
      entry->name = fmt::format("PersonInfo[{}]", name);
      SetPersonInfoWidth(*entry);
      first = false;
    }
  }
  // Runs after the loop because the font size is applied to the whole list of entries.
  if (Android_Layout::IsPhoneScreen()) Android_Layout::Instance()->CreditsGroupFontSize(SoundNameList);
}

// Works on one entry and changes nothing unless both frames exist, so title and name are never
// adjusted apart. A second call has no effect, because the title then already has the full width.
void UICreditGroupComponent::SetPersonInfoWidth(engine::SceneObject& entry) {
  engine::Frame* title = entry.Find<engine::Frame>("TitleOfPerson");
  engine::Frame* name = entry.Find<engine::Frame>("NameOfPerson");
  if (!title || !name || title->Width() >= kTitleWidth) return;
  const float old_title = title->Width();
  title->SetWidth(kTitleWidth);
  // Moves the title left by half of what it gained: from 200 to 300 wide it shifts by -50. With a
  // centred pivot the right edge, next to the name, stays where it was.
  title->SetAnchoredPosition(title->AnchoredPosition() + engine::Vec2{(kTitleWidth - old_title) * -0.5f, 0});
  // The old width is read before it is overwritten, as the shift below needs it. That shift comes
  // to half of the widening to 500: an old width of 300 gives 50 + 50 = 100, which is (500 - 300)
  // / 2. The numbers 400 and 50 therefore have to change together with kNameWidth.
  const float old_name = name->Width();
  name->SetWidth(kNameWidth);
  // The shift counts from 400, not from the new width.
  name->SetAnchoredPosition(name->AnchoredPosition() + engine::Vec2{(400 - old_name) * 0.5f + 50, 0});
}

void UICreditSpecialElementComponent::Describe(engine::Type<UICreditSpecialElementComponent>& type) {
  type.Field("SpecialTxtTag", &UICreditSpecialElementComponent::SpecialTxtTag)
      .Field("TxtName", &UICreditSpecialElementComponent::TxtName);
}

// Writes the text directly instead of waiting for OnStart, so a later call with another key takes
// effect too.
void UICreditSpecialElementComponent::SetSpecialTagInfo(const std::string& key) {
  SpecialTxtTag = key;
  engine::LogInfo("[CreditShowIssue]set specialTxtTag{}", key);
  // An empty key is a legal entry: it clears the text, skips the lookup and keeps the line in the
  // group.
  if (key.empty()) {
    if (TxtName) TxtName->SetText("");
    return engine::LogInfo("[CreditShowIssue]no text");
  }
  const std::string text = LocalizedOrKey(key);
  if (TxtName) TxtName->SetText(text);
  engine::LogInfo("[CreditShowIssue]has text [{}]", text);
}

void UICreditSpcialGroupComponent::Describe(engine::Type<UICreditSpcialGroupComponent>& type) {
  type.Field("ElementTemplate", &UICreditSpcialGroupComponent::ElementTemplate)
      .Field("LayoutTrans", &UICreditSpcialGroupComponent::LayoutTrans);
}

void UICreditSpcialGroupComponent::SetCreditGroupData(const std::vector<std::string>& keys) {
  // This group keeps no list of its lines, so it finds the old ones by their component, hidden
  // ones included. A template that carries the component must not stand below LayoutTrans, or it
  // would be destroyed with them.
  if (LayoutTrans)
    for (UICreditSpecialElementComponent* line :
         LayoutTrans->GetAllBelow<UICreditSpecialElementComponent>(engine::Inactive::Include))
      engine::DestroyNow(&line->object());
  m_specialData = keys;
  if (!ElementTemplate) return;
  for (const std::string& key : keys) {
    engine::SceneObject* line = engine::Instantiate(ElementTemplate.Get(), LayoutTrans.Get());
    if (!line) continue;
    line->SetActive(true);
    if (UICreditSpecialElementComponent* element = line->Get<UICreditSpecialElementComponent>())
      element->SetSpecialTagInfo(key);
  }
}

// ShowSkip may come before this, since the view calls it from OnEnable. The last wish is kept in
// m_bLastShow and applied here once the text is known.
void UICreditSkip::OnStart() {
  m_txtShow = Get<engine::Text>();
  if (m_txtShow) m_txtShow->SetEnabled(m_bLastShow);
}

void UICreditSkip::ShowSkip(bool show) {
  m_bLastShow = show;
  if (m_txtShow) m_txtShow->SetEnabled(show);
}

void UICreditViewComponent::Describe(engine::Type<UICreditViewComponent>& type) {
  type.Field("CreditGroup", &UICreditViewComponent::CreditGroup)
      .Field("CastGroup", &UICreditViewComponent::CastGroup)
      .Field("ThanksGroup", &UICreditViewComponent::ThanksGroup)
      .Field("SpecialGroup", &UICreditViewComponent::SpecialGroup)
      .Field("SpanOfTitle", &UICreditViewComponent::SpanOfTitle)
      .Field("RestartYPosition", &UICreditViewComponent::RestartYPosition)
      .Field("MaxDistanceDelta", &UICreditViewComponent::MaxDistanceDelta)
      .Field("AutoPlay", &UICreditViewComponent::AutoPlay)
      .Field("DebugCreditScene", &UICreditViewComponent::DebugCreditScene)
      .Field("Music_Control_Credit_Group", &UICreditViewComponent::Music_Control_Credit_Group)
      .Field("Music_Control_Credit_StartState", &UICreditViewComponent::Music_Control_Credit_StartState)
      .Field("Music_Control_Credit_EndState", &UICreditViewComponent::Music_Control_Credit_EndState)
      .Field("UIEventCreditStart", &UICreditViewComponent::UIEventCreditStart)
      .Field("AddHeight", &UICreditViewComponent::AddHeight)
      .Field("DstPosDiff", &UICreditViewComponent::DstPosDiff)
      .Field("CreditSkip", &UICreditViewComponent::CreditSkip)
      .Field("MainWindowOB", &UICreditViewComponent::MainWindowOB)
      .Field("DoubleCheckOb", &UICreditViewComponent::DoubleCheckOb)
      .Field("IsMenuDlc", &UICreditViewComponent::IsMenuDlc)
      .Field("m_bPlaying", &UICreditViewComponent::m_bPlaying)
      .Method("RestartToPlay", &UICreditViewComponent::RestartToPlay)
      .Method("BackToMainMenu", &UICreditViewComponent::BackToMainMenu);
}

// The halving is done in integers, so a screen height of 1081 adds 540, as 1080 does. A view 3000
// high on a screen 1080 high with a difference of 100 ends at 3000 + 540 + 100 = 3640.
float UICreditViewComponent::ScrollEnd(float view_height, int screen_height, float dst_pos_diff) {
  return view_height + static_cast<float>(screen_height / 2) + dst_pos_diff;
}

void UICreditViewComponent::OnWake() { m_lastLanguageTag = LanguageNow(); }

// Returns null without a catalogue entry or a global manager; _changeLanguage then builds from
// empty data. For the data name "Credits", language 1 asks for "Credits_EN" and any other language
// for "Credits".
const UICreditScriptObject* UICreditViewComponent::LoadCredits() const {
  const KestrumDLCData* dlc = CurrentDlc();
  GlobalManager* global = GlobalManager::Instance();
  if (!dlc || !global) return nullptr;
  const std::string name = dlc->DLCCreditDataName + (LanguageNow() == 1 ? "_EN" : "");
  return global->LoadResourceFromMgr<UICreditScriptObject>(dlc->GetTotalCreditPath(), name, ".asset",
                                                           dlc->DLCEditorPath, "");
}

void UICreditViewComponent::_changeLanguage() {
  // Means that the view has been built at least once and is not reset. OnStart does the first
  // build, and OnEnable rebuilds only after that.
  m_bLanguageChanged = true;
  m_creditScriptObject = const_cast<UICreditScriptObject*>(LoadCredits());
  m_lastLanguageTag = LanguageNow();
  // Without credits for the chapter set the groups scroll by empty, and the view still ends.
  static const UICreditScriptObject kNoCredits;
  const UICreditScriptObject& credits = m_creditScriptObject ? *m_creditScriptObject : kNoCredits;
  const auto build = [](const engine::Ref<UICreditGroupComponent>& group, const std::vector<CreditsPersonInfo>& data,
                        bool shown) {
    if (!group) return;
    // A hidden group is filled as well, so its entries always match the loaded data.
    group->SetCreditGroupData(data);
    engine::SetActive(group.Get(), shown);
  };
  build(CreditGroup, credits.LstCreditsData, credits.ShowCredits);
  build(CastGroup, credits.LstCastData, credits.ShowCast);
  build(ThanksGroup, credits.LstThanksData, credits.ShowThanks);
  if (SpecialGroup) {
    SpecialGroup->SetCreditGroupData(credits.LstSpecialData);
    engine::SetActive(SpecialGroup.Get(), credits.ShowSpecial);
  }
  if (engine::Frame* frame = Get<engine::Frame>()) frame->SetSize(engine::Screen::Size());
  // Asks the next OnFrame to measure the new content and restart the scroll.
  m_bFirstUpdate = false;
}

// The order matters. The first rebuild lets the new entries count, then the group frames and their
// inner layouts get their heights, and the second rebuild lets the view's own preferred height
// include them.
void UICreditViewComponent::_calculateHeight() {
  engine::RebuildLayout(object());
  for (const engine::Ref<UICreditGroupComponent>& group : {CreditGroup, CastGroup, ThanksGroup}) {
    // Hidden groups are passed over here. For a shown group whose entries need 900, a SpanOfTitle
    // of 120 gives a frame of 1020.
    if (!group || !group->object().IsActive()) continue;
    if (engine::Frame* frame = group->Get<engine::Frame>())
      frame->SetHeight(PreferredHeightOf(group->LayoutTrans) + SpanOfTitle);
  }
  if (SpecialGroup) {
    const float height = PreferredHeightOf(SpecialGroup->LayoutTrans);
    engine::LogInfo("[CreditShowIssue]m_veSpecial.preferredHeight{}", height);
    if (engine::Frame* frame = SpecialGroup->Get<engine::Frame>()) frame->SetHeight(height);
  }
  for (const engine::Ref<UICreditGroupComponent>& group : {CreditGroup, CastGroup, ThanksGroup})
    if (group) FitToPreferredHeight(group->LayoutTrans);
  if (SpecialGroup)
    if (const engine::Frame* lines = FitToPreferredHeight(SpecialGroup->LayoutTrans))
      engine::LogInfo("[CreditShowIssue]rec4.sizeDelta ({}, {})", lines->Size().x, lines->Size().y);
  engine::RebuildLayout(object());
  const float height = engine::PreferredSize(object(), 1);
  engine::Frame* frame = Get<engine::Frame>();
  // AddHeight enlarges the frame only. The scroll end below uses the plain height, so a larger
  // AddHeight does not lengthen the scroll.
  if (frame) frame->SetHeight(height + AddHeight);
  const engine::Vec3 at = object().LocalPosition();
  m_vecDstPosition = {at.x, ScrollEnd(height, static_cast<int>(engine::Screen::Size().y), DstPosDiff), at.z};
}

// Clearing m_bEnded lets EndCredits act again after a replay. With AutoPlay off the position is
// reset but m_bPlaying keeps its value.
void UICreditViewComponent::RestartToPlay() {
  const engine::Vec3 at = object().LocalPosition();
  object().SetLocalPosition({at.x, RestartYPosition, at.z});
  m_bEnded = false;
  if (AutoPlay) m_bPlaying = true;
}

void UICreditViewComponent::OnStart() {
  if (!m_bLanguageChanged) _changeLanguage();
  // A view in the menu or in this scene is built like the others but starts no music of its own.
  if (IsMenuDlc || engine::Scenes().ActiveName() == "BeforeGameSetting") return;
  engine::Audio& audio = engine::Audio::Get();
  if (CurrentDlcIdOrMain() != 0) {
    const KestrumDLCData* dlc = CurrentDlc();
    // An id of 0 stands for no music, and then the switch is left alone too.
    if (dlc && dlc->DLCCreditMusic.id != 0) {
      audio.PostEvent(dlc->DLCCreditMusic, &object());
      audio.SetSwitch(dlc->DLCCreditMusicGroup, dlc->DLCCreditMusicStart, &object());
    }
  } else {
    if (UIEventCreditStart.id != 0) audio.PostEvent(UIEventCreditStart, &object());
    audio.SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_StartState, &object());
  }
}

void UICreditViewComponent::OnEnable() {
  // Before the first build this does nothing and leaves the work to OnStart. Afterwards a change
  // of either the language or the chapter set is enough for a rebuild.
  if (m_bLanguageChanged && (LanguageNow() != m_lastLanguageTag || CurrentDlcIdOrMain() != m_nLastDlcID)) {
    _changeLanguage();
    m_nLastDlcID = CurrentDlcIdOrMain();
  }
  GameSaveManager* save = GameSaveManager::Instance();
  if (CreditSkip) {
    // Reuses the component on later showings instead of adding another.
    m_pressAnyKey = &object().GetOrAdd<UIPressAnyKeyComponent>();
    KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
    // Without a save record skipping is not offered. Otherwise either of the two marks is enough.
    const bool skip = record && (record->GetCurrentDlcEstimationFinished() || record->GetCurrentDlcMovieSkip());
    // One skip action however often the view shows.
    if (skip && !std::exchange(m_bSkipArmed, true))
      m_pressAnyKey->StartToWait({this, &UICreditViewComponent::EndCredits});
    CreditSkip->ShowSkip(skip);
  }
  // Called after the skip right was read, so what it changes in the record cannot affect the hint
  // of this showing. It runs even when there is no CreditSkip.
  if (save) save->SetGameFinished();
}

void UICreditViewComponent::OnDisable() {
  engine::Audio& audio = engine::Audio::Get();
  if (GameSaveManager::Instance()) {
    if (CurrentDlcIdOrMain() != 0) {
      if (const KestrumDLCData* dlc = CurrentDlc(); dlc && dlc->DLCCreditMusic.id != 0) {
        // Music with switches is led to its end state; other music gets its own stop event.
        if (dlc->SwitchMusic)
          audio.SetSwitch(dlc->DLCCreditMusicGroup, dlc->DLCCreditMusicEnd, &object());
        else
          audio.PostEvent(dlc->DLCCreditMusicNoneSwitchStop, &object());
      }
    } else {
      if (UIEventCreditStart.id != 0) audio.PostEvent(UIEventCreditStart, &object());
      audio.SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_EndState, &object());
    }
  }
  // Posted on every path, even without a save manager or music of the chapter set.
  audio.PostEvent(engine::SoundId("Stop_Mus_Credits"), &object());
}

void UICreditViewComponent::OnFrame() {
  // False means that a measurement is due. Measuring comes before RestartToPlay, so the scroll
  // never runs towards the end position of the previous content.
  if (!m_bFirstUpdate) {
    m_bFirstUpdate = true;
    _calculateHeight();
    RestartToPlay();
  }
  if (!m_bPlaying) return;
  // While WaitKey returns true the scroll stands still. It is asked only once the skip action has
  // been armed.
  if (m_bSkipArmed && m_pressAnyKey && m_pressAnyKey->WaitKey(MainWindowOB.Get(), DoubleCheckOb.Get())) return;
  engine::Vec3 at = object().LocalPosition();
  const float step = MaxDistanceDelta * engine::DeltaTime();
  // The step depends on the frame time: at 100 units per second a frame of 0.02 seconds moves the
  // view by 2. The minimum stops a long frame from overshooting, so 3639 + 2 with an end of 3640
  // lands on 3640.
  at.y = std::min(at.y + step, m_vecDstPosition.y);
  object().SetLocalPosition(at);
  // The debug flag ends the credits after a single step and is cleared, so a restart scrolls
  // normally.
  if (at.y >= m_vecDstPosition.y || DebugCreditScene) {
    DebugCreditScene = false;
    EndCredits();
  }
}

// Reached from the end of the scroll and from the skip key. The scroll stops on every call, but
// the fade starts only once until RestartToPlay clears m_bEnded.
void UICreditViewComponent::EndCredits() {
  m_bPlaying = false;
  if (std::exchange(m_bEnded, true)) return;
  GlobalManager* global = GlobalManager::Instance();
  // Set before the fade, so the flag already holds when the start menu's scene comes up.
  if (global) global->NotPlayLogoVideo = true;
  if (global) Initiate::Fade(global->StartMenuSceneName);
}

void UICreditComponent::Describe(engine::Type<UICreditComponent>& type) {
  type.Field("ObjCloseButton", &UICreditComponent::ObjCloseButton)
      .Field("CreditViewCom", &UICreditComponent::CreditViewCom)
      .Method("RestartToPlay", &UICreditComponent::RestartToPlay)
      .Method("BackToMainMenu", &UICreditComponent::BackToMainMenu);
}

// Constructor and destructor are defined here because the header only declares Input_CreditUI, and
// the unique_ptr needs the complete type to destroy it.
UICreditComponent::UICreditComponent() = default;
UICreditComponent::~UICreditComponent() = default;

void UICreditComponent::OnStart() {
  const GlobalManager* global = GlobalManager::Instance();
  // The button is only ever hidden here; in other cases it keeps the state it has in the scene.
  if (ObjCloseButton && global && global->NeedPlayEndingVideo) ObjCloseButton->SetActive(false);
  if (Android_Layout::IsPhoneScreen()) Android_Layout::Instance()->CreditsCloseBtn(&object());
}

void UICreditComponent::OnEnable() {
  // The handler is created on the first showing and reused afterwards. Without a "Panel" child its
  // scroll view is not set here.
  if (!input) {
    input = std::make_unique<Input_CreditUI>();
    input->on_close = {this, &UICreditComponent::BackToMainMenu};
    if (engine::SceneObject* panel = object().Find("Panel")) input->scroll = panel->GetBelow<engine::ScrollView>();
  }
  // The manager is given a plain pointer while this component keeps ownership, so each push needs
  // the pop in OnDisable before the handler is destroyed.
  InputModuleManager::Push(input.get());
}

void UICreditComponent::OnDisable() {
  if (input) InputModuleManager::Pop(input.get());
}

void UICreditComponent::BackToMainMenu() {
  object().SetActive(false);
  if (UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>()) menu->RemoveFromBackStack(&object());
}

void UICreditComponent::RestartToPlay() {
  if (CreditViewCom) CreditViewCom->RestartToPlay();
}

// Waking is the only trigger, so the event is raised as soon as an object with this component
// wakes. Without an event manager nothing happens.
void UICreditAchievement::OnWake() {
  if (EventManager* events = EventManager::Instance()) events->DispatchEvent(GameEvent("EVENT_ID_DLC_LEVEL2ND"));
}

}  // namespace game
