#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/glitch_blend.h"

namespace game {

class Actor;
class AmbientController;
class AnswerUI;
class InteractDragController;
class OneTimeline;
class Player;

enum LevelState : int { LevelState_PreGame, LevelState_GamePlaying, LevelState_PostGame };

/// The level manager, one to a level scene. It starts the level, gates the transport by the game state and owns the
/// exits.
class GameMgr final : public GlitchBlend {
 public:
  enum GameState : int { GameState_Ready, GameState_Play, GameState_Pause, GameState_Ending, GameState_Restart };
  enum GameMode : int { GameMode_Editor, GameMode_Play };

  static constexpr std::string_view PRE_LEVEL_TIMELINE_STR = "PreStory";
  static constexpr std::string_view POST_LEVEL_TIMELINE_STR = "PostStory";
  /// What must start before or after the level manager takes a rank relative to this.
  static constexpr int kStartRank = 0;

  static void Describe(engine::Type<GameMgr>& type);
  /// Null outside level scenes.
  static GameMgr* GetInstance() { return engine::Published<GameMgr>(); }

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  GameState CurrentGameState() const { return _CurrentGameState; }
  /// "_DLC<id>_" in a DLC level, otherwise empty.
  const std::string& GetGameMgrVersionTag() const { return m_strVersionTag; }
  bool IsLevelEnding1() const;
  bool IsLevelEnding2() const;
  bool IsLevelEnding3() const;
  bool IsEndingLevel() const;
  /// The Player component of the `Player` object; null without one.
  game::Player* Avatar() const;

  void SetCurrentGameState(GameState state);
  void SetCurrentLevelState(LevelState state);

  // The transport. Pause and the fast moves act only in Play, resume only in Pause.
  void StartGame();
  void PauseGame();
  void ResumeGame();
  void FastForwardGame();
  void StopFastForwardGame();
  void FastBackwardGame();
  void StopFastBackwardGame();
  void SetTimelineProgress(double fraction);
  void SetListenerEnabled(bool enabled);
  void RefreshDLCBarMusic();
  void OnTimelineOver(const std::string& name);
  void OnGameEnding();

  // The exits.
  void RestartGame();
  void NextScene();
  void EnterMainScene();
  void GotoTransitionScene();
  void BackTo3DScene();
  void Enter3DScene();

  // From one level state to the next, through a glitch of the main camera.
  void PlayPostTimeline();
  void PlayPreLevelTimelineComplete(const std::string& name);
  void PlayPostLevelTimelineComplete(const std::string& name);
  void DoGlitchEffect();
  void StopGlitchEffect();
  void OnFinsishGlitchEffect();

  // Actors, rooms and the avatar.
  Actor* FindNearestActor() const;
  void SetActorsCanInteract(bool value);
  void SetActorsVisible(bool visible);
  void SetRoomEnabled(bool enabled);
  void ClearHighLight();
  void SetPlayerForcePos();

  static engine::Routine DelayToInvokeDo(engine::Callback<> action, float seconds);

  int QuestionCount = 0;
  /// Flag i carries the right name of actor i. The name panel fills it.
  std::vector<engine::Ref<InteractDragController>> NameUIList;
  std::vector<engine::Ref<Actor>> ActorList;
  std::vector<engine::Ref<AmbientController>> AmbientList;
  /// Slot i holds answer i. The answer panel fills it.
  std::vector<engine::Ref<AnswerUI>> AnswerUIList;
  engine::Ref<AnswerUI> CurrentAnswer;
  GameMode CurrentGameMode = GameMode_Play;
  LevelState CurrentLevelState = LevelState_PreGame;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<OneTimeline> StoryTimeline;
  /// The text key of the main story's asset name.
  std::string TimelineSuffixName;
  engine::Ref<engine::SceneObject> UICameraGo;
  bool IsForward = false;
  bool IsRewind = false;
  bool CanClickUI = true;
  std::string NextSceneStringName;
  int CurrentLevelID = 0;
  /// The DLC's app id; 0 in the base game.
  std::uint32_t DlcVersionTag = 0;
  std::string NameOfLevelEnding1;
  std::string NameOfLevelEnding2;
  std::string NameOfLevelEnding3;
  std::string StrEndingLevelBtnText;

 private:
  enum class AfterGlitch { HandOverToUICamera = 1, GotoMovieScene = 2 };

  void RegisterWithSave() const;
  bool StartSecondDlcStep();
  void ApplyGameMode();
  void SetUpLevel();
  void RevealLevel();
  void ScheduleLevelVideo();
  void ActionPrepareLevel();
  void HideHudUIs();
  void ShowUICamera();
  bool StartUICameraGlitch();
  void OnGlitchOver();
  void PlaySideStory(std::string_view stem, void (GameMgr::*finished)(const std::string&));

  AfterGlitch GlitchMode = AfterGlitch::HandOverToUICamera;
  GameState _CurrentGameState = GameState_Ready;
  std::string m_strVersionTag;
  float timer = 0;
};

/// Whether a level is up and in play, neither paused nor over.
bool LevelIsPlaying();

}  // namespace game
