#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

/// The prison's opening: a drawing with its subtitle, shown and then taken away.
class Prison final : public engine::Component {
 public:
  enum PrisonState { PrisonState_1, PrisonState_2 };

  static void Describe(engine::Type<Prison>& type);
  void OnStart() override;

  engine::Ref<engine::SceneObject> DrawingGo;
  engine::Ref<engine::SceneObject> SubtitleGo;
  engine::Ref<engine::SceneObject> MaskGo;
  PrisonState CurrentPrisonState = PrisonState_1;
  float FadeInTime = 3;

 private:
  engine::Routine Opening();
};

/// Keeps the camera and the mask at their depth from the walking player.
class PrisonCameraController final : public engine::Component {
 public:
  static void Describe(engine::Type<PrisonCameraController>& type);
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> PlayerGo;
  engine::Ref<engine::SceneObject> MaskGo;
  float offsetCameraZ = 0;
  float offsetMaskZ = 0;
};

/// A volume along the prison corridor; its name says which speech bubbles it shows or takes away.
class PrisonTrigger final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<PrisonTrigger>& type);
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> actorLeft;
  engine::Ref<engine::SceneObject> actorRight;
  engine::Ref<engine::SceneObject> drawingGo;
  engine::Ref<engine::SceneObject> SubtitleGo;
  engine::Ref<engine::SceneObject> MaskGo;
  float FadeInTime = 3;

 private:
  engine::Routine ShowBubbles();
  engine::Routine HideActors(float after, bool closing);
  engine::Routine Closing();
  engine::SceneObject* Bubble(const engine::Ref<engine::SceneObject>& actor, const char* name) const;
};

}  // namespace game
