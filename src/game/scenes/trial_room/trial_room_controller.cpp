/*
 * Runs a room in which an actress walks between way points, an eye mask opens and closes, a wall
 * map brings up a video screen, and the next scene loads while held back. OnStart finds its
 * objects by name and pushes the input handler, which OnDestroy pops. SetMapRotation ties the map
 * to the video: it switches the movie image and asks TrialRoomVideoComponent to prepare, and that
 * component sets WhetherHideRawImage here when it is done. GameVideoManager learns of the room's
 * coming and going through TrialRoomLoaded and ActionTrialRoomUnload.
 */
#include "game/scenes/trial_room/trial_room_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_room.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/framework/global_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/scene_handlers.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/trial_room/trial_room_clickers.h"
#include "game/scenes/trial_room/trial_room_video_component.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {
constexpr float kShakeSeconds = 2;
constexpr float kHiddenImageDepth = 300;
/// The seed of the game's chance from the trial room on.
constexpr std::uint32_t kChanceSeed = 100;
/// Before the last level the screen keeps its video where it is.
constexpr int kLevelWithFixedImage = 4;

engine::SceneObject* FindBelow(engine::SceneObject& root, std::string_view name) {
  for (engine::SceneObject* object : root.Subtree(engine::Inactive::Include))
    if (object->name == name) return object;
  return nullptr;
}

template <class T>
T* ActiveClicker(engine::SceneObject& root, std::string_view name) {
  engine::SceneObject* found = FindBelow(root, name);
  return found && found->IsActive() ? found->Get<T>() : nullptr;
}

void PostOn(engine::SceneObject* object, const engine::SoundId& event) {
  if (object && event) engine::Audio::Get().PostEvent(event, object);
}
}  // namespace

// Two entries adapt signatures: MoveSteps takes a plain int and casts it unchecked, which is why
// the method tests the range itself, and LoadNextScene leaves out the callback.
void TrialRoomController::Describe(engine::Type<TrialRoomController>& type) {
  type.Field("ListenerGo", &TrialRoomController::ListenerGo)
      .Field("ActorGo", &TrialRoomController::ActorGo)
      .Field("DoorGo", &TrialRoomController::DoorGo)
      .Field("TrialRoom", &TrialRoomController::TrialRoom)
      .Field("EyeMaskRtf", &TrialRoomController::EyeMaskRtf)
      .Field("TxtTrialRoomSceneName", &TrialRoomController::TxtTrialRoomSceneName)
      .Field("ActressTF", &TrialRoomController::ActressTF)
      .Field("ActressWayPointList", &TrialRoomController::ActressWayPointList)
      .Field("Map", &TrialRoomController::Map)
      .Field("WhetherHideRawImage", &TrialRoomController::WhetherHideRawImage)
      .Field("bIsShaking", &TrialRoomController::bIsShaking)
      .Field("fTotalShakeTime", &TrialRoomController::fTotalShakeTime)
      .Field("fCurrentShakeTime", &TrialRoomController::fCurrentShakeTime)
      .Field("CurrentLoadSceneFinished", &TrialRoomController::CurrentLoadSceneFinished)
      .Field("InRoom", &TrialRoomController::InRoom)
      .Method("ShakingEyes", &TrialRoomController::ShakingEyes)
      .Method("StopShakingEyes", &TrialRoomController::StopShakingEyes)
      .Method(
          "MoveSteps", +[](TrialRoomController& room, int dir,
                           float time) { room.MoveSteps(static_cast<StepDirection>(dir), time); })
      .Method("SetMapRotation", &TrialRoomController::SetMapRotation)
      .Method("SetRawImageState", &TrialRoomController::SetRawImageState)
      .Method(
          "LoadNextScene",
          +[](TrialRoomController& room, const std::string& scene) { room.LoadNextScene(scene, nullptr); })
      .Method("SetCuurentLoadSceneActivateion", &TrialRoomController::SetCuurentLoadSceneActivateion)
      .Method("GetCuurentLoadSceneActivateion", &TrialRoomController::GetCuurentLoadSceneActivateion)
      .Method("OnCompleteMove", &TrialRoomController::OnCompleteMove);
}

// Constructor and destructor are defined here because the header only forward-declares
// Input_TrialRoom, and the unique_ptr holding it needs the full type to delete it.
TrialRoomController::TrialRoomController() = default;
TrialRoomController::~TrialRoomController() = default;

void TrialRoomController::OnWake() {
  engine::Scenes().unloaded.Add({this, &TrialRoomController::OnSceneUnloaded});
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->TrialRoomLoaded = true;
}

