#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/screens/panels/modal_panel.h"

namespace engine {
class Animator;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class Input_SpeicalAnswer;
class SpAnswerPanelDLCBase;
class UIEvent;

/// The answer panel of the DLC levels: one tab and one special panel for each question, one panel shown at a time.
/// While it shows, the story waits and the gamepad moves through the open panel.
class SpecialAnswerPanelController final : public ModalPanel {
 public:
  static void Describe(engine::Type<SpecialAnswerPanelController>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// Builds the tabs and the panels, once.
  void Init();
  void OnClickTabToggle(engine::Toggle* toggle, bool value);
  void OnClickNextBtn(const UIEvent& evt);
  /// One for each question.
  int GetAnswerCount() const;
  int GetCorrectAnswerCount() const;
  /// Null for an index outside the questions.
  SpAnswerPanelDLCBase* GetSpAnswerPanelControllerByIndex(int index) const;
  /// After a chain has gained or lost a slot, the gamepad handler takes its new slots.
  void Refresh_DLC_Objs_List();

  bool Inited = false;
  std::vector<engine::Ref<engine::SceneObject>> PanelPrefabList;
  std::vector<engine::Ref<engine::SceneObject>> TabTogglerefabList;
  engine::Ref<engine::SceneObject> TabToggleParent, PanelParent;
  float TabStartX = 0, TabStartY = 0, TabGapY = 0;
  engine::Ref<engine::Animator> self_anim;
  std::string _anim_id = "special";
  std::vector<engine::Ref<engine::Toggle>> TabToggleList;
  std::vector<engine::Ref<engine::SceneObject>> PanelList;
  engine::Ref<engine::ToggleGroup> tabTogGroup;
  int CurrentActiveTabIndex = 0;
  std::shared_ptr<Input_SpeicalAnswer> input;

 private:
  void BuildTabs();
  void BuildPanels(bool second_set_level);
  engine::Routine TabSwitch();
  void MakeInput();
};

}  // namespace game
