// The glitches between the story and the screen, and the stage: its people, rooms and bars.
#include "game/framework/game_mgr.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

#include "game/framework/fader.h"
#include "game/framework/global_manager.h"
#include "game/hub/save/capture_canvas.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_move.h"
#include "game/world/rooms/room_controller.h"
#include "game/world/rooms/room_manager.h"

namespace game {

namespace {

// Seconds between the repeated calls with which OnFrame keeps the UI camera shown.
constexpr float kUICameraRearm = 3;

}  // namespace

using engine::SetActive;

// The result tells whether an effect was there to start. Enter3DScene plays its submit sound only
// when it is true.
bool GameMgr::StartUICameraGlitch() {
  UICameraEffect* effect = UICameraGo ? UICameraGo->Get<UICameraEffect>() : nullptr;
  if (effect) effect->StartGlitchEffect();
  return effect != nullptr;
}

// The level state is not touched here. It is still GamePlaying when the glitch ends, and
// OnFinsishGlitchEffect then moves it to PostGame.
void GameMgr::PlayPostTimeline() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->OnCloseConfirmPanel();
    root->OnCloseResultPanel();
  }
  DoGlitchEffect();
}

namespace {
GlitchEffect* MainCameraGlitch() {
  engine::Camera* main = engine::Camera::Main();
  return main ? main->Get<GlitchEffect>() : nullptr;
}
}  // namespace

// The level state moves on in the callback, so without a main camera or its effect no glitch runs
// and the state stays where it is.
void GameMgr::DoGlitchEffect() {
  GlitchEffect* glitch = MainCameraGlitch();
  if (!glitch) return;
  // StopGlitchEffect leaves the component disabled after each use, so it must be enabled again
  // before the next start.
  glitch->SetEnabled(true);
  glitch->StartGlitch({this, &GameMgr::OnFinsishGlitchEffect});
}

void GameMgr::StopGlitchEffect() {
  if (GlitchEffect* glitch = MainCameraGlitch()) glitch->SetEnabled(false);
}

// Each finished glitch moves the level one step, PreGame to GamePlaying to PostGame. In PostGame
// there is no further step, and the method returns without disabling the effect.
void GameMgr::OnFinsishGlitchEffect() {
  if (CurrentLevelState == LevelState_PreGame) {
    SetCurrentLevelState(LevelState_GamePlaying);
  } else if (CurrentLevelState == LevelState_GamePlaying) {
    SetCurrentLevelState(LevelState_PostGame);
  } else {
    return;
  }
  StopGlitchEffect();
}

void GameMgr::PlayPreLevelTimelineComplete(const std::string& /*name*/) { DoGlitchEffect(); }

// Only the first two levels leave from here: level 0 fades to the scene named for id 2, and level
// 1 goes out through Enter3DScene. For other ids nothing happens.
void GameMgr::PlayPostLevelTimelineComplete(const std::string& /*name*/) {
  if (CurrentLevelID == 0) {
    Initiate::Fade(GlobalUtil::GetSceneNameByLevelID(2));
  } else if (CurrentLevelID == 1) {
    // The picture is taken before Enter3DScene begins to leave the level.
    if (CaptureCanvas* canvas = engine::FindComponent<CaptureCanvas>()) canvas->TakeScreenShot();
    Enter3DScene();
  }
}

void GameMgr::OnFrame() {
  timer += engine::DeltaTime();
  if (timer > kUICameraRearm) {
    ShowUICamera();
    timer = 0;
  }
  if (!IsGlitchTime) return;
  engine::LogInfo(" IsGlitchTime processing ");
  // The blend is advanced before this frame's time is added, and OnGlitchOver runs in the same
  // frame that reports the end.
  if (AdvanceBlend()) OnGlitchOver();
  CurrentGlithTime += engine::DeltaTime();
}

// GlitchMode was set by whoever started the blend: RevealLevel asks for the UI camera,
// Enter3DScene for the movie scene.
void GameMgr::OnGlitchOver() {
  switch (GlitchMode) {
    case AfterGlitch::GotoMovieScene:
      if (GlobalManager* global = GlobalManager::GetInstance()) global->GotoMovieScene();
      break;
    case AfterGlitch::HandOverToUICamera:
      engine::LogInfo(" IsGlitchTime 1 ");
      if (UICameraGo) {
        ShowUICamera();
        StartUICameraGlitch();
      }
      break;
    default:
      engine::LogInfo(" IsGlitchTime else ");
  }
}

Actor* GameMgr::FindNearestActor() const {
  const game::Player* avatar = Avatar();
  if (!avatar) return nullptr;
  Actor* nearest = nullptr;
  // A start value far beyond level distances, so the first actor in the room is taken.
  double best = 1e12;
  // Player can be used without a check here, because Avatar returns null when it is empty.
  const engine::Vec3 here = Player->Position();
  for (const engine::Ref<Actor>& entry : ActorList) {
    Actor* actor = entry.Get();
    // Only actors in the avatar's own room compete, so one close by behind a wall in another room
    // is ignored.
    if (!actor || actor->CurrentRoomIndex != avatar->GetPlayerRoomIndex()) continue;
    const double distance = glm::distance(actor->object().Position(), here);
    // The comparison is strict: of two actors at the same distance the earlier in ActorList wins.
    if (distance < best) {
      best = distance;
      nearest = actor;
    }
  }
  return nearest;
}

void GameMgr::SetActorsCanInteract(bool value) {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) actor->CanInteract = value;
  }
}

void GameMgr::SetActorsVisible(bool visible) {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) engine::SetActive(&actor->object(), visible);
  }
}

// A room and its map object are opposites: disabling the rooms for a side story turns their maps
// on.
void GameMgr::SetRoomEnabled(bool enabled) {
  RoomManager* rooms = RoomManager::GetInstance();
  if (!rooms) return;
  for (const engine::Ref<RoomController>& room : rooms->RoomList) {
    if (!room) continue;
    SetActive(room->RoomMapGo, !enabled);
    engine::SetActive(&room->object(), enabled);
  }
}

void GameMgr::ClearHighLight() {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) actor->SetHighLight(false);
  }
}

void GameMgr::SetPlayerForcePos() {
  if (!Player) return;
  engine::SetActive(Player.Get(), true);
  game::Player* avatar = Avatar();
  const engine::SceneObject* mark = engine::FindObject("ForceTimelinePlayerPos");
  // Without the mark in the scene the avatar stays where it is, but it still loses CanMove below.
  if (avatar && mark) {
    PlayerMove* move = Player->Get<PlayerMove>();
    // Movement and navigation are switched off before the position is set, so neither can steer
    // the avatar away from the mark. The path is reset while the agent has not yet been disabled
    // here.
    if (move) move->SetEnabled(false);
    if (engine::NavAgent* agent = Player->Get<engine::NavAgent>()) {
      agent->ResetPath();
      agent->SetEnabled(false);
    }
    Player->SetPosition(mark->Position());
    if (move) move->SetStopAnim();
  }
  if (avatar) avatar->CanMove = false;
}

void GameMgr::HideHudUIs() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    SetActive(root->TopBar, false);
    SetActive(root->QuestionPanel, false);
    SetActive(root->NamePadPanel, false);
    SetActive(root->PlayPanel, false);
  }
  // Undoes the switch-off in StartSecondDlcStep, now that the panels are hidden.
  SetActive(UICameraGo, true);
}

}  // namespace game
