/*
 * Routes the player's key and pad actions to the level screen, and records play, pause, resume,
 * restart and mode changes as commands. OnRegistered builds the action set, without which OnFrame
 * does nothing. The routes run in a fixed order (dialogs, answer panel, transport, fast moves,
 * close), and the first to return true ends the frame. What is left goes to the mouse or the
 * controller operation. CurrentMoveTarget is shared by the routes and tells whether the player,
 * the questions or the name pad has the input.
 */
#include "game/input/kestrum_input_manager.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/stored_settings.h"
#include "game/framework/command_log/commands.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/result/result_panel_controller.h"
#include "game/screens/panels/confirm_panel_controller.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/button_ui.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

using Mode = CommandUI::UIOperationMode;

constexpr const char* kBindingsKey = "Bindings";

void RecordUI(Mode mode, int first, int second) { Record(CommandUI(mode, first, second)); }

/// "k0/k1/...": the key index of each entry, with "/" before every entry but the one at place 0.
template <class List, class Key>
std::string JoinKeys(const List& list, Key key) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A null entry leaves no gap, and the slash depends on the place: null, 5, 7 gives "/5/7", and
    // 5, null, 7 gives "5/7".
    if (!list[i]) continue;
    if (i > 0) text += '/';
    text += std::to_string(key(*list[i]));
  }
  return text;
}

bool Shows(const engine::Ref<engine::SceneObject>& panel) { return engine::IsActive(panel.Get()); }

}  // namespace

void ControllerData::Describe(engine::Type<ControllerData>& type) {
  type.Field("inputControl", &ControllerData::inputControl)
      .Field("mouseControl", &ControllerData::mouseControl)
      .Field("keyControl", &ControllerData::keyControl);
}

void DifferentControllerSetting::Describe(engine::Type<DifferentControllerSetting>& type) {
  type.Field("LstPlayData", &DifferentControllerSetting::LstPlayData)
      .Field("LstMoveModData", &DifferentControllerSetting::LstMoveModData)
      .Field("LstFlagData", &DifferentControllerSetting::LstFlagData);
}

void DifferentControllerSetting::AddDefaultBindings(PlayerActions& actions) const {
  for (const ControllerData& data : LstPlayData) actions.Play.AddBinding(data.inputControl);
}

void KestrumInputManager::Describe(engine::Type<KestrumInputManager>& type) {
  type.Field("CurrentControlMode", &KestrumInputManager::CurrentControlMode)
      .Field("gapTime", &KestrumInputManager::gapTime)
      .Field("gapClickTime", &KestrumInputManager::gapClickTime)
      .Field("CurrentMoveTarget", &KestrumInputManager::CurrentMoveTarget)
      .Method("SetCurrentControlMode", &KestrumInputManager::SetCurrentControlMode)
      .Method("SetMoveTarget", &KestrumInputManager::SetMoveTarget)
      .Method("ClearLockStatus", &KestrumInputManager::ClearLockStatus)
      .Method("InitStatus", &KestrumInputManager::InitStatus)
      .Method("LoadBindings", &KestrumInputManager::LoadBindings);
}

// The order matters: the default actions come first, then the extra play keys from the component,
// and the saved bindings last, on top of both. LoadBindings needs the action set to exist, or it
// would merely fill `saveData`.
void KestrumInputManager::OnRegistered() {
  actions_ = PlayerActions::CreateWithDefaultBindings();
  if (const auto* defaults = Get<DifferentControllerSetting>()) defaults->AddDefaultBindings(*actions_);
  LoadBindings();
}

void KestrumInputManager::OnStart() {
  for (const std::string& pad : engine::Input::PadNames()) engine::LogInfo("Device: {}", pad);
  engine::Input::PadAttached().Add({this, [](const std::string& pad) { engine::LogInfo("Attached: {}", pad); }});
}

// With the actions gone, OnFrame returns early and SaveBindings stores nothing until OnRegistered
// builds a new set.
void KestrumInputManager::OnDisable() { actions_.reset(); }

void KestrumInputManager::SetCurrentControlMode(ControlMode cm) {
  CurrentControlMode = cm;
  // The cursor shows in mouse mode and is hidden in the others.
  engine::Screen::SetCursorVisible(cm == ControlMode_Mouse);
}

