/*
 * Sets up a level's screen and keeps its clock running. OnWake publishes the root and finds the
 * panels by name; this comes first because the input handler, built on the first OnEnable, takes
 * its buttons from the play panel. OnEnable pushes that handler and listens for language changes,
 * and OnDisable undoes both. OnStart then finds the answer panel and prepares the camera and
 * tutorial hints. After that, OnFrame refreshes the story time and carries out seeks that had to
 * wait.
 */
#include "game/screens/ui_root.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/generic_helper.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/input_game.h"
#include "game/input/pointer/mobile_joy_controller.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/naming/names/name_panel_controller.h"
#include "game/scenes/effects/eyes_open_controller.h"
#include "game/screens/layout/android_content.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/panels/ending_panel_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/world/avatar/player_move.h"

namespace game {

namespace {

bool ActiveSceneContains(std::string_view part) {
  return engine::Scenes().ActiveName().find(part) != std::string::npos;
}

// Any name without "LevelEnding" is an ordinary level. The first ending needs the exact name, so
// "LevelEnding1" is the first and "LevelEnding2" or "LevelEnding10" a later one.
int EndSceneOf(const std::string& scene) {
  if (scene.find("LevelEnding") == std::string::npos) return Input_Game::kOrdinaryLevel;
  return scene == "LevelEnding1" ? Input_Game::kFirstEnding : Input_Game::kLaterEnding;
}

}  // namespace

UIRoot* UIRoot::GetInstance() { return engine::Published<UIRoot>(); }

void UIRoot::OnWake() {
  engine::Published<UIRoot>() = this;
  FindPanels();
  if (!ActiveSceneContains("Level01Harbour")) {
    // The first chapter's tutorial hands the controls out one by one.
    if (GlobalManager* global = GlobalManager::Instance()) global->SetKeyEnable(EnableKeyBroud::All, true);
  }
  OnTimeUpdate();
  // Set silently, so that putting the bar at zero is not taken for a drag by the player, which
  // could cause a seek.
  if (TimeProgress) TimeProgress->SetValueSilently(0);
  ShowToolTips(false);
  FindCamera();
  if (PlayPanel) playPanelController = PlayPanel->Get<PlayPanelController>();
}

// Matches direct children by exact name, and the first child of a name wins. A name that is not
// found leaves its field as the content set it. AnswerPanel is not in the table because its name
// depends on the kind of game; OnStart looks it up.
void UIRoot::FindPanels() {
  const std::pair<const char*, engine::Ref<engine::SceneObject>*> panels[] = {
      {"PlayPanel", &PlayPanel},
      {"EditorPanel", &EditorPanel},
      {"ConfirmPanel", &ConfirmPanel},
      {"ResultPanel", &ResultPanel},
      {"EndingPanel", &EndingPanel},
      {"RightModePanel", &ModePanel},
      {"QuestionPanel", &QuestionPanel},
      {"QuestionMask", &QuestionMask},
      {"GuideView", &GuideRoot},
      {"LeftMask", &LeftMask},
      {"RightMask", &RightMask},
      {"GuidePanel", &GuidePanel},
      {"NamePadPanel", &NamePadPanel},
      {"AnswerChooseNamePanel", &AnswerChooseNamePanel},
      {"TopBar", &TopBar},
      {"MainMenu", &Mainmenu},
      {"NoticeFlag", &NoticeFlag},
  };
  for (const auto& [name, field] : panels) {
    for (engine::SceneObject* child : object().Children()) {
      if (child->name == name) {
        *field = child;
        break;
      }
    }
  }
  if (EndingPanel) epc = EndingPanel->Get<EndingPanelController>();
  if (GuideRoot) {
    // Cleared first so that another call would not list the guides twice.
    GuideList.clear();
    // Loops over a copy of the child list, so switching guides off cannot disturb the loop.
    for (engine::SceneObject* guide : std::vector(GuideRoot->Children())) {
      GuideList.emplace_back(guide);
      guide->SetActive(false);
    }
  }
}

// Each reference is searched for only while it is empty, so SetCamera can call this again to pick
// up a camera that was not there in OnWake.
void UIRoot::FindCamera() {
  if (!cv) cv = object().GetAbove<engine::Canvas>();
  if (!cameraGo) cameraGo = engine::FindObject("UICamera");
  if (!uicamera && cameraGo) uicamera = cameraGo->Get<engine::Camera>();
}

void UIRoot::OnEnable() {
  // The handler is built once and reused each time the screen is shown, so OnDisable pops the same
  // object that was pushed here.
  if (!input) input = MakeInputHandler();
  InputModuleManager::Push(input);
  if (LocalizationManager* words = LocalizationManager::Instance()) {
    // OnDisable has to pass the same object and method to take this callback off again.
    words->RegisteCallBack({this, &UIRoot::OnLanguageChanged});
    // The language may have changed while the screen was hidden.
    OnLanguageChanged();
  }
}

void UIRoot::OnDisable() {
  InputModuleManager::Pop(input);
  if (LocalizationManager* words = LocalizationManager::Instance())
    words->UnregisteCallBack({this, &UIRoot::OnLanguageChanged});
}

// Collects the controls that keys and pads act on. It runs only while there is no handler, so an
// object that appears after the first OnEnable is not picked up. Controls that are not found keep
// the handler's own defaults.
std::shared_ptr<Input_Game> UIRoot::MakeInputHandler() {
  auto handler = std::make_shared<Input_Game>();
  if (const PlayPanelController* panel = Transport()) {
    handler->play_btn = panel->PlayBtnGO;
    handler->pause_btn = panel->PauseBtnGo;
    handler->resume_btn = panel->ResumeBtnGo;
    handler->restart_btn = panel->RestartBtnGo;
    handler->fast_forward_btn = panel->FastForwardBtnGo;
    handler->fast_backward_btn = panel->FastBackwardBtnGo;
    handler->bullet_toggle_btn = panel->BulletToggleGo;
  }
  if (PlayPanel) handler->bullet_setting_panel = GenericHelper::FindChildByName(PlayPanel, "BulletSettingPanel", true);
  handler->answer_panel = AnswerPanel;
  if (PlayerMove* walker = engine::FindComponent<PlayerMove>()) {
    handler->player_move = walker;
    // Takes the first "scanbar" below the avatar and hides it; the handler keeps the reference to
    // it.
    for (engine::SceneObject* below : walker->object().Subtree()) {
      if (below->name != "scanbar") continue;
      handler->scanbar = below;
      below->SetActive(false);
      break;
    }
  }
  if (engine::SceneObject* volume = GenericHelper::FindChildByName(&object(), "VolumeProgress", true)) {
    handler->volume_progress = volume->Get<engine::Slider>();
  }
  if (UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>()) {
    handler->on_option = engine::Callback<>(menu, &UIMainMenuComponent::OnEscButton);
  }
  if (QuestionPanelController* questions = engine::FindComponent<QuestionPanelController>()) {
    for (engine::SceneObject* below : questions->object().Subtree()) {
      if (below->name == "SubmitBtn") {
        handler->answer_btn = below;
        break;
      }
    }
  }
  handler->name_panel_controller = engine::FindComponent<NamePanelController>();
  handler->endscene = EndSceneOf(engine::Scenes().ActiveName());
  return handler;
}

void UIRoot::OnStart() {
  const char* answer_panel = GlobalManager::IsDlcGame() ? "SpecialAnswerPanel" : "AnswerPanel";
  // Only a direct child of the root is accepted; otherwise AnswerPanel keeps what the content set.
  if (engine::SceneObject* found = object().Find(answer_panel); found && found->Parent() == &object()) {
    AnswerPanel = found;
  }
  Mobile_JoyController::Initial(&object());
  // GetOrAdd avoids a second copy of the component on a camera that already has one.
  if (engine::Camera* main = engine::Camera::Main()) main->object().GetOrAdd<BeforScreenContent>();
  if (engine::SceneObject* room = engine::FindObject("Room")) engine::SetActive(room->Find("Colliders"), false);
  Android_Layout::Instance()->SetCanvasExCamera(cv);
  TintTutorialTips();
}

// Makes the hints' own images half transparent. In English, the labels of hints named
// "TipsFollowUp" also get font size 20. Without a "Tutorial" object directly below the root, it
// logs an error and changes nothing.
void UIRoot::TintTutorialTips() {
  engine::SceneObject* tutorial = object().Find("Tutorial");
  if (!tutorial || tutorial->Parent() != &object()) {
    engine::LogError("select help tip failed");
    return;
  }
  const LocalizationManager* localization = LocalizationManager::Instance();
  // A missing localization manager counts as not English, so the font sizes stay as they are.
  const bool english = localization && localization->GetTag() ==
                                           LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_EN;
  for (engine::SceneObject* tip : tutorial->Children()) {
    if (english && tip->name.find("TipsFollowUp") != std::string::npos) {
      // Hints can be hidden at this point, so inactive labels are included in the search.
      if (auto* label = tip->GetBelow<engine::Text>(engine::Inactive::Include)) label->SetFontSize(20);
    }
    if (auto* image = tip->Get<engine::Image>()) image->color.a = 0.5f;
  }
}

// The clock is refreshed only while the story plays or is paused. The waiting seek is checked on
// every frame whatever the state, even without a level manager.
void UIRoot::OnFrame() {
  if (const GameMgr* level = GameMgr::GetInstance()) {
    const GameMgr::GameState state = level->CurrentGameState();
    if (state == GameMgr::GameState_Play || state == GameMgr::GameState_Pause) {
      OnTimeUpdate();
      OnCompleteTimeUpdate();
    }
  }
  FollowTimelineLargeChanged();
}

void UIRoot::CheckContent() {
  if (!PlayPanel) engine::LogWarning("[UIRoot] {} has no PlayPanel", object().Path());
}

// The canvas is left as it is unless the canvas, the camera's object and its camera component have
// all been found.
void UIRoot::SetCamera() {
  FindCamera();
  if (cv && cameraGo && uicamera) cv->SetWorldCamera(uicamera);
}

engine::Camera* UIRoot::GetCamera() const { return cv ? cv->WorldCamera() : nullptr; }

void UIRoot::InitPanels() {
  InitAnswerPanel();
  // The total time is set only when the level has a story timeline to measure.
  if (const GameMgr* level = GameMgr::GetInstance(); level && level->StoryTimeline) SetTotalTime(TotalTime);
}

void UIRoot::SetUIVisible(bool visible) { object().SetActive(visible); }

void UIRoot::SetEyesMaskActive(bool active) {
  if (eoc) engine::SetActive(eoc.Get(), active);
}

// True if one of the four panels is active or the main menu reports a modal window. The menu is
// searched for on each call, but only after the panels have been ruled out.
bool UIRoot::IsModalWndShow() const {
  for (const auto& panel : {AnswerPanel, ConfirmPanel, ResultPanel, EndingPanel}) {
    if (engine::IsActive(panel.Get())) return true;
  }
  const UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>();
  return menu && menu->IsModalWnd();
}

// Falls back to the play panel itself while playPanelController is empty, and does not store what
// it finds. Callers have to handle null.
PlayPanelController* UIRoot::Transport() const {
  if (playPanelController) return playPanelController;
  return PlayPanel ? PlayPanel->Get<PlayPanelController>() : nullptr;
}

}  // namespace game
