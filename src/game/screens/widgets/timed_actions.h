#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Camera;
class Frame;
}  // namespace engine

namespace game {

/// An action that, once started, runs on the physics step for a set time.
class UIBaseActionPlayComponent : public engine::Component {
 public:
  static void Describe(engine::Type<UIBaseActionPlayComponent>& type);

  void OnStep() override;
  void StartPlay();

  float TimeForMoving = 0;

 protected:
  /// Also runs in the last step, after _PlayFinished.
  virtual void _FixedUpdateCallBack() {}
  virtual void _PlayFinished() {}

  bool m_bStartPlay = false;

 private:
  float m_fCurrentPlayTime = 0;
};

/// Raises its event when its time is up.
class UITimeExecuteHandler final : public UIBaseActionPlayComponent {
 public:
  static void Describe(engine::Type<UITimeExecuteHandler>& type);

  engine::Event<> EventHandler;

 private:
  void _PlayFinished() override { EventHandler(); }
};

/// Eases an orthographic camera towards a size.
class UICameraOrthorGraphicSizeChange final : public UIBaseActionPlayComponent {
 public:
  static void Describe(engine::Type<UICameraOrthorGraphicSizeChange>& type);

  void OnStart() override;

  engine::Ref<engine::Camera> CameraChanged;
  float DstOGSize = 0;
  /// The share of the remaining difference that each step closes.
  float LerpValueOfChanging = 0;

 private:
  void _FixedUpdateCallBack() override;

  float m_fCurrentSize = 0;
};

/// Eases its frame from one anchored position towards another, as soon as it starts.
class UILerpMoveComponent final : public UIBaseActionPlayComponent {
 public:
  static void Describe(engine::Type<UILerpMoveComponent>& type);

  void OnStart() override;

  engine::Vec2 SrcPos{0};
  engine::Vec2 DstPos{0};
  float RateOfMovingLerp = 0;

 private:
  void _FixedUpdateCallBack() override;

  engine::Vec2 m_vecCurPos{0};
  engine::Ref<engine::Frame> m_rectTrans;
};

}  // namespace game