void TrialRoomController::OnStart() {
  // Every later draw of the game's chance follows from here, whichever way the run came in.
  engine::SeedRandom(kChanceSeed);
  CurrentLoadSceneFinished = false;
  if (DoorGo)
    if (const Actor* door = DoorGo->Get<Actor>()) PostOn(DoorGo.Get(), door->DefaultStepStopEvent);
  engine::SceneObject& root = object().Top();
  if (engine::SceneObject* canvas = engine::FindObject("Canvas (1)"))
    t_UIMainMenuComponent = canvas->GetBelow<UIMainMenuComponent>(engine::Inactive::Include);
  if (!input) {
    input = std::make_unique<Input_TrialRoom>();
    if (engine::SceneObject* drug = FindBelow(root, "DrugFigure")) input->drug_figure = drug->Get<engine::Skeleton>();
    if (engine::SceneObject* ashtray = FindBelow(root, "AshtrayFigure"))
      input->ashtray_figure = ashtray->Get<engine::Skeleton>();
    input->pad = ActiveClicker<TrialRoomClicker>(root, "PadClicker");
    input->drug = ActiveClicker<TrialRoomClicker>(root, "DrugClicker");
    input->ashtray = ActiveClicker<TrialRoomClicker>(root, "AshtrayClicker");
    input->door = ActiveClicker<TrialRoomClicker>(root, "DoorClicker");
    if (t_UIMainMenuComponent) input->on_option = {t_UIMainMenuComponent.Get(), &UIMainMenuComponent::OnEscButton};
  }
  // The manager gets a plain pointer while this component keeps ownership, so OnDestroy has to pop
  // it before the handler is freed.
  InputModuleManager::Push(input.get());
  if (GlobalManager* global = GlobalManager::Instance()) global->IsSetCanClick = false;
  m_movieImage = FindBelow(root, kMovieImageName);
  RT_Rect = m_movieImage ? m_movieImage->Get<engine::Frame>() : nullptr;
  // Stored before ResetMap, since SetRawImageState places the image relative to this position and
  // may move it by kHiddenImageDepth.
  if (RT_Rect) rt_origin_pos = RT_Rect->AnchoredPosition3D();
  ResetMap();
  ActressActor();
}

Actor* TrialRoomController::ActressActor() {
  if (!actor && ActressTF) actor = ActressTF->Get<Actor>();
  return actor.Get();
}

// Starts one sweep of the mask's vertical scale from its present value, growing when bOpen is true
// and shrinking when false. OnFrame calls this again with the opposite flag when a sweep ends, so
// the motion repeats until StopShakingEyes, which leaves the mask at the scale it has reached.
void TrialRoomController::ShakingEyes(bool bOpen) {
  bIsOpen = bOpen;
  bIsShaking = true;
  fTotalShakeTime = kShakeSeconds;
  fCurrentShakeTime = 0;
  const int amount = engine::RandomInt(2, 3);
  fAddShakeScaleY = static_cast<float>(bOpen ? amount : -amount);
  fStartShakeScaleY = EyeMaskRtf ? EyeMaskRtf->LocalScale().y : 0;
}

void TrialRoomController::StopShakingEyes() {
  bIsShaking = false;
  fTotalShakeTime = 0;
  fCurrentShakeTime = 0;
}

void TrialRoomController::OnFrame() {
  if (!bIsShaking) return;
  if (fCurrentShakeTime >= fTotalShakeTime) return ShakingEyes(!bIsOpen);
  fCurrentShakeTime += engine::DeltaTime();
  if (!EyeMaskRtf || fTotalShakeTime <= 0) return;
  engine::Vec3 scale = EyeMaskRtf->LocalScale();
  // Linear in time: from a start of 1 with an added 2, the scale is 2 after one second and 3 after
  // two. The time is not clamped, so the last frame may go slightly past that.
  scale.y = fStartShakeScaleY + fAddShakeScaleY * fCurrentShakeTime / fTotalShakeTime;
  EyeMaskRtf->SetLocalScale(scale);
}

void TrialRoomController::MoveSteps(StepDirection dir, float fTime) {
  // The direction is the index into ActressWayPointList, so the list must follow the enum's order:
  // left 0, back 1, right 2, front 3. With only two way points, right (2) returns before anything
  // is touched.
  const int mark = static_cast<int>(dir);
  if (mark < 0 || mark > 3 || !ActressTF || mark >= static_cast<int>(ActressWayPointList.size()) ||
      !ActressWayPointList[mark])
    return;
  endPos = ActressWayPointList[mark]->Position();
  fTotalMoveTime = fTime;
  // The walk in progress is dropped first, so that two tweens do not pull the actress towards
  // different points.
  engine::Tween::Stop(ActressTF.Get());
  engine::Tween::MoveTo(
      ActressTF.Get(), endPos,
      {.seconds = fTime, .ease = engine::Ease::Linear, .on_complete = {this, &TrialRoomController::OnCompleteMove}});
  if (Actor* walker = ActressActor()) {
    PostOn(ActressTF.Get(), walker->DefaultStepPlayEvent);
    walker->IsPlayingSound = true;
  }
}

void TrialRoomController::OnCompleteMove() { StopStepSound(); }

void TrialRoomController::StopStepSound() {
  Actor* walker = ActressActor();
  // Both the end of a walk and OnDestroy come here; the flag keeps the stop event from being
  // posted when no steps are sounding.
  if (!walker || !walker->IsPlayingSound) return;
  walker->IsPlayingSound = false;
  PostOn(ActressTF.Get(), walker->DefaultStepStopEvent);
}

