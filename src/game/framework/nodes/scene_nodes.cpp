/*
 * Carries out what a scene's graph asks of the trial room, the tutorials, the widgets and sound.
 * Most nodes pass their arguments straight to the object the graph supplies; tutorial objects are
 * instead looked up by type, and the room for the map rotation is searched for in the scene. Timed
 * movements hold no progress here: the graph calls again with the time left, and ValueAtTimeLeft
 * works out the value afresh. Fades differ, as a tween carries them on after the call. Language 1
 * selects the English clips, voice events and tip size.
 */
#include "game/framework/nodes/scene_nodes.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/framework/glitch_blend.h"
#include "game/framework/global_manager.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"

namespace game::nodes {

namespace {

// Searched for inside the tip's text, so it has to match the English wording letter for letter;
// otherwise the tip gets the normal size.
constexpr std::string_view kLongTipEn = "Every room has its own share of the story";
constexpr int kTipFontSize = 30;
constexpr int kLongTipFontSizeEn = 24;

// Falls back to 0, so without a localization manager the code here behaves as in language 0.
int Language() {
  const LocalizationManager* texts = LocalizationManager::Instance();
  return texts ? texts->currentLanguageID : 0;
}

UITutorialObject* TutorialObject(TutorialObjectType type) {
  const UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  return tutorials ? tutorials->GetTutorialObjectByTyp(type) : nullptr;
}

void Fade(engine::Image& image, float from, float to, float seconds) {
  // The starting alpha is set at once, so the tween begins there whatever the image showed before.
  image.SetAlpha(from);
  engine::Tween::FadeTo(&image.object(), to, {.seconds = seconds});
}

}  // namespace

float ValueAtTimeLeft(float start, float end, float lefttime, float totaltime) {
  // Turns time left into time passed: with 1 left of 4, the blend is asked for the value at 3 of
  // 4.
  return BlendOverTime(start, end, totaltime - lefttime, totaltime);
}

void PlayVideo::Invoke(TrialRoomVideoComponent& video, engine::Callback<> VideoCompleteCallBack) {
  video.PlayVideo();
  video.RegisteVideo({}, std::move(VideoCompleteCallBack));
}

void PrepareVideo::Invoke(TrialRoomVideoComponent& video, int levelID) { video.StartToPrepareVideo(levelID); }

void LoadSceneAsync::Invoke(TrialRoomController& room, std::string LevelName, engine::Callback<> /*Load*/) {
  room.LoadNextScene(LevelName, {});
}

void MoveActress::Invoke(TrialRoomController& room, StepDirection dir, float time) { room.MoveSteps(dir, time); }
void StartShakingEyes::Invoke(TrialRoomController& room) { room.ShakingEyes(true); }

// Both timers are cleared along with the flag, so no shaking time is left over in the room.
void StopShakingEyes::Invoke(TrialRoomController& room) {
  room.bIsShaking = false;
  room.fTotalShakeTime = 0;
  room.fCurrentShakeTime = 0;
}

void SetMapRotationAnim::Invoke(int a, bool b) {
  const GlobalManager* global = GlobalManager::GetInstance();
  // While clicking is not allowed the request is dropped quietly; only a missing room is logged as
  // an error.
  if (!global || !global->IsSetCanClick) return;
  TrialRoomController* room = engine::FindComponent<TrialRoomController>();
  if (!room) {
    engine::LogError("choose trialroomcontroller fail,class -> FlowNodeCommon.SetMapRotationAnim");
    return;
  }
  room->SetMapRotation(a, b);
}

void UpdateActressPosition::Invoke(engine::SceneObject& transform, float lefttime, float totaltime,
                                   engine::Vec3 startPos, engine::Vec3 endPos) {
  // Built from the two end points on each call, not from the present position, so a skipped call
  // leaves no drift. The heights of startPos and endPos are ignored.
  transform.SetPosition({ValueAtTimeLeft(startPos.x, endPos.x, lefttime, totaltime), 0,
                         ValueAtTimeLeft(startPos.z, endPos.z, lefttime, totaltime)});
}

void SetEyeScaleY::Invoke(engine::Frame& rect, float lefttime, float totaltime, float startY, float destY) {
  engine::SceneObject& object = rect.object();
  // The whole scale is read first so that x and z survive the write.
  engine::Vec3 scale = object.LocalScale();
  scale.y = ValueAtTimeLeft(startY, destY, lefttime, totaltime);
  object.SetLocalScale(scale);
}

void OpenEyes::Invoke(BlinkEffect& blink, engine::Callback<> onComplete, engine::Callback<> onFadeInComplete) {
  blink.Blink(std::move(onComplete), std::move(onFadeInComplete));
}

engine::Frame* FlowNodeGetTutorialObjectByType::Invoke(TutorialObjectType type) {
  const UITutorialObject* found = TutorialObject(type);
  return found ? found->Get<engine::Frame>() : nullptr;
}

void FlowNodeFollow::Invoke(TutorialObjectType srcType, TutorialObjectType dstType, float offsetX, float offsetY) {
  UITutorialObject* source = TutorialObject(srcType);
  const UITutorialObject* target = TutorialObject(dstType);
  const engine::Camera* main = engine::Camera::Main();
  if (!source || !target || !main) return;
  const engine::Vec3 there = target->object().Position();
  const engine::Vec3 screen = main->WorldToScreen(there);
  // The offsets are added after the projection, so they are in screen units, not world units. The
  // depth is the target's world z, not the one from the projection.
  source->object().SetPosition({screen.x + offsetX, screen.y + offsetY, there.z});
}

void FlowNodeShowWindowTips::Invoke(TutorialObjectType type, std::string strTitle, std::string strContent) {
  UITutorialObject* tip = TutorialObject(type);
  if (!tip || !tip->Get<engine::Frame>()) return;
  engine::SceneObject& object = tip->object();
  // Switched on before the type is looked at, so the buttons and movement tips that return below
  // are shown too, with their texts untouched.
  engine::SetActive(&object, true);
  using enum TutorialObjectType;
  switch (type) {
    case TutorialObjectType_ForwardButton:
    case TutorialObjectType_RestartButton:
    case TutorialObjectType_AnswerButton:
    case TutorialObjectType_TipsPlayerMove:
    case TutorialObjectType_TipsPlayerClickMove:
    case TutorialObjectType_BackwardButton:
      return;
    case TutorialObjectType_TipsWindow: {
      if (engine::Text* title = object.Find<engine::Text>("TipsTitle")) title->SetText(strTitle);
      engine::Text* content = object.Find<engine::Text>("TipsContext");
      if (!content) return;
      // The size is written for each tip because the label is reused: after a long English tip at
      // 24, the next ordinary one goes back to 30.
      const bool long_tip = Language() == 1 && strContent.find(kLongTipEn) != std::string::npos;
      content->SetFontSize(long_tip ? kLongTipFontSizeEn : kTipFontSize);
      content->SetText(strContent);
      return;
    }
    default:
      // Only the first child that yields a label gets the content, and then the search ends.
      // Inactive labels count, so a hidden text can be filled in. The title is not used for these
      // types.
      for (engine::SceneObject* child : object.Children()) {
        if (engine::Text* label = child->GetBelow<engine::Text>(engine::Inactive::Include)) {
          label->SetText(strContent);
          return;
        }
      }
  }
}

void FlowNodeFadeIn::Invoke(engine::Image& image, float fadeTime) { Fade(image, 0, 1, fadeTime); }
void FlowNodeFadeOut::Invoke(engine::Image& image, float fadeTime) { Fade(image, 1, 0, fadeTime); }

void SetUIPosXByTime::Invoke(engine::Frame& rect, float lefttime, float totaltime, float startX, float destX) {
  // Reading the position first keeps y, so this node and SetUIPosYByTime can move the same frame
  // together.
  engine::Vec2 position = rect.AnchoredPosition();
  position.x = ValueAtTimeLeft(startX, destX, lefttime, totaltime);
  rect.SetAnchoredPosition(position);
}

void SetUIPosYByTime::Invoke(engine::Frame& rect, float lefttime, float totaltime, float startY, float destY) {
  engine::Vec2 position = rect.AnchoredPosition();
  position.y = ValueAtTimeLeft(startY, destY, lefttime, totaltime);
  rect.SetAnchoredPosition(position);
}

void SetPositionByTransform::Invoke(engine::Frame& OrgRtf, engine::SceneObject& DestTf) {
  if (const engine::Frame* target = DestTf.Get<engine::Frame>()) {
    // The position is copied first, because the shift below starts from the anchored position that
    // results from it.
    OrgRtf.object().SetPosition(DestTf.Position());
    // For a target of 200 by 80 the frame ends up 100 to the right of the copied position and 40
    // below it.
    const engine::Vec2 half = target->SizeDelta() * 0.5f;
    OrgRtf.SetAnchoredPosition(OrgRtf.AnchoredPosition() + engine::Vec2(half.x, -half.y));
    return;
  }
  // A target without a frame stands in the world, so its place goes through two cameras: the main
  // one to the screen, then the root's one into the canvas. If the second conversion gives
  // nothing, the frame stays where it was.
  const UIRoot* root = UIRoot::GetInstance();
  const engine::Camera* main = engine::Camera::Main();
  const engine::Frame* canvas = root ? root->Get<engine::Frame>() : nullptr;
  if (!canvas || !main) return;
  const engine::Vec3 screen = main->WorldToScreen(DestTf.Position());
  if (const std::optional<engine::Vec2> local = canvas->ScreenToLocal({screen.x, screen.y}, root->GetCamera())) {
    OrgRtf.SetAnchoredPosition(*local);
  }
}

void SetSkeletonGraphicAnim::Invoke(engine::Skeleton& sgp, std::string strAnim, bool bLoop,
                                    engine::Callback<> callback) {
  if (strAnim.empty()) return;
  // The callback is added only once the animation has been found, so a wrong name leaves no
  // listener behind. An empty name is skipped above without an error.
  if (!sgp.SetAnimation(strAnim, bLoop)) {
    engine::LogError("scene -> {} ; c_m -> FlowNodeCommon.SetSkeletonGraphicAnim ; error info -> no animation {}",
                     engine::Scenes().ActiveName(), strAnim);
    return;
  }
  sgp.on_complete.Add(std::move(callback));
}

void RemoveCompleteCallBack::Invoke(engine::Skeleton& sgp, engine::Callback<> callback) {
  sgp.on_complete.Remove(callback);
}

void SubtitleAnimation::Invoke(engine::SceneObject& subGo, std::string strAnim) {
  // In language 1 "Intro" plays the clip "IntroEN"; in other languages the name is used as it is.
  if (engine::ClipPlayer* clips = subGo.Get<engine::ClipPlayer>())
    clips->Play(Language() == 1 ? strAnim + "EN" : strAnim);
}

void StopAnimation::Invoke(engine::SceneObject& subGo) {
  if (engine::ClipPlayer* clips = subGo.Get<engine::ClipPlayer>()) {
    // Stops by fixed name, the same names that SubtitleAnimation forms when it is given
    // "SubtitleAnimation".
    clips->Stop(Language() == 1 ? "SubtitleAnimationEN" : "SubtitleAnimation");
  }
}

void PlaySoundEvent::Invoke(std::string evt, engine::SceneObject* go) { engine::Audio::Get().PostEvent(evt, go); }

void SetSoundRTPC::Invoke(std::string evt, engine::SceneObject* go, float value) {
  // The value goes before the object here, the reverse of the node's own order.
  engine::Audio::Get().SetParameter(evt, value, go);
}

void SetSoundSwitch::Invoke(std::string group, std::string state, engine::SceneObject* go) {
  engine::Audio::Get().SetSwitch(group, state, go);
}

float GetSoundEventDuration::Invoke(std::string evtName) {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global ? global->GetEventDuration(evtName) : 0;
}

std::string GetCurrentSoundEventName::Invoke(std::string name) {
  // Needed before the switch: Language() answers 0 without a manager, which would pick the
  // "Play_CVO_" event.
  if (!LocalizationManager::Instance()) return {};
  switch (Language()) {
    case 0:
      // The name "door" becomes "Play_CVO_door" here and "Play_EVO_door" in language 1.
      return "Play_CVO_" + name;
    case 1:
      return "Play_EVO_" + name;
    default:
      return {};
  }
}

}  // namespace game::nodes
