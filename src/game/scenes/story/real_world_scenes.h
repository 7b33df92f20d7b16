#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace game {

/// The camera's flight down and in at the start of the real world, which ends with the first guide.
class RealWorldCameraMove final : public engine::Component {
 public:
  static void Describe(engine::Type<RealWorldCameraMove>& type);
  void OnStart() override;
  void LoadIntroLevel();
  void MoveDownComplete() {}
  void ZoomInComplete() {}

  float MoveDownTime = 4;
  float ZoomInTime = 4;
  engine::Vec3 EndMoveDownPosition{0};
  engine::Vec3 EndZoomInPosition{0};
  engine::Ref<engine::Camera> RealWorldCamera;

 private:
  engine::Routine Flight();
};

/// Scrolls its object to the left and puts it back at the start once it has gone far enough.
class RailwayAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<RailwayAnimation>& type);
  void OnStart() override;
  void OnFrame() override;

  float speed = 1;
  engine::Vec3 StartPos{0};
  float moveTo = -10;
};

/// Puts out the light ball once the door has arrived.
class RealWorldDoorTrigger final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<RealWorldDoorTrigger>& type);
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> lightBallGo;
};

/// The texts of the real-world ending, one after another, then the scene that follows.
class RealWorldEnddingController final : public engine::Component {
 public:
  static void Describe(engine::Type<RealWorldEnddingController>& type);
  void OnStart() override;

  std::vector<engine::Ref<engine::SceneObject>> TextList;
  int CurrentTextIndex = 0;
  float FadeInTime = 1;
  float ShowTime = 1;
  std::string NestSeceneNameString;
  engine::Ref<engine::SceneObject> DrawingGo;
  engine::Ref<engine::SceneObject> SubtitleGo;
  engine::Ref<engine::SceneObject> MaskGo;

 private:
  engine::Routine ShowTexts();
};

/// Kept for the real world's music switch, which needs no behaviour.
class RealWorldSwitch final : public engine::Component {
 public:
  static void Describe(engine::Type<RealWorldSwitch>&) {}
};

}  // namespace game