void KestrumInputManager::LoadBindings() {
  // Without stored bindings the defaults stay in force and `saveData` is left alone.
  if (!engine::Settings().Has(kBindingsKey)) return;
  saveData = engine::Settings().Get(kBindingsKey);
  if (actions_) actions_->LoadBindings(saveData);
}

void KestrumInputManager::SaveBindings() {
  if (!actions_) return;
  saveData = actions_->SaveBindings();
  engine::Settings().Set(kBindingsKey, saveData);
}

// Switches the panels and the clock of the level together: the player target resumes the game, the
// other two pause it. The screen and the level may each be missing, and the target changes all the
// same. No command is recorded here, so a caller that wants one must record it itself.
void KestrumInputManager::SetMoveTarget(MoveTarget mt) {
  // Setting the same target twice makes the previous one equal to the current one.
  PrevMoveTarget = CurrentMoveTarget;
  CurrentMoveTarget = mt;
  UIRoot* root = UIRoot::GetInstance();
  GameMgr* level = GameMgr::GetInstance();
  switch (mt) {
    case MoveTarget_Player:
      if (root) {
        engine::SetActive(root->AnswerPanel.Get(), false);
        root->SetNamePanelCanInteracted(false);
        root->SetQuestionPanelCanInteracted(false);
        root->OnCloseAnswerChooseNamePanel();
      }
      if (level) level->ResumeGame();
      break;
    case MoveTarget_Question:
      if (root) {
        engine::SetActive(root->AnswerPanel.Get(), true);
        root->SetQuestionPanelCanInteracted(true);
        root->OnCloseAnswerChooseNamePanel();
      }
      if (level) level->PauseGame();
      break;
    case MoveTarget_NamePad:
      if (root) {
        // The name panel takes input only while the answer panel is hidden.
        root->SetNamePanelCanInteracted(!Shows(root->AnswerPanel));
        root->SetQuestionPanelCanInteracted(false);
      }
      if (level) level->PauseGame();
      break;
  }
}

void KestrumInputManager::ClearLockStatus() {
  // The highlight must go before the reference is dropped, or the actor would stay lit with
  // nothing left to reach it by.
  if (LockedActor) LockedActor->SetHighLight(false);
  LockedActor = nullptr;
  if (UIRoot* root = UIRoot::GetInstance()) root->SetNamePanelCanInteracted(false, false);
}

// Sends up to two tutorial events, and only while the count of finished tutorials is 0. The first
// call sends "ClickActorFinish". Once that is marked, "ClickActorFinish2" follows, but not before
// "ChangeName" has been marked. When both are marked, nothing more is sent.
void KestrumInputManager::ActorClickTutorial() {
  if (GlobalData::GetTutorialFinishCounts() != 0) return;
  std::string event = "ClickActorFinish";
  if (GlobalData::IsGraphEventSentBefore(event)) {
    if (!GlobalData::IsGraphEventSentBefore("ChangeName") || GlobalData::IsGraphEventSentBefore("ClickActorFinish2")) {
      return;
    }
    event = "ClickActorFinish2";
  }
  // An event is marked only if the graph took it, so one that was refused is tried again on the
  // next call.
  if (SendToSceneGraph(event)) GlobalData::SetGraphEventSent(event);
}

void KestrumInputManager::MoveFocusTo(InteractDragController* newFocusedUI) {
  // Null leaves the focus where it is and plays no sound.
  if (!newFocusedUI) return;
  FocusedUI = newFocusedUI;
  if (UIRoot* root = UIRoot::GetInstance()) root->PlayUISound(UIRoot::UISoundType::UISoundType_Subtle);
}

void KestrumInputManager::MoveQuestionFocus(AnswerUI* newQuestionUI) {
  if (!newQuestionUI) return;
  FocusedAnswerUI = newQuestionUI;
  if (UIRoot* root = UIRoot::GetInstance()) root->PlayUISound(UIRoot::UISoundType::UISoundType_Subtle);
}

// Unlike MoveQuestionFocus this is silent and takes null, which clears the focus.
void KestrumInputManager::SetFirstQuestUI(AnswerUI* questUI) { FocusedAnswerUI = questUI; }

