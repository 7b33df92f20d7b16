#include "game/scenes/story/prison_scenes.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/framework/global_manager.h"

namespace game {

namespace {

void Fade(engine::SceneObject* object, float alpha, float seconds) {
  if (object) engine::Tween::FadeTo(object, alpha, {.seconds = seconds});
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetDepth(engine::SceneObject* object, float z) {
  if (!object) return;
  engine::Vec3 position = object->Position();
  position.z = z;
  object->SetPosition(position);
}

}  // namespace

void Prison::Describe(engine::Type<Prison>& type) {
  type.Field("DrawingGo", &Prison::DrawingGo)
      .Field("SubtitleGo", &Prison::SubtitleGo)
      .Field("MaskGo", &Prison::MaskGo)
      .Field("CurrentPrisonState", &Prison::CurrentPrisonState)
      .Field("FadeInTime", &Prison::FadeInTime);
}

void Prison::OnStart() {
  CurrentPrisonState = PrisonState_1;
  Show(SubtitleGo, false);
  StartRoutine(Opening(), "Opening");
}

engine::Routine Prison::Opening() {
  Fade(DrawingGo, 1, FadeInTime);
  co_await engine::Seconds(FadeInTime);
  Show(SubtitleGo, true);
  co_await engine::Seconds(FadeInTime);
  Fade(DrawingGo, 0, FadeInTime);
  Fade(SubtitleGo, 0, FadeInTime);
  co_await engine::Seconds(FadeInTime);
  Show(SubtitleGo, false);
  Show(DrawingGo, false);
  Show(MaskGo, false);
}

void PrisonCameraController::Describe(engine::Type<PrisonCameraController>& type) {
  type.Field("PlayerGo", &PrisonCameraController::PlayerGo)
      .Field("MaskGo", &PrisonCameraController::MaskGo)
      .Field("offsetCameraZ", &PrisonCameraController::offsetCameraZ)
      .Field("offsetMaskZ", &PrisonCameraController::offsetMaskZ);
}

void PrisonCameraController::OnStart() {
  if (!PlayerGo) return;
  const float player = PlayerGo->Position().z;
  if (const engine::Camera* camera = engine::Camera::Main()) offsetCameraZ = camera->object().Position().z - player;
  if (MaskGo) offsetMaskZ = MaskGo->Position().z - player;
}

void PrisonCameraController::OnFrame() {
  if (!PlayerGo) return;
  const float player = PlayerGo->Position().z;
  if (engine::Camera* camera = engine::Camera::Main()) SetDepth(&camera->object(), player + offsetCameraZ);
  SetDepth(MaskGo, player + offsetMaskZ);
}

void PrisonTrigger::Describe(engine::Type<PrisonTrigger>& type) {
  type.Field("actorLeft", &PrisonTrigger::actorLeft)
      .Field("actorRight", &PrisonTrigger::actorRight)
      .Field("drawingGo", &PrisonTrigger::drawingGo)
      .Field("SubtitleGo", &PrisonTrigger::SubtitleGo)
      .Field("MaskGo", &PrisonTrigger::MaskGo)
      .Field("FadeInTime", &PrisonTrigger::FadeInTime);
}

engine::SceneObject* PrisonTrigger::Bubble(const engine::Ref<engine::SceneObject>& actor, const char* name) const {
  return actor ? actor->Find(name) : nullptr;
}

void PrisonTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().tag != "Player") return;
  const std::string& role = object().name;
  if (role == "Trigger1" || role == "Trigger3") {
    StartRoutine(ShowBubbles());
  } else if (role == "Trigger2" || role == "Trigger4") {
    Fade(Bubble(actorLeft, "LeftChatBuble"), 0, 2);
    Fade(Bubble(actorRight, "RightChatBuble"), 0, 2);
    StartRoutine(role == "Trigger2" ? HideActors(2, false) : HideActors(1, true));
  }
}

engine::Routine PrisonTrigger::ShowBubbles() {
  Show(Bubble(actorLeft, "LeftChatBuble"), true);
  co_await engine::Seconds(1);
  Show(Bubble(actorRight, "RightChatBuble"), true);
}

engine::Routine PrisonTrigger::HideActors(float after, bool closing) {
  co_await engine::Seconds(after);
  Show(actorLeft, false);
  Show(actorRight, false);
  if (closing) co_await Closing();
}

engine::Routine PrisonTrigger::Closing() {
  Show(MaskGo, true);
  Fade(drawingGo, 1, FadeInTime);
  co_await engine::Seconds(FadeInTime);
  Show(SubtitleGo, true);
  co_await engine::Seconds(FadeInTime);
  Fade(drawingGo, 0, FadeInTime);
  Fade(SubtitleGo, 0, FadeInTime);
  co_await engine::Seconds(FadeInTime);
  Show(drawingGo, false);
  Show(SubtitleGo, false);
  if (GlobalManager* global = GlobalManager::Instance()) global->LoadNextScene();
}

}  // namespace game
