#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

class Actor;
class Player;
class PlayerMove;

/// The finger, or the left mouse button, on the floor plan: a tap walks there and a sideways drag scrubs the story.
class Mobile_JoyController final : public engine::Component {
 public:
  static void Describe(engine::Type<Mobile_JoyController>& type);
  static Mobile_JoyController* GetInstance() { return engine::Published<Mobile_JoyController>(); }
  /// Makes the level's controller, at the top of the scene.
  static void Initial(engine::SceneObject* screen_root);

  void OnWake() override { engine::Published<Mobile_JoyController>() = this; }
  void OnStart() override;
  void OnFrame() override;

  /// Set while the time bar is held. Clearing it forgets the finger.
  bool isStopUpdate() const { return is_stop_update; }
  void SetIsStopUpdate(bool stop);
  void ClearTouch();
  /// Collected on first use.
  const std::vector<engine::Ref<Actor>>& actors();
  /// False for a point so near an actor that it is meant to pick them. `rayIsTouch` tells whether it is on ground.
  bool DudgeActor(engine::Vec2 position, bool& rayIsTouch);
  void PlayerMove_NavMesh(engine::Vec3 screen_point);

  // A virtual stick, which nothing drives.
  int MaxRidus = 80;
  engine::Ref<engine::SceneObject> background, pad;
  int touchId = -1;
  engine::Vec2 beginTouchPos{0};
  bool isJoyMove = false;
  int tempTouchID = -1;
  float timer = 0;
  float interval = 0.35f;

  engine::Ref<PlayerMove> player_move;
  engine::Ref<Player> player;
  engine::Ref<engine::Camera> mainCamera;
  /// Pixels around an actor in which a tap does not walk.
  float actorAroundArea = 45;
  /// A frame scrubs by `time_line_step` of the bar when the finger moves this many pixels, more than `timeOffset`
  /// degrees from the vertical.
  int DudgeDisatance = 6;
  float time_line_step = 0.005f;
  float timeOffset = 80;

 private:
  void Track(const engine::Touch& touch);
  void Follow(const engine::Touch& touch);
  bool IsSideways(engine::Vec2 motion) const;
  void Scrub(float dx);

  bool is_stop_update = false;
  /// Where on screen the pending walk goes.
  engine::Vec3 target{0};
  float lastPos = 0;
  /// How many frames the finger has scrubbed.
  float moveCount = 0;
  int fingerID = -1;
  std::vector<engine::Ref<Actor>> _actors;
  engine::Vec2 lastPoint{0};
  bool isMove = false;
  /// The finger is among this frame's touches.
  bool protect = false;
};

}  // namespace game
