/*
 * Runs the prison level from its opening card to the change of scene. Prison shows the first card
 * and then lifts the mask, while PrisonCameraController keeps the camera and mask at a fixed depth
 * from the player. PrisonTrigger acts by the name of its object: 1 and 3 show the speech bubbles,
 * 2 and 4 take them away, and 4 also plays the closing card and loads the next scene.
 */
#include "game/scenes/story/prison_scenes.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/framework/global_manager.h"

namespace game {

namespace {

// Starts the tween and returns at once, so callers that need the end of the fade must wait the
// same number of seconds. A null object is skipped.
void Fade(engine::SceneObject* object, float alpha, float seconds) {
  if (object) engine::Tween::FadeTo(object, alpha, {.seconds = seconds});
}

void SetDepth(engine::SceneObject* object, float z) {
  if (!object) return;
  engine::Vec3 position = object->Position();
  position.z = z;
  object->SetPosition(position);
}

/// Fades a drawing in, shows its subtitle, then fades both out and hides them: the prison's first and last card.
engine::Routine ShowDrawingCard(engine::Ref<engine::SceneObject> drawing, engine::Ref<engine::SceneObject> subtitle,
                                float seconds) {
  // The card has three equal parts. With 3 seconds, the drawing is in at 3, the subtitle stands
  // until 6, and both are faded out and hidden at 9.
  Fade(drawing, 1, seconds);
  co_await engine::Seconds(seconds);
  engine::SetActive(subtitle, true);
  co_await engine::Seconds(seconds);
  Fade(drawing, 0, seconds);
  Fade(subtitle, 0, seconds);
  co_await engine::Seconds(seconds);
  // Hidden only after the wait, or the fade would be cut short.
  engine::SetActive(subtitle, false);
  engine::SetActive(drawing, false);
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
  // Hidden first so that the drawing fades in alone.
  engine::SetActive(SubtitleGo, false);
  StartRoutine(Opening(), "Opening");
}

engine::Routine Prison::Opening() {
  co_await ShowDrawingCard(DrawingGo, SubtitleGo, FadeInTime);
  // The mask stays up until the whole card is over.
  engine::SetActive(MaskGo, false);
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
  // The distances placed in the scene replace the offsets from content. If the camera or mask is
  // missing, its content value stays.
  if (const engine::Camera* camera = engine::Camera::Main()) offsetCameraZ = camera->object().Position().z - player;
  if (MaskGo) offsetMaskZ = MaskGo->Position().z - player;
}

void PrisonCameraController::OnFrame() {
  if (!PlayerGo) return;
  const float player = PlayerGo->Position().z;
  // The camera is looked up again each frame, so a change of main camera is followed. Just the
  // depth is written; x and y are left alone.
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

// Gives null for an actor that is not set, which Fade accepts.
engine::SceneObject* PrisonTrigger::Bubble(const engine::Ref<engine::SceneObject>& actor, const char* name) const {
  return actor ? actor->Find(name) : nullptr;
}

void PrisonTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().tag != "Player") return;
  // The names must match exactly; a volume with another name does nothing.
  const std::string& role = object().name;
  if (role == "Trigger1" || role == "Trigger3") {
    StartRoutine(ShowBubbles());
  } else if (role == "Trigger2" || role == "Trigger4") {
    Fade(Bubble(actorLeft, "LeftChatBuble"), 0, 2);
    Fade(Bubble(actorRight, "RightChatBuble"), 0, 2);
    // Trigger2 waits out the 2-second bubble fade before hiding the actors. Trigger4 hides them
    // after 1 second, halfway through it, and goes on to the closing.
    StartRoutine(role == "Trigger2" ? HideActors(2, false) : HideActors(1, true));
  }
}

engine::Routine PrisonTrigger::ShowBubbles() {
  engine::SetActive(Bubble(actorLeft, "LeftChatBuble"), true);
  // The right-hand actor answers a second after the left.
  co_await engine::Seconds(1);
  engine::SetActive(Bubble(actorRight, "RightChatBuble"), true);
}

engine::Routine PrisonTrigger::HideActors(float after, bool closing) {
  co_await engine::Seconds(after);
  engine::SetActive(actorLeft, false);
  engine::SetActive(actorRight, false);
  if (closing) co_await Closing();
}

engine::Routine PrisonTrigger::Closing() {
  // The mask goes up before the card and is not lowered again, so it is still up when the next
  // scene is asked for.
  engine::SetActive(MaskGo, true);
  co_await ShowDrawingCard(drawingGo, SubtitleGo, FadeInTime);
  if (GlobalManager* global = GlobalManager::Instance()) global->LoadNextScene();
}

}  // namespace game