// Switches piece index and the base piece, the last entry of Map, on or off together, and disables
// the renderers of the others. With four pieces, index 1 and en true, pieces 1 and 3 are on and 0
// and 2 off. The Map.size() that ResetMap passes matches no piece, so the base is left as it is.
void TrialRoomController::SetMapRotation(int index, bool en) {
  if (Map.empty()) return engine::LogError("map is null");
  const int last = static_cast<int>(Map.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    engine::SpriteRenderer* piece = Map[i].Get();
    if (i == index) {
      if (piece) {
        piece->SetEnabled(en);
        piece->object().SetActive(en);
      }
      if (engine::SpriteRenderer* base = Map[last].Get()) {
        base->object().SetActive(en);
        base->SetEnabled(en);
      }
      SetRawImageState(en);
      if (!en) continue;
      if (piece && piece->object().Parent())
        if (engine::Animator* animator = piece->object().Parent()->Get<engine::Animator>())
          animator->SetTrigger("show_map");
      // The component prepares only once, so showing the map again does not restart the video.
      if (TrialRoomVideoComponent* video = engine::FindComponent<TrialRoomVideoComponent>())
        video->StartToPrepareVideo();
    } else if (i != last && piece) {
      piece->SetEnabled(false);
    }
  }
  if (!en) SetRawImageState(false);
}

// True activates the image at its stored place; false deactivates it and moves it 300 along z.
// Nothing changes on saved level 4, or while WhetherHideRawImage is false, as it is by default
// until the video component finishes preparing.
void TrialRoomController::SetRawImageState(bool is_hide) {
  const GameSaveManager* save = GameSaveManager::Instance();
  if (save && save->GetCurrentLevelID() == kLevelWithFixedImage) return;
  if (!WhetherHideRawImage || !m_movieImage) return;
  m_movieImage->SetActive(is_hide);
  if (RT_Rect) RT_Rect->SetAnchoredPosition3D(rt_origin_pos + engine::Vec3{0, 0, is_hide ? 0 : kHiddenImageDepth});
}

void TrialRoomController::LoadNextScene(const std::string& strLevel, engine::Callback<> loadComplete) {
  if (t_UIMainMenuComponent && t_UIMainMenuComponent->BackToMenu) t_UIMainMenuComponent->BackToMenu->SetActive(false);
  // Started before ao is assigned, which works because the routine waits a frame before reading
  // it.
  StartRoutine(WaitForLoad(std::move(loadComplete)), "LoadNextScene");
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->ShowVideo(false);
  ao = engine::Scenes().LoadInBackground(strLevel);
  if (ao) ao->allow_activation = false;
}

// Checks once a frame until progress reaches 0.9, not 1, and then reports the load as finished. If
// there is no load, it ends without setting the flag or calling loadComplete.
engine::Routine TrialRoomController::WaitForLoad(engine::Callback<> loadComplete) {
  co_await engine::NextFrame();
  while (ao && ao->progress < 0.9f) co_await engine::NextFrame();
  if (!ao) co_return;
  CurrentLoadSceneFinished = true;
  loadComplete();
}

// Has an effect only after LoadNextScene has produced a load. The matching getter returns
// CurrentLoadSceneFinished, which tells whether the load has got far enough, not the value set
// here.
void TrialRoomController::SetCuurentLoadSceneActivateion(bool bFlag) {
  if (!ao) return;
  engine::LogInfo("########## Level activate");
  ao->allow_activation = bFlag;
}

void TrialRoomController::OnSceneUnloaded(const std::string& scene) {
  if (scene != TxtTrialRoomSceneName) return;
  // Unsubscribed on the first match, so the unload action runs once for this room; unloads of
  // other scenes leave the subscription in place.
  engine::Scenes().unloaded.Remove({this, &TrialRoomController::OnSceneUnloaded});
  engine::LogInfo("######## TrialRoomSceneUnload");
  if (GameVideoManager* videos = GameVideoManager::Instance(); videos && videos->ActionTrialRoomUnload)
    videos->ActionTrialRoomUnload();
}

void TrialRoomController::OnDisable() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->TrialRoomLoaded = false;
}

void TrialRoomController::OnDestroy() {
  if (input) InputModuleManager::Pop(input.get());
  for (const engine::Ref<engine::SceneObject>& holder : {ListenerGo, ActorGo}) {
    if (!holder || !TrialRoom) continue;
    for (engine::SoundOccupant* occupant : holder->GetAllBelow<engine::SoundOccupant>())
      if (occupant->IsEnabled()) occupant->LeaveRoom(TrialRoom.Get());
  }
  StopStepSound();
}

// Losing focus stops game time. On return the map is reset unless IsSetCanClick is set, and time
// runs again unless the game is paused, so a pause made earlier survives. With no GlobalManager
// both happen.
void TrialRoomController::OnFocus(bool focused) {
  GlobalManager* global = GlobalManager::Instance();
  if (!focused) {
    engine::Time().scale = 0;
    return;
  }
  if (!(global && global->IsSetCanClick)) ResetMap();
  if (!(global && global->ispaused)) engine::Time().scale = 1;
}

}  // namespace game
