/*
 * Declares the nodes with which a scene's graph works on the trial room, the tutorials, the
 * widgets and sound. The template arguments of a node repeat the signature of its Invoke, with the
 * result first for a FunctionNode, so the two have to be changed together. Nodes that take
 * lefttime and totaltime set one moment of a movement, and the graph has to call them again as the
 * time runs down. A node also has to be listed in RegisterNodeTypes.
 */
#pragma once

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/graph/graph_node.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/effects/blink_effect.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/trial_room/trial_room_video_component.h"
#include "game/screens/tutorial/ui_tutorial_object.h"

// What the scenes' graphs may do to the trial room, the tutorials, the screen's widgets and sound.
namespace game::nodes {

/// The value at this moment of a movement that the graph drives: the start when all the time is left, the end when
/// none is. Not limited, and the end when the movement has no length.
float ValueAtTimeLeft(float start, float end, float lefttime, float totaltime);

// Starts the video first and then registers the callback for its completion.
struct PlayVideo final : engine::ActionNode<TrialRoomVideoComponent&, engine::Callback<>> {
  void Invoke(TrialRoomVideoComponent& video, engine::Callback<> VideoCompleteCallBack) override;
};
struct PrepareVideo final : engine::ActionNode<TrialRoomVideoComponent&, int> {
  void Invoke(TrialRoomVideoComponent& video, int levelID) override;
};
struct LoadSceneAsync final : engine::ActionNode<TrialRoomController&, std::string, engine::Callback<>> {
  void Invoke(TrialRoomController& room, std::string LevelName, engine::Callback<> Load) override;
};
struct MoveActress final : engine::ActionNode<TrialRoomController&, StepDirection, float> {
  void Invoke(TrialRoomController& room, StepDirection dir, float time) override;
};
// Shaking goes on in the room after the call; StopShakingEyes is the counterpart that ends it.
struct StartShakingEyes final : engine::ActionNode<TrialRoomController&> {
  void Invoke(TrialRoomController& room) override;
};
struct StopShakingEyes final : engine::ActionNode<TrialRoomController&> {
  void Invoke(TrialRoomController& room) override;
};
// Takes no room from the graph: it finds one in the scene, and acts only while the global manager
// allows clicking.
struct SetMapRotationAnim final : engine::ActionNode<int, bool> {
  void Invoke(int a, bool b) override;
};
/// Along the floor: the height is always 0.
struct UpdateActressPosition final
    : engine::ActionNode<engine::SceneObject&, float, float, engine::Vec3, engine::Vec3> {
  void Invoke(engine::SceneObject& transform, float lefttime, float totaltime, engine::Vec3 startPos,
              engine::Vec3 endPos) override;
};
// Changes the vertical scale alone; going from 1 to 0 flattens the frame without altering its
// width.
struct SetEyeScaleY final : engine::ActionNode<engine::Frame&, float, float, float, float> {
  void Invoke(engine::Frame& rect, float lefttime, float totaltime, float startY, float destY) override;
};
// Both callbacks have the same type, so the compiler will not notice a swap: completion comes
// first, the end of the fade-in second.
struct OpenEyes final : engine::ActionNode<BlinkEffect&, engine::Callback<>, engine::Callback<>> {
  void Invoke(BlinkEffect& blink, engine::Callback<> onComplete, engine::Callback<> onFadeInComplete) override;
};

// Null when the tutorials, the object or its frame cannot be found, so the graph has to allow for
// that.
struct FlowNodeGetTutorialObjectByType final : engine::FunctionNode<engine::Frame*, TutorialObjectType> {
  engine::Frame* Invoke(TutorialObjectType type) override;
};
// Places the source once for each call. To keep up with a moving target or camera, the graph has
// to call it repeatedly.
struct FlowNodeFollow final : engine::ActionNode<TutorialObjectType, TutorialObjectType, float, float> {
  void Invoke(TutorialObjectType srcType, TutorialObjectType dstType, float offsetX, float offsetY) override;
};
// Shows the object and, depending on its type, fills in its text. The title is used only for
// TutorialObjectType_TipsWindow.
struct FlowNodeShowWindowTips final : engine::ActionNode<TutorialObjectType, std::string, std::string> {
  void Invoke(TutorialObjectType type, std::string strTitle, std::string strContent) override;
};

struct SetText final : engine::ActionNode<engine::Text&, std::string> {
  void Invoke(engine::Text& label, std::string strContent) override { label.SetText(strContent); }
};
/// The room between the label's characters, in the label's own units.
struct SetCharacterSpace final : engine::ActionNode<engine::Text&, float> {
  void Invoke(engine::Text& label, float space) override { label.letter_spacing = space; }
};
struct SetImage final : engine::ActionNode<engine::Image&, engine::Texture*> {
  void Invoke(engine::Image& image, engine::Texture* sprite) override { image.sprite = sprite; }
};
// Starts from alpha 0 even if the image was already visible, and returns before the fade is over.
struct FlowNodeFadeIn final : engine::ActionNode<engine::Image&, float> {
  void Invoke(engine::Image& image, float fadeTime) override;
};
// Only the alpha changes: at the end the image is transparent, but its object has not been
// switched off.
struct FlowNodeFadeOut final : engine::ActionNode<engine::Image&, float> {
  void Invoke(engine::Image& image, float fadeTime) override;
};
struct SetUIPosXByTime final : engine::ActionNode<engine::Frame&, float, float, float, float> {
  void Invoke(engine::Frame& rect, float lefttime, float totaltime, float startX, float destX) override;
};
struct SetUIPosYByTime final : engine::ActionNode<engine::Frame&, float, float, float, float> {
  void Invoke(engine::Frame& rect, float lefttime, float totaltime, float startY, float destY) override;
};
// Accepts a target on the screen or in the world; which of the two it is depends on whether DestTf
// has a frame.
struct SetPositionByTransform final : engine::ActionNode<engine::Frame&, engine::SceneObject&> {
  void Invoke(engine::Frame& OrgRtf, engine::SceneObject& DestTf) override;
};
// The callback joins the skeleton's on_complete list, so playing again with a callback adds
// another entry.
struct SetSkeletonGraphicAnim final : engine::ActionNode<engine::Skeleton&, std::string, bool, engine::Callback<>> {
  void Invoke(engine::Skeleton& sgp, std::string strAnim, bool bLoop, engine::Callback<> callback) override;
};
// Takes off what SetSkeletonGraphicAnim added, so the graph has to pass the callback it gave
// there.
struct RemoveCompleteCallBack final : engine::ActionNode<engine::Skeleton&, engine::Callback<>> {
  void Invoke(engine::Skeleton& sgp, engine::Callback<> callback) override;
};
// Expects the name without a language ending, since "EN" is appended in language 1.
struct SubtitleAnimation final : engine::ActionNode<engine::SceneObject&, std::string> {
  void Invoke(engine::SceneObject& subGo, std::string strAnim) override;
};
struct StopAnimation final : engine::ActionNode<engine::SceneObject&> {
  void Invoke(engine::SceneObject& subGo) override;
};

struct PlaySoundEvent final : engine::ActionNode<std::string, engine::SceneObject*> {
  void Invoke(std::string evt, engine::SceneObject* go) override;
};
// Here evt names the sound parameter to set, not an event to post.
struct SetSoundRTPC final : engine::ActionNode<std::string, engine::SceneObject*, float> {
  void Invoke(std::string evt, engine::SceneObject* go, float value) override;
};
struct SetSoundSwitch final : engine::ActionNode<std::string, std::string, engine::SceneObject*> {
  void Invoke(std::string group, std::string state, engine::SceneObject* go) override;
};
// Gives 0 without a global manager, so a graph that waits for this long would go on at once.
struct GetSoundEventDuration final : engine::FunctionNode<float, std::string> {
  float Invoke(std::string evtName) override;
};
/// The voice's event in the language being played; empty in a third language.
struct GetCurrentSoundEventName final : engine::FunctionNode<std::string, std::string> {
  std::string Invoke(std::string name) override;
};

}  // namespace game::nodes