// With the player as target a locked actor is needed, with the questions a focused line of the
// normal type. With the name pad as target the answer is false.
bool KestrumInputManager::NeedShowFlagSelected() const {
  if (CurrentMoveTarget == MoveTarget_Player) return static_cast<bool>(LockedActor);
  return CurrentMoveTarget == MoveTarget_Question && FocusedAnswerUI &&
         FocusedAnswerUI->QType == QuestionUI::QuestionUIType::QuestionUIType_Normal;
}

void KestrumInputManager::OnFrame() {
  UIRoot* root = UIRoot::GetInstance();
  if (!root || !actions_) return;
  if (RouteDialogs(*root) || RouteAnswerPanel(*root) || RouteTransport(*root)) return;
  GameMgr* level = GameMgr::GetInstance();
  // Fast moves need a level, but closing is tried without one too.
  if ((level && RouteFastMoves(*root, *level)) || RouteClose(*root)) return;
  if (!level) return;
  if (IsMouseControlMode()) {
    // A pointer over the interface is left to the interface, so that a click on a button does not
    // also act on the level behind it.
    if (!engine::IsPointerOverUi()) UpdateMouseModeOperation(*root);
  } else {
    UpdateControllerModeOperation(*root, *level);
  }
}

// An open dialog returns true even when no key was pressed, which keeps the routes after it from
// acting behind it. If several are open, the confirm panel goes before the result panel, and that
// before the ending panel.
bool KestrumInputManager::RouteDialogs(UIRoot& screen) {
  PlayerActions& actions = *actions_;
  if (Shows(screen.ConfirmPanel)) {
    if (actions.Submit.WasPressed()) {
      // Submit closes the panel whichever button has the focus; only a button named "Ok" goes on
      // to the results.
      screen.ConfirmPanel->SetActive(false);
      const auto* dialog = screen.ConfirmPanel->Get<ConfirmPanelController>();
      const ButtonUI* focused = dialog ? dialog->FoucusedButtonUI.Get() : nullptr;
      if (focused && focused->object().name == "Ok") {
        // The report holds the key index of each actor and answer line, and is recorded before the
        // result panel shows.
        Record(CommandReport(JoinKeys(LevelActors(), [](const Actor& actor) { return actor.KeyIndex; }),
                             JoinKeys(LevelAnswerLines(), [](const AnswerUI& line) { return line.CurrentKeyIndex; })));
        screen.OnShowResultPanel();
      }
    } else if (actions.Close.WasPressed()) {
      screen.ConfirmPanel->SetActive(false);
    }
    return true;
  }
  if (Shows(screen.ResultPanel)) {
    if (actions.Submit.WasPressed()) {
      screen.ResultPanel->SetActive(false);
      if (const auto* result = screen.ResultPanel->Get<ResultPanelController>()) {
        // Mode 0 restarts the level, and any other goes on to the next scene.
        result->CurMode != 0 ? screen.OnPressResultNextScene() : screen.OnPressResultRestart();
      }
    }
    return true;
  }
  if (Shows(screen.EndingPanel)) {
    if (actions.Submit.WasPressed()) {
      screen.EndingPanel->SetActive(false);
      screen.OnRestartGame();
    }
    return true;
  }
  return false;
}

// If neither key applies this returns false, so transport and close still work while the answer
// panel is open.
bool KestrumInputManager::RouteAnswerPanel(UIRoot& screen) {
  if (!Shows(screen.AnswerPanel)) return false;
  PlayerActions& actions = *actions_;
  const GuideManager* guide = GuideManager::Instance();
  const bool guided = guide && guide->IsInGuide1Situation();
  // In the first guide situation cancel is ignored, and the panel stays open.
  if (actions.Cancel.WasPressed() && !guided) {
    if (CurrentMoveTarget == MoveTarget_Question) {
      // The target is set directly here and the screen is told through UpdateMoveMode below, so
      // PrevMoveTarget keeps its value.
      CurrentMoveTarget = MoveTarget_Player;
      RecordUI(Mode::UIOpreationMode_ChangeMode, 1, 0);
    }
    actions.Move.ClearState();
    screen.UpdateMoveMode();
    return true;
  }
  if (actions.Submit.WasPressed()) {
    screen.OnShowConfirmPanel();
    return true;
  }
  return false;
}

