/*
 * Turns a finger on the floor plan into walks and story scrubbing, and sets the picture of the
 * system cursor. OnFrame hands a new touch to Track, which claims the finger if it is on ground
 * and away from actors, and then passes that finger to Follow. Sideways motion scrubs the time
 * bar, and lifting the finger walks to where it went down unless it has scrubbed twice or more.
 * For the cursor, MouseCursorUI calls ShowCursor, which goes through CursorManager.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "game/framework/game_mgr.h"
#include "game/input/pointer/cursor_manager.h"
#include "game/input/pointer/mobile_joy_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_move.h"

namespace game {

namespace {

constexpr const char* kJoyResource = "JoyController";

bool IsGround(int layer) {
  // Actor is included, so a tap on somebody whom DudgeActor doesn't hold back, such as an actor in
  // another room, still walks.
  for (const char* name : {"Actor", "Floor", "ClosedDoor", "OpenedDoor"}) {
    if (layer == engine::LayerIndex(name)) return true;
  }
  return false;
}

}  // namespace

void Mobile_JoyController::Describe(engine::Type<Mobile_JoyController>& type) {
  type.Field("MaxRidus", &Mobile_JoyController::MaxRidus)
      .Field("actorAroundArea", &Mobile_JoyController::actorAroundArea)
      .Field("DudgeDisatance", &Mobile_JoyController::DudgeDisatance)
      .Field("time_line_step", &Mobile_JoyController::time_line_step)
      .Field("timeOffset", &Mobile_JoyController::timeOffset)
      .Field("interval", &Mobile_JoyController::interval);
}

void Mobile_JoyController::Initial(engine::SceneObject* /*screen_root*/) {
  const engine::SceneObject* joy = engine::Resources().Load<engine::SceneObject>(kJoyResource);
  if (!joy) {
    engine::LogError("Resource {} is missing: Mobile_JoyController::Initial could not load it", kJoyResource);
    return;
  }
  engine::Instantiate(joy);
}

void Mobile_JoyController::OnStart() {
  MaxRidus = 80;
  touchId = -1;
  const GameMgr* level = GameMgr::GetInstance();
  engine::SceneObject* avatar = level ? level->Player.Get() : nullptr;
  player_move = avatar ? avatar->Get<PlayerMove>() : nullptr;
  player = avatar ? avatar->Get<Player>() : nullptr;
  if (auto* image = Get<engine::Graphic>()) image->SetEnabled(false);
  // A missing avatar also ends here, which is why avatar can be used unchecked further down.
  if (!player_move) {
    SetEnabled(false);
    return;
  }
  background = object().Find("Background");
  pad = object().Find("Pad");
  engine::SceneObject* main = engine::FindObject("Main Camera");
  mainCamera = main && main->Get<engine::Camera>() ? main->Get<engine::Camera>() : engine::Camera::Main();
  target = avatar->Position();
  const UIRoot* root = UIRoot::GetInstance();
  const PlayPanelController* panel = root ? root->Transport() : nullptr;
  // A false answer doubles the step, so 0.005 would become 0.01.
  if (panel && !panel->MobileGetTimelineStep(time_line_step)) time_line_step *= 2;
}

void Mobile_JoyController::SetIsStopUpdate(bool stop) {
  is_stop_update = stop;
  // Forgetting the finger keeps the release of the time bar from being taken as the end of a tap.
  if (!stop) ClearTouch();
}

void Mobile_JoyController::ClearTouch() {
  isMove = false;
  target = engine::Vec3(0);
  moveCount = 0;
  fingerID = -1;
}

const std::vector<engine::Ref<Actor>>& Mobile_JoyController::actors() {
  // The list is kept once it has anybody in it, so actors made later are not seen. Entries can
  // turn null, which the loop in DudgeActor checks.
  if (_actors.empty()) {
    for (Actor* actor : engine::FindComponents<Actor>()) _actors.emplace_back(actor);
  }
  return _actors;
}

bool Mobile_JoyController::DudgeActor(engine::Vec2 position, bool& rayIsTouch) {
  rayIsTouch = false;
  const engine::Camera* main = engine::Camera::Main();
  // Without a camera or a hit the answer is true but rayIsTouch stays false, so Track claims no
  // finger.
  if (!mainCamera || !main) return true;
  // The ground and the people, and nothing that only listens, such as the zones round the actors.
  const std::optional<engine::RayHit> hit =
      engine::Physics::Raycast(main->ScreenRay(position), engine::kEndless,
                               engine::LayerMask::Of({"Actor", "Floor", "ClosedDoor", "OpenedDoor"}));
  if (!hit || !hit->collider) return true;
  if (IsGround(hit->object().layer)) rayIsTouch = true;
  const int room = player ? player->CurrentRoomIndex : -1;
  for (const Actor* actor : actors()) {
    if (!actor || !actor->object().IsActive()) continue;
    const engine::Vec3 on_screen = mainCamera->WorldToScreen(actor->object().Position());
    const float distance = glm::length(engine::Vec2(on_screen.x, on_screen.y) - position);
    // With actorAroundArea at 45, a tap 30 pixels from an actor in the avatar's room is refused
    // and one 60 pixels away is accepted.
    if (actor->CurrentRoomIndex == room && distance < actorAroundArea) {
      rayIsTouch = false;
      return false;
    }
  }
  return true;
}

