#pragma once

#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
class Camera;
class Frame;
}  // namespace engine

namespace game {

/// A screen's shortcut: runs its event when its key is let go while it is enabled, whatever has the focus.
class KeyShortcut final : public engine::Component {
 public:
  static void Describe(engine::Type<KeyShortcut>& type);
  void OnFrame() override;

  engine::Key Key = engine::Key::Escape;
  engine::Event<> Released;
};

/// Hides its object in the story's ending scenes.
class UICanvasExTopBarComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICanvasExTopBarComponent>&) {}
  void OnStart() override;
};

/// Moves its camera over a target on the ground, and eases its size with the size change on the same object.
class UICameraFollow final : public engine::Component {
 public:
  static void Describe(engine::Type<UICameraFollow>& type);
  void OnStart() override;
  void OnStep() override;

  engine::Ref<engine::SceneObject> TargetCameraFollow;
  engine::Ref<engine::Camera> CameraTarget;
  float LerpValue = 0;
};

/// One line of a text's characters, six stream places to a character.
struct TextLine {
  TextLine(int startVertexIndex, int length)
      : _startVertexIndex(startVertexIndex),
        _endVertexIndex(startVertexIndex + length * 6 - 1),
        _vertexCount(length * 6) {}
  int StartVertexIndex() const { return _startVertexIndex; }
  int EndVertexIndex() const { return _endVertexIndex; }
  int VertexCount() const { return _vertexCount; }

  int _startVertexIndex;
  int _endVertexIndex;
  int _vertexCount;
};

/// Extra room between the characters of each line of the text on its object.
class TextSpacing final : public engine::Component, public engine::TextEffect {
 public:
  static void Describe(engine::Type<TextSpacing>& type);
  void ModifyMesh(std::vector<engine::Vec2>& corners) override;

  float _textSpacing = 1;
};

/// Calls for a subtitle's clips to make at set times.
class SubtitleUpdate final : public engine::Component {
 public:
  static void Describe(engine::Type<SubtitleUpdate>& type);

  /// Makes the first clip of the object's clip player turn the text red half a second in, from its next start.
  void AddAnimationEvent();
  void DebugText();
  /// Turns the object's text opaque red.
  void SetFontAlpha();
  /// Fades the object's text to white of that opacity; nothing for a time of 0 or less.
  void StartFadeIn(float alpha, float time);
};

/// Circles about a centre in the horizontal plane.
class LookAtCamera final : public engine::Component {
 public:
  static void Describe(engine::Type<LookAtCamera>& type);
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> CenterGO;
  float RotateSpeed = 3;
  float radius = 0;
  float angle = 0;
  engine::Vec3 toVector{0}, fromVector{0};
  bool AutoRotate = true;

 private:
  engine::Ref<engine::Frame> rectTF;
  /// Kept for scenes that set it; the circle keeps the object's own height instead.
  float orgY = 0;
};

/// Turns a camera to a target for a while.
class LookAtLerpComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<LookAtLerpComponent>& type);
  void OnStart() override { StartLerp(); }
  void OnFrame() override;
  void StartLerp();

  float LerpValue = 0;
  engine::Ref<engine::SceneObject> TransTarget;
  float LerpTime = 0;
  engine::Ref<engine::Camera> MainCamera;

 private:
  bool m_bStartLerp = false;
  float m_fCurrentLerpTime = 0;
};

/// Scenes still carry these; they hold values and do next to nothing.
class UIScaleComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIScaleComponent>& type);
  void OnStep() override;

  float TimeForScale = 0;
  float RateOfScale = 0;

 private:
  void OnStart() override;

  engine::Ref<engine::Frame> m_rctTrans;
  bool m_bStartPlay = false;
  float m_fCurrentPlayTime = 0;
};

class UISubLevelComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UISubLevelComponent>& type);
  void SetSubLevelIndex(int nIndex) { m_nCurSubLevelIndex = nIndex; }
  void OpenSubLevelEvidence() { object().SetActive(false); }

  engine::Ref<engine::Button> BtnEvidence01, BtnEvidence02, BtnEvidence03, BtnEvidence04;
  int m_nCurSubLevelIndex = 0;
};

class ToolTipsController final : public engine::Component {
 public:
  static void Describe(engine::Type<ToolTipsController>& type) {
    type.Field("strContentTag", &ToolTipsController::strContentTag);
  }
  std::string strContentTag;
};

class UIDebugEnableComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDebugEnableComponent>&) {}
};

}  // namespace game
