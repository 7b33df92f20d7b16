#pragma once

#include <memory>
#include <string>

#include "engine/input/filtered_direction.h"
#include "game/framework/mono_singleton.h"
#include "game/input/control_mode.h"
#include "game/input/player_actions.h"

namespace game {

class Actor;
class AnswerUI;
class GameMgr;
class InteractDragController;
class UIRoot;

/// Turns keys, pads and taps into the operations of a level, and remembers which actor or answer line is picked.
class KestrumInputManager final : public MonoSingleton<KestrumInputManager> {
 public:
  /// What the directions and the Flag action act on. Written to the command log by number.
  enum MoveTarget : int { MoveTarget_Player, MoveTarget_Question, MoveTarget_NamePad };

  static void Describe(engine::Type<KestrumInputManager>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Also shows or hides the system cursor.
  void SetCurrentControlMode(ControlMode cm);
  bool IsMouseControlMode() const { return CurrentControlMode == ControlMode_Mouse; }
  bool IsControllerControlMode() const { return CurrentControlMode == ControlMode_Controller; }

  void InitStatus() { CurrentMoveTarget = MoveTarget_Player; }
  /// Opens and closes panels to match. The story only runs while the target is the avatar.
  void SetMoveTarget(MoveTarget mt);
  bool IsMoveTargetPlayer() const { return CurrentMoveTarget == MoveTarget_Player; }
  bool IsMoveTargetNamePad() const { return CurrentMoveTarget == MoveTarget_NamePad; }

  /// Lets go of the picked actor.
  void ClearLockStatus();
  /// Tells the tutorial's graph that an actor was picked.
  void ActorClickTutorial();
  /// Null changes nothing.
  void MoveFocusTo(InteractDragController* newFocusedUI);
  void MoveQuestionFocus(AnswerUI* newQuestionUI);
  void SetFirstQuestUI(AnswerUI* questUI);
  bool NeedShowFlagSelected() const;

  /// Null before the manager has registered and once it is disabled.
  PlayerActions* playerActions() const { return actions_.get(); }
  void LoadBindings();
  void SaveBindings();

  std::string saveData;
  ControlMode CurrentControlMode = ControlMode_Controller;
  /// How often a pad's focus goes to the nearest actor, and the time since it last did.
  float gapTime = 0.6f;
  float currentTime = 0;
  /// Two clicks on objects of one name, less than gapClickTime real seconds apart, are a double click.
  double prevClickTime = 0;
  double curClickTime = 0;
  float gapClickTime = 0.2f;
  engine::Ref<engine::SceneObject> lastClickActorGo;
  MoveTarget CurrentMoveTarget = MoveTarget_Player;
  MoveTarget PrevMoveTarget = MoveTarget_Player;
  /// Where the next name goes.
  engine::Ref<Actor> LockedActor;
  engine::Ref<AnswerUI> LockedAnswer;
  /// What has a pad's focus.
  engine::Ref<InteractDragController> FocusedUI;
  engine::Ref<AnswerUI> FocusedAnswerUI;
  engine::FilteredDirection flagFilteredDirection, questionFilteredDirection;
  engine::Ref<Actor> lastActor;

 private:
  void OnRegistered() override;

  // The rules of a frame, by priority. True when the frame's input is used up.
  bool RouteDialogs(UIRoot& screen);
  bool RouteAnswerPanel(UIRoot& screen);
  bool RouteTransport(UIRoot& screen);
  bool RouteFastMoves(UIRoot& screen, GameMgr& level);
  bool RouteClose(UIRoot& screen);

  void UpdateMouseModeOperation(UIRoot& screen);
  bool CountClick(engine::SceneObject& clicked);
  void PickActor(Actor& actor, bool double_click, UIRoot& screen);

  void UpdateControllerModeOperation(UIRoot& screen, GameMgr& level);
  void FocusNearestActor(GameMgr& level);
  void SteerQuestions(UIRoot& screen);
  void SteerFlags();
  void NameLockedAnswer(UIRoot& screen);
  void NameLockedActor(UIRoot& screen);

  std::unique_ptr<PlayerActions> actions_;
};

/// Makes the input manager in a scene that has no global manager to do it.
class InputManagerGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<InputManagerGenerator>& type);
  void OnStart() override;

  engine::Ref<engine::SceneObject> TemplateInputManager;
};

}  // namespace game
