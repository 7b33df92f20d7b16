#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

/// A strip of pad hints (move, select, back) under a screen. This build shows no pad hints, so it switches its object
/// off whenever it is shown or the language changes.
class ControllerTipBannerComponent final : public engine::Component {
 public:
  enum class ButtonEnum { Move = 0, Select = 1, Back = 2 };

  static void Describe(engine::Type<ControllerTipBannerComponent>& type);
  void OnEnable() override { Init(); }
  void OnChangeLanguage() { Init(); }
  void Init();

  /// Text keys of the hints, in the order of ButtonEnum.
  std::vector<std::string> TipKey{"ControllerTip_Move", "ControllerTip_Select", "ControllerTip_Back"};
  /// Pictures of the buttons on each pad, in the same order.
  std::vector<std::string> ButtonPS4Name{"Controller/Playstation/Playstation_L",
                                         "Controller/Playstation/Playstation_Circle",
                                         "Controller/Playstation/Playstation_X"};
  std::vector<std::string> ButtonSwitchName{"Controller/Switch/Switch_LeftStick", "Controller/Switch/Switch_A",
                                            "Controller/Switch/Switch_B"};
  /// Which hints the strip carries.
  std::vector<ButtonEnum> buttons;
};

/// A pad picture beside a control; hidden, with itself switched off, from its first frame.
class ControllerTipUI final : public engine::Component {
 public:
  static void Describe(engine::Type<ControllerTipUI>& type);
  void OnStart() override;

  engine::Ref<engine::Image> controllerImage;
};

/// Holds the console variants of an object; they stay hidden in this build.
class SwitchOrPS4HideObject final : public engine::Component {
 public:
  static constexpr float kIconSize = 48;

  static void Describe(engine::Type<SwitchOrPS4HideObject>& type);
  void OnStart() override;
  /// Hides both console variants whatever the flag says.
  void ShowObject(bool show);
  /// The first child whose name contains the text.
  engine::SceneObject* SeekIconObject(std::string_view text) const;

  /// Kept for scenes that set it; nothing reads it.
  bool WhltherStartShow = true;
  engine::Ref<engine::SceneObject> OriginObj;
  engine::Ref<engine::SceneObject> m_Switch;
  engine::Ref<engine::SceneObject> m_PS4;
  /// The scene it started in.
  std::string level;
};

/// A console key picture on a button; its "KeyIcon" child is hidden from the first frame.
class SwitchOrPS4KeyIcon final : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchOrPS4KeyIcon>& type);
  void OnStart() override;

  engine::Ref<engine::Texture> m_Switch;
  engine::Ref<engine::Texture> m_PS4;
  bool m_IsPS4ConfirmBtn = false;
  /// False hides the object itself rather than its "KeyIcon" child.
  bool m_FindKeyIcon = true;
};

/// Scenes still carry it on the confirm button pictures; it does nothing.
class CheckPS4ConfirmButtonPic final : public engine::Component {
 public:
  static void Describe(engine::Type<CheckPS4ConfirmButtonPic>&) {}
};

}  // namespace game
