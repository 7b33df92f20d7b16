/*
 * Holds four separate pieces of the real-world scenes: a camera flight that ends by triggering a
 * guide, a railway that loops, a door trigger that puts out a light, and an ending that shows its
 * texts in turn before changing scene. The flight and the ending are routines started from
 * OnStart, while the railway moves on each frame.
 */
#include "game/scenes/story/real_world_scenes.h"

#include "engine/animation/tween.h"
#include "game/framework/fader.h"
#include "game/screens/tutorial/guide_manager.h"

namespace game {

void RealWorldCameraMove::Describe(engine::Type<RealWorldCameraMove>& type) {
  type.Field("MoveDownTime", &RealWorldCameraMove::MoveDownTime)
      .Field("ZoomInTime", &RealWorldCameraMove::ZoomInTime)
      .Field("EndMoveDownPosition", &RealWorldCameraMove::EndMoveDownPosition)
      .Field("EndZoomInPosition", &RealWorldCameraMove::EndZoomInPosition)
      .Method("LoadIntroLevel", &RealWorldCameraMove::LoadIntroLevel)
      .Method("MoveDownComplete", &RealWorldCameraMove::MoveDownComplete)
      .Method("ZoomInComplete", &RealWorldCameraMove::ZoomInComplete);
}

void RealWorldCameraMove::OnStart() {
  RealWorldCamera = Get<engine::Camera>();
  StartRoutine(Flight(), "Flight");
}

engine::Routine RealWorldCameraMove::Flight() {
  // Counted from the start, the descent begins at 3 seconds, the zoom 2 seconds after the descent
  // ends, and the guide fires when the zoom is due to end.
  co_await engine::Seconds(3);
  // The descent moves y alone, and the zoom below moves x and z, so the height reached here is
  // kept. The completion methods are given as strings, so renaming one means changing it in
  // Describe as well.
  engine::Tween::MoveAxesTo(
      &object(), {.y = EndMoveDownPosition.y},
      {.seconds = MoveDownTime, .ease = engine::Ease::InOutExpo, .on_complete_method = "MoveDownComplete"});
  co_await engine::Seconds(MoveDownTime + 2);
  engine::Tween::MoveAxesTo(
      &object(), {.x = EndZoomInPosition.x, .z = EndZoomInPosition.z},
      {.seconds = ZoomInTime, .ease = engine::Ease::InOutExpo, .on_complete_method = "ZoomInComplete"});
  co_await engine::Seconds(ZoomInTime);
  if (GuideManager* guides = GuideManager::Instance()) guides->Trigger(0);
}

void RealWorldCameraMove::LoadIntroLevel() { Initiate::Fade("LevelIntro_En_Quenby", engine::kBlack, 2); }

void RailwayAnimation::Describe(engine::Type<RailwayAnimation>& type) {
  type.Field("speed", &RailwayAnimation::speed)
      .Field("StartPos", &RailwayAnimation::StartPos)
      .Field("moveTo", &RailwayAnimation::moveTo);
}

// Replaces any StartPos from content with the place where the object stands.
void RailwayAnimation::OnStart() { StartPos = object().LocalPosition(); }

void RailwayAnimation::OnFrame() {
  engine::Vec3 position = object().LocalPosition();
  position.x -= engine::DeltaTime() * speed;
  // Jumps back once past the limit and drops the overshoot: with moveTo at -100, a step to -100.3
  // returns to StartPos. StartPos must lie to the right of moveTo, or the object is put back every
  // frame and never travels.
  object().SetLocalPosition(position.x < moveTo ? StartPos : position);
}

void RealWorldDoorTrigger::Describe(engine::Type<RealWorldDoorTrigger>& type) {
  type.Field("lightBallGo", &RealWorldDoorTrigger::lightBallGo);
}

void RealWorldDoorTrigger::OnTriggerEnter(engine::Collider& other) {
  // The check is on the name of the object met, not on a tag. Nothing in this class lights the
  // ball again.
  if (other.object().name == "Door" && lightBallGo) lightBallGo->SetActive(false);
}

void RealWorldEnddingController::Describe(engine::Type<RealWorldEnddingController>& type) {
  type.Field("TextList", &RealWorldEnddingController::TextList)
      .Field("CurrentTextIndex", &RealWorldEnddingController::CurrentTextIndex)
      .Field("FadeInTime", &RealWorldEnddingController::FadeInTime)
      .Field("ShowTime", &RealWorldEnddingController::ShowTime)
      .Field("NestSeceneNameString", &RealWorldEnddingController::NestSeceneNameString)
      .Field("DrawingGo", &RealWorldEnddingController::DrawingGo)
      .Field("SubtitleGo", &RealWorldEnddingController::SubtitleGo)
      .Field("MaskGo", &RealWorldEnddingController::MaskGo);
}

void RealWorldEnddingController::OnStart() {
  // Overrides an index set by content, so the texts begin with the first.
  CurrentTextIndex = 0;
  for (engine::SceneObject* hidden : {SubtitleGo.Get(), DrawingGo.Get(), MaskGo.Get()}) {
    if (hidden) hidden->SetActive(false);
  }
  StartRoutine(ShowTexts(), "ShowTexts");
}

engine::Routine RealWorldEnddingController::ShowTexts() {
  // Earlier texts are not faded out, so they gather on the screen. An empty list goes straight to
  // the change of scene.
  for (; CurrentTextIndex < static_cast<int>(TextList.size()); ++CurrentTextIndex) {
    if (engine::SceneObject* text = TextList[CurrentTextIndex].Get()) {
      engine::Tween::FadeTo(text, 1, {.seconds = FadeInTime});
    }
    // Waited even for an unset entry, so a gap in the list works as a pause. Three texts with 2
    // seconds of fade and 1 of show take 9 seconds.
    co_await engine::Seconds(FadeInTime + ShowTime);
  }
  Initiate::Fade(NestSeceneNameString, engine::kBlack, 2);
}

}  // namespace game
