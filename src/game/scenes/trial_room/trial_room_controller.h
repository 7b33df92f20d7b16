#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Frame;
class SoundRoom;
class SpriteRenderer;
struct SceneLoad;
}  // namespace engine

namespace game {

class Actor;
class Input_TrialRoom;
class UIMainMenuComponent;

enum class StepDirection { StepDirection_Left, StepDirection_Back, StepDirection_Right, StepDirection_Front };

/// The room between the chapters: the actress, the eye mask, the wall map, and the next level loading behind it.
class TrialRoomController final : public engine::Component {
 public:
  static void Describe(engine::Type<TrialRoomController>& type);
  /// The name of the child that shows the video.
  static constexpr std::string_view kMovieImageName = "MovieImage";

  TrialRoomController();
  ~TrialRoomController() override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;

  void ShakingEyes(bool bOpen);
  void StopShakingEyes();
  void MoveSteps(StepDirection dir, float fTime);
  /// Ends the actress's footsteps when they are sounding.
  void StopStepSound();
  void SetMapRotation(int index, bool en);
  void SetRawImageState(bool is_hide);
  void LoadNextScene(const std::string& strLevel, engine::Callback<> loadComplete);
  void SetCuurentLoadSceneActivateion(bool bFlag);
  bool GetCuurentLoadSceneActivateion() const { return CurrentLoadSceneFinished; }
  static std::string GetMobileSceneName(const std::string& level) { return level; }
  /// The map as the room starts: every piece but the base one hidden, and the video hidden.
  void ResetMap() { SetMapRotation(static_cast<int>(Map.size()), false); }

  engine::Ref<engine::SceneObject> ListenerGo;
  engine::Ref<engine::SceneObject> ActorGo;
  engine::Ref<engine::SceneObject> DoorGo;
  engine::Ref<engine::SoundRoom> TrialRoom;
  engine::Ref<engine::SceneObject> EyeMaskRtf;
  std::string TxtTrialRoomSceneName = "TrialRoom";
  engine::Ref<engine::SceneObject> ActressTF;
  std::vector<engine::Ref<engine::SceneObject>> ActressWayPointList;
  std::vector<engine::Ref<engine::SpriteRenderer>> Map;
  bool WhetherHideRawImage = false;
  float fAddShakeScaleY = 0;
  float fStartShakeScaleY = 0;
  float fTotalShakeTime = 0;
  float fCurrentShakeTime = 0;
  bool bIsShaking = false;
  bool bIsOpen = false;
  bool CurrentLoadSceneFinished = false;
  /// Set once an object tagged "TrialRoomPlayer" has been inside one of the room's triggers.
  bool InRoom = false;
  float fTotalMoveTime = 0;
  engine::Vec3 endPos{};

 private:
  engine::Routine WaitForLoad(engine::Callback<> loadComplete);
  void OnSceneUnloaded(const std::string& scene);
  void OnCompleteMove();
  Actor* ActressActor();

  engine::Ref<engine::SceneObject> m_movieImage;
  engine::Ref<engine::Frame> RT_Rect;
  engine::Vec3 rt_origin_pos{};
  std::shared_ptr<engine::SceneLoad> ao;
  std::unique_ptr<Input_TrialRoom> input;
  engine::Ref<Actor> actor;
  engine::Ref<UIMainMenuComponent> t_UIMainMenuComponent;
};

}  // namespace game