// One play key does three jobs, chosen by the state of the level: ready starts it, play pauses it
// and pause resumes it, each only if the matching button is enabled. The command is recorded
// before the screen acts on it.
bool KestrumInputManager::RouteTransport(UIRoot& screen) {
  PlayerActions& actions = *actions_;
  const GameMgr* level = GameMgr::GetInstance();
  // Without a level the state reads as ready, but the branches below test the level as well, so
  // nothing starts.
  const GameMgr::GameState state = level ? level->CurrentGameState() : GameMgr::GameState_Ready;
  if (actions.Play.WasPressed()) {
    if (screen.IsPlayBtnEnable() && level && state == GameMgr::GameState_Ready) {
      RecordUI(Mode::UIOpreationMode_Play, 0, 0);
      screen.OnPressPlay();
    } else if (screen.IsPauseBtnEnable() && level && state == GameMgr::GameState_Play) {
      RecordUI(Mode::UIOpreationMode_Pause, 0, 0);
      screen.OnPressPause();
    } else if (screen.IsResumeBtnEnable() && level && state == GameMgr::GameState_Pause) {
      RecordUI(Mode::UIOpreationMode_Resume, 0, 0);
      screen.OnPressResume();
    }
    // The press is used up even when no button fitted, so restart is not looked at in the same
    // frame.
    return true;
  }
  if (screen.IsRestartBtnEnable() && actions.Restart.WasPressed()) {
    RecordUI(Mode::UIOpreationMode_Replay, 0, 0);
    screen.OnPressRestart();
    return true;
  }
  return false;
}

// Fast moves last as long as the key is held: the press starts one and the release stops it. One
// change is handled per frame, with presses before releases and forward before backward, so if
// both keys go down together only forward starts.
bool KestrumInputManager::RouteFastMoves(UIRoot& screen, GameMgr& level) {
  PlayerActions& actions = *actions_;
  // The flag on the level keeps a second press from starting a move that is already running.
  if (actions.Forward.WasPressed() && screen.IsFastForwardBtnEnable() && !level.IsForward) {
    level.IsForward = true;
    screen.OnPressFastForward();
    return true;
  }
  if (actions.Backward.WasPressed() && screen.IsFastBackwardBtnEnable() && !level.IsRewind) {
    level.IsRewind = true;
    screen.OnPressFastBackward();
    return true;
  }
  if (actions.Forward.WasReleased() && screen.IsFastForwardBtnEnable()) {
    level.StopFastForwardGame();
    level.IsForward = false;
    return true;
  }
  if (actions.Backward.WasReleased() && screen.IsFastBackwardBtnEnable()) {
    level.StopFastBackwardGame();
    level.IsRewind = false;
    return true;
  }
  return false;
}

// Close switches between the player and the questions. Going to the questions needs an enabled
// submit button, while coming back does not. With the name pad as target the press changes nothing
// but is still used up.
bool KestrumInputManager::RouteClose(UIRoot& screen) {
  PlayerActions& actions = *actions_;
  if (!actions.Close.WasPressed()) return false;
  if (screen.IsSubmitBtnEnable() && CurrentMoveTarget == MoveTarget_Player) {
    SetMoveTarget(MoveTarget_Question);
    // The two numbers are the old and the new target, 0 for the player and 1 for the questions, so
    // 0, 1 opens the questions and 1, 0 leaves them.
    RecordUI(Mode::UIOpreationMode_ChangeMode, 0, 1);
  } else if (CurrentMoveTarget == MoveTarget_Question) {
    SetMoveTarget(MoveTarget_Player);
    RecordUI(Mode::UIOpreationMode_ChangeMode, 1, 0);
  }
  actions.Move.ClearState();
  return true;
}

void InputManagerGenerator::Describe(engine::Type<InputManagerGenerator>& type) {
  type.Field("TemplateInputManager", &InputManagerGenerator::TemplateInputManager);
}

// Puts a copy of the template beside this object, under the same parent.
void InputManagerGenerator::OnStart() {
  engine::SceneObject* copy =
      engine::Instantiate(TemplateInputManager, engine::Vec3(0), engine::kNoRotation, object().Parent());
  // The copy gets this name whatever the template is called.
  if (copy) copy->name = "InputManager";
}

}  // namespace game