void Mobile_JoyController::PlayerMove_NavMesh(engine::Vec3 screen_point) {
  const engine::Camera* main = engine::Camera::Main();
  if (!main || !player_move) return;
  const engine::Vec3 world = main->ScreenToWorld({screen_point.x, screen_point.y, 0});
  // The height is dropped, so the walk always aims at a point with y 0.
  player_move->OnClickMove({world.x, 0, world.z});
}

void Mobile_JoyController::OnFrame() {
  if (is_stop_update) return;
  if (player && !player->CanMove) {
    if (player_move) player_move->Stop();
    return;
  }
  protect = false;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    // Only the first finger counts, and one that goes down on the UI is left alone. Track sets
    // fingerID, so the same touch reaches Follow in this very pass.
    if (fingerID < 0 && touch.phase == engine::TouchPhase::Began && !engine::IsPointerOverUi(touch.finger))
      Track(touch);
    if (touch.finger == fingerID) {
      Follow(touch);
      protect = true;
    }
  }
  // A finger that vanishes without an Ended phase takes its pending walk with it.
  if (!protect) ClearTouch();
}

void Mobile_JoyController::Track(const engine::Touch& touch) {
  bool on_ground = false;
  if (!DudgeActor(touch.position, on_ground)) return;
  if (on_ground) {
    target = {touch.position.x, touch.position.y, 0};
    fingerID = touch.finger;
    isMove = true;
  }
  lastPoint = touch.position;
  moveCount = 0;
}

bool Mobile_JoyController::IsSideways(engine::Vec2 motion) const {
  // A zero vector can't be normalized. The clamp below keeps rounding from pushing the cosine past
  // 1, where acos gives NaN.
  if (glm::length(motion) <= 0) return false;
  const float angle = glm::degrees(std::acos(std::clamp(glm::normalize(motion).y, -1.f, 1.f)));
  // With timeOffset at 80 the angle must lie between 80 and 100 degrees: a motion of (10, 1) is at
  // about 84 and passes, (10, 3) is at about 73 and does not.
  return angle > timeOffset && angle < 180 - timeOffset;
}

void Mobile_JoyController::Follow(const engine::Touch& touch) {
  // The difference points backwards, which doesn't matter here because the accepted range is
  // symmetric about 90 degrees.
  if (touch.phase == engine::TouchPhase::Moved && IsSideways(lastPoint - touch.position)) {
    Scrub(touch.position.x - lastPoint.x);
  } else if (touch.phase == engine::TouchPhase::Ended) {
    // A single scrub is forgiven as a shaky tap; from the second on, lifting the finger no longer
    // walks.
    if (isMove && moveCount < 2) {
      PlayerMove_NavMesh(target);
      isMove = false;
      target = engine::Vec3(0);
    }
    moveCount = 0;
    fingerID = -1;
  }
  lastPos = lastPoint.x;
  lastPoint = touch.position;
}

void Mobile_JoyController::Scrub(float dx) {
  const UIRoot* root = UIRoot::GetInstance();
  PlayPanelController* panel = root ? root->Transport() : nullptr;
  // Measures the motion of one frame, not of the whole drag. With DudgeDisatance at 6, 5 pixels do
  // nothing, while 6 and 60 both scrub by one step.
  if (std::abs(dx) < static_cast<float>(DudgeDisatance) || !panel) return;
  panel->MobileGotoTimeline(dx > 0 ? time_line_step : -time_line_step);
  moveCount += 1;
}

void CursorManager::Describe(engine::Type<CursorManager>& type) {
  type.Field("NormalCursor", &CursorManager::NormalCursor)
      .Field("ActorCursor", &CursorManager::ActorCursor)
      .Field("GroundCursor", &CursorManager::GroundCursor)
      .Field("UICursor", &CursorManager::UICursor)
      .Method("SetCursorByType", &CursorManager::SetCursorByType);
}

void CursorManager::OnStart() {
  SetCursorByType(CursorType::CursorType_Normal);
  engine::Scenes().loaded.Add({this, &CursorManager::OnSceneLoaded});
}

void CursorManager::OnSceneLoaded(const std::string&, engine::LoadMode) {
  SetCursorByType(CursorType::CursorType_Normal);
}

void CursorManager::SetCursorByType(CursorType cursor_type) {
  // The order must match CursorType, whose value is the index. A value outside the table leaves
  // the cursor as it is.
  const engine::Ref<engine::Texture>* pictures[] = {&NormalCursor, &ActorCursor, &GroundCursor, &UICursor};
  const int index = static_cast<int>(cursor_type);
  if (index < 0 || index >= 4) return;
  engine::Screen::SetCursor(pictures[index]->Get(), {0, 0});
}

void ShowCursor(CursorType cursor_type) {
  if (CursorManager* cursors = CursorManager::Instance()) cursors->SetCursorByType(cursor_type);
}

void MouseCursorUI::Describe(engine::Type<MouseCursorUI>& type) {
  type.Field("EnterCursorType", &MouseCursorUI::EnterCursorType)
      .Field("ExitCursorType", &MouseCursorUI::ExitCursorType);
}

}  // namespace game
