/*
 * Lets the player pick actors and answer lines and give them names, by pointer or by pad. In mouse
 * mode a new touch is cast as a ray into the scene, and a left click on an actor in the avatar's
 * room locks it and opens the name panel or the notes. In controller mode CurrentMoveTarget
 * decides who reads the input: the nearest actor is locked while the avatar walks, and after that
 * question lines or name flags are steered. Flag then gives the focused name to LockedAnswer or
 * LockedActor, and PrevMoveTarget tells which of the two.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/framework/command_log/commands.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/answers/blank_key_container.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/dlc_total_info.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"

namespace game {

namespace {

using Mode = CommandUI::UIOperationMode;

// Name changes made with the pad are logged with the target's index first and the key second; -1
// stands for an erased name.
void RecordUI(Mode mode, int first, int second) { Record(CommandUI(mode, first, second)); }

void PlaySound(UIRoot& screen, UIRoot::UISoundType sound) { screen.PlayUISound(sound); }

/// The free DLC's forced timeline takes the avatar out of the player's hands.
bool InForcedTimeline(const GameMgr& level) {
  const GameSaveManager* save = GameSaveManager::Instance();
  KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  // Only level 0 of a DLC, where DlcVersionTag is not 0, can be forced; without save data nothing
  // is.
  if (!record || level.DlcVersionTag == 0 || level.CurrentLevelID != 0) return false;
  if (!record->GetDlcInfo()->NeedPlayForceTimeLine()) return false;
  const TimelineManager* timelines = TimelineManager::GetInstance();
  const OneTimeline* current = timelines ? timelines->GetOneTimeLine() : nullptr;
  // With no current timeline the answer is yes, so clicks are ignored until there is one.
  if (!current) return true;
  if (current->IsFreeDlcStage2()) {
    // Asking has a side effect: each call in this stage clears CanMove, upon which
    // Mobile_JoyController::OnFrame stops the walk.
    if (Player* avatar = level.Avatar()) avatar->CanMove = false;
    return true;
  }
  return false;
}

/// The pause menu's confirm dialog, while it asks its question.
bool MenuAsks(const UIRoot& screen) {
  const UIMainMenuComponent* menu = screen.Mainmenu ? screen.Mainmenu->Get<UIMainMenuComponent>() : nullptr;
  return menu && menu->DoubleCheckCom && menu->DoubleCheckCom->IsEnabled() && menu->DoubleCheckCom->object().IsActive();
}

const engine::Touch* NewTouch() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase == engine::TouchPhase::Began) return &touch;
  }
  return nullptr;
}

}  // namespace

void KestrumInputManager::UpdateMouseModeOperation(UIRoot& screen) {
  GameMgr* level = GameMgr::GetInstance();
  if (!level) {
    engine::LogInfo("[UpdateMouseModeOperation]ForceTimeLine -1");
    return;
  }
  if (InForcedTimeline(*level)) return;
  const engine::Touch* touch = NewTouch();
  const engine::Camera* camera = engine::Camera::Main();
  // The rest runs only in a frame in which a touch began, so the hover marks set below stay until
  // the next touch clears them.
  if (!touch || !camera) return;
  const engine::Ray ray = camera->ScreenRay(touch->position);
  for (Actor* actor : LevelActors()) {
    if (actor) actor->SetHover(false);
  }
  // Only what can be picked stops the ray: a trigger round an actor, such as the zone that opens doors, would hide it.
  const std::optional<engine::RayHit> hit =
      engine::Physics::Raycast(ray, engine::kEndless, engine::LayerMask::Of({"ClickableLayer", "Actor"}));
  if (!hit || !hit->collider) return;
  engine::SceneObject& go = hit->object();
  if (engine::Input::WasPressed(engine::MouseButton::Right)) {
    engine::LogInfo("[UpdateMouseModeOperation]right click");
    engine::LogInfo("[UpdateMouseModeOperation]go.layer:{}", go.layer);
  }
  const bool clickable = go.layer == engine::LayerIndex("ClickableLayer");
  const bool on_actor = go.layer == engine::LayerIndex("Actor");
  if (!clickable && !on_actor) return;
  // A pick zone on ClickableLayer is a child of its actor, while a collider on the Actor layer
  // sits on the actor's own object.
  Actor* actor = clickable ? (go.Parent() ? go.Parent()->Get<Actor>() : nullptr) : go.Get<Actor>();
  bool disabled = false;
  if (actor) {
    const Player* avatar = level->Avatar();
    // Actors in another room can't be picked through the floor plan. A disabled actor gets no
    // hover mark but goes on, so that a click on it is still counted.
    if (!actor->CanInteract || !avatar || actor->CurrentRoomIndex != avatar->CurrentRoomIndex) return;
    disabled = actor->DisableActor;
    if (!disabled) actor->SetHover(true);
  }
  if (!engine::Input::WasPressed(engine::MouseButton::Left)) return;
  // Lets go of the pick instead of making one, and returns before CountClick, so the double click
  // memory is untouched.
  if (on_actor && go.name == "AimSignal") {
    ClearLockStatus();
    return;
  }
  // Counted before the checks below can refuse the pick: a click made while an answer panel is
  // open can still be the first of a pair.
  const bool double_click = CountClick(go);
  if (!actor || disabled) return;
  if (engine::IsActive(screen.AnswerPanel.Get()) || engine::IsActive(screen.SpecialAnswerPanel.Get())) return;
  if (MenuAsks(screen)) return;
  PickActor(*actor, double_click, screen);
}

// Compares with the previous click before overwriting it, so a quick third click is a double click
// again. With gapClickTime at 0.2, clicks on one object at 10.00 and 10.15 seconds make a pair,
// and at 10.00 and 10.25 they don't.
bool KestrumInputManager::CountClick(engine::SceneObject& clicked) {
  curClickTime = engine::Time().unscaled_now;
  // The very object, not one of the same name: every person's pick zone is called alike.
  const bool double_click = lastClickActorGo.Get() == &clicked && curClickTime - prevClickTime < gapClickTime;
  lastClickActorGo = &clicked;
  prevClickTime = curClickTime;
  return double_click;
}

void KestrumInputManager::PickActor(Actor& actor, bool double_click, UIRoot& screen) {
  LockedActor = &actor;
  // Passing the comparison to every actor lights the new pick and clears the old one in a single
  // pass.
  for (Actor* other : LevelActors()) {
    if (other) other->Ray_SetHighLight(other == &actor);
  }
  if (double_click && GlobalData::NoteFunc()) {
    screen.OpenNoteUI(actor.ActorIndex);
    return;
  }
  screen.SetNamePanelCanInteracted(true, false);
  screen.SetQuestionPanelCanInteracted(false);
  ActorClickTutorial();
}

void KestrumInputManager::UpdateControllerModeOperation(UIRoot& screen, GameMgr& level) {
  switch (CurrentMoveTarget) {
    case MoveTarget_Player:
      // Runs before Flag is read, so the press acts on the lock as just refreshed.
      FocusNearestActor(level);
      if (LockedActor && actions_->Flag.WasPressed()) {
        SetMoveTarget(MoveTarget_NamePad);
        screen.RrefreshDefaultFocusedFlagUI();
        // The stick may still be held from walking; that state is dropped as the directions pass
        // to the name pad.
        actions_->Move.ClearState();
        SendToSceneGraph("ClickActorFinish");
      }
      break;
    case MoveTarget_Question:
      SteerQuestions(screen);
      break;
    case MoveTarget_NamePad:
      // Steering comes first, so a Flag press in the same frame takes the name just moved to.
      SteerFlags();
      if (PrevMoveTarget == MoveTarget_Question) {
        NameLockedAnswer(screen);
      } else if (PrevMoveTarget == MoveTarget_Player) {
        NameLockedActor(screen);
      }
      break;
  }
}

void KestrumInputManager::FocusNearestActor(GameMgr& level) {
  // Time is added after the test. With gapTime at 0.6 and frames of 0.25 seconds, the tests see
  // 0.25, 0.5 and 0.75, so every third frame searches.
  if (currentTime >= gapTime) {
    level.ClearHighLight();
    Actor* nearest = level.FindNearestActor();
    // The focus is preset only while nothing has it: an actor with KeyIndex 3 brings up flag 3, an
    // unnamed one with -1 brings up flag 0.
    if (nearest && nearest != LockedActor.Get() && !FocusedUI) {
      const std::vector<engine::Ref<InteractDragController>> flags = LevelNameFlags();
      FocusedUI = engine::At(flags, nearest->KeyIndex < 0 ? 0 : nearest->KeyIndex);
    }
    // Null when nobody is near, which releases the lock and makes Flag do nothing.
    LockedActor = nearest;
    if (nearest) nearest->SetHighLight(true);
    currentTime = 0;
  }
  currentTime += engine::DeltaTime();
}

void KestrumInputManager::SteerQuestions(UIRoot& screen) {
  AnswerUI* focused = FocusedAnswerUI;
  if (focused && actions_->Flag.WasPressed()) {
    // The confirm line takes no name, so the lock is dropped and the target stays on the
    // questions.
    if (focused->QType == QuestionUI::QuestionUIType::QuestionUIType_Confirm) {
      LockedAnswer = nullptr;
      screen.OnShowConfirmPanel();
      return;
    }
    LockedAnswer = focused;
    screen.OnShowAnswerChooseNamePanel(focused->AType);
    SetMoveTarget(MoveTarget_NamePad);
  }
  questionFilteredDirection.Feed(engine::Input::LeftStick(), engine::DeltaTime());
  questionFilteredDirection.Feed(engine::Input::DPad(), engine::DeltaTime());
  if (questionFilteredDirection.left.WasRepeated()) engine::LogInfo("!!!");
  if (!focused) return;
  if (questionFilteredDirection.up.WasPressed()) {
    MoveQuestionFocus(focused->up);
  } else if (questionFilteredDirection.down.WasPressed()) {
    MoveQuestionFocus(focused->down);
  }
}

void KestrumInputManager::SteerFlags() {
  if (!LockedActor && !LockedAnswer) return;
  flagFilteredDirection.Feed(engine::Input::LeftStick(), engine::DeltaTime());
  flagFilteredDirection.Feed(engine::Input::DPad(), engine::DeltaTime());
  InteractDragController* focused = FocusedUI;
  if (!focused) return;
  // At most one step a frame, with up tried first. A missing neighbour leaves the focus alone, as
  // MoveFocusTo ignores null.
  if (flagFilteredDirection.up.WasPressed()) {
    MoveFocusTo(focused->UpFlagUI);
  } else if (flagFilteredDirection.down.WasPressed()) {
    MoveFocusTo(focused->DownFlagUI);
  } else if (flagFilteredDirection.left.WasPressed()) {
    MoveFocusTo(focused->LeftFlagUI);
  } else if (flagFilteredDirection.right.WasPressed()) {
    MoveFocusTo(focused->RightFlagUI);
  }
}

void KestrumInputManager::NameLockedAnswer(UIRoot& screen) {
  if (actions_->Cancel.WasPressed()) {
    // Written straight to the fields, so the panel changes of SetMoveTarget don't run;
    // UpdateMoveMode refreshes the screen instead.
    CurrentMoveTarget = MoveTarget_Question;
    PrevMoveTarget = MoveTarget_NamePad;
    screen.UpdateMoveMode();
    return;
  }
  if (!actions_->Flag.WasPressed()) return;
  InteractDragController* flag = FocusedUI;
  AnswerUI* line = LockedAnswer;
  const AnswerUI* focused = FocusedAnswerUI;
  // Only a line of the Normal type takes a name. Otherwise the pad stays open and the press has no
  // effect.
  if (!flag || !line || !focused || focused->QType != QuestionUI::QuestionUIType::QuestionUIType_Normal) return;
  if (flag->IsEraser) {
    auto* slot = line->object().GetBelow<BlankKeyContainer>(engine::Inactive::Include);
    if (slot) {
      slot->SetFlag(false, -1);
      RecordUI(Mode::UIOperationMode_EraseQuestion, slot->QuestionIndex, -1);
    }
    PlaySound(screen, UIRoot::UISoundType::UISoundType_Erase);
  } else {
    line->SetFlag(true, flag->CurrentKey, "");
    // Kept as a click on the flag would keep it.
    SaveAnswer(line->QuestionIndex, std::to_string(flag->CurrentKey));
    RecordUI(Mode::UIOperationMode_FlagQuestion, line->QuestionIndex, flag->CurrentKey);
    PlaySound(screen, UIRoot::UISoundType::UISoundType_Confirm);
  }
  // This method is only called with PrevMoveTarget at MoveTarget_Question, so the pad returns to
  // the question list.
  SetMoveTarget(PrevMoveTarget);
  screen.UpdateMoveMode();
}

void KestrumInputManager::NameLockedActor(UIRoot& screen) {
  if (actions_->Cancel.WasPressed()) {
    SendToSceneGraph("ChooseNameFinish");
    SetMoveTarget(MoveTarget_Player);
    return;
  }
  if (!actions_->Flag.WasPressed()) return;
  InteractDragController* flag = FocusedUI;
  Actor* actor = LockedActor;
  if (!flag || !actor) return;
  const std::vector<engine::Ref<InteractDragController>> flags = LevelNameFlags();
  if (flag->IsEraser) {
    // Erasing an unnamed actor only closes the pad: nothing is saved, logged or played.
    if (actor->KeyIndex == -1) {
      SetMoveTarget(MoveTarget_Player);
      return;
    }
    // The flag is found through the actor's KeyIndex, so it is freed before the actor is given -1.
    if (InteractDragController* named = engine::At(flags, actor->KeyIndex)) named->SetFlag(false);
    actor->SetFlag(false, -1);
    SaveNameOf(*actor);
    RecordUI(Mode::UIOperationMode_EraseActor, actor->ActorIndex, -1);
    PlaySound(screen, UIRoot::UISoundType::UISoundType_Erase);
  } else {
    const int key = flag->CurrentKey;
    Actor* bearer = BearerOfName(key);
    // Choosing the name that the actor already bears takes it off again.
    if (flag->Flagged && bearer == actor) {
      actor->SetFlag(false, -1);
      flag->SetFlag(false);
    } else {
      // A name has one bearer. If actor A bears key 4 and it is chosen for B, A is set to -1 and
      // saved first, then B gets 4.
      if (bearer) {
        bearer->SetFlag(false, -1);
        SaveNameOf(*bearer);
      }
      if (!flag->Flagged) RecordUI(Mode::UIOperationMode_FlagActor, actor->ActorIndex, key);
      // Read before SetFlag(true) below, because the scene graph is told only when a free name was
      // taken.
      const bool was_free = !flag->Flagged;
      actor->SetFlag(true, key);
      flag->SetFlag(true);
      if (was_free) SendToSceneGraph("ChooseNameFinish");
    }
    // Covers both taking off and giving a name; a former bearer was saved above.
    SaveNameOf(*actor);
    PlaySound(screen, UIRoot::UISoundType::UISoundType_Confirm);
  }
  SetMoveTarget(MoveTarget_Player);
}

}  // namespace game
