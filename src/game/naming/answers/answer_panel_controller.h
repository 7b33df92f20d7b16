#pragma once

#include <memory>
#include <string>

#include "game/screens/panels/modal_panel.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class Input_AnswerPanel;
class UIEvent;

/// What every panel for answering does on opening and closing: it holds the story and takes over from the name panel.
void BeginAnswering();
void EndAnswering();

/// A modal panel that serves the level's answer lines while it shows.
class AnswerLinesPanel : public ModalPanel {
 public:
  static void Describe(engine::Type<AnswerLinesPanel>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// Selects the clicked line and opens the name chooser for it.
  void OnAnswerUIClick(const UIEvent& evt);
  void OnClickSubmitBtn();
  void OnClickCloseBtn();

 private:
  std::shared_ptr<Input_AnswerPanel> input;
};

/// The base game's answer panel. In the first ending scene one of these confirms the first actor's identity instead.
class AnswerPanelController final : public AnswerLinesPanel {
 public:
  static void Describe(engine::Type<AnswerPanelController>& type);

  void OnEnable() override;
  void OnStart() override { Init(); }

  /// Builds the lines, once.
  void Init();
  /// Records who the first actor was taken for, and leaves for the trial room.
  void OnClickConfirmIdentity();

  engine::Ref<engine::SceneObject> HeadlineGo, ConfirmBtnGo;
  engine::Ref<engine::SceneObject> LineTemplate;
  float GapY = 0;
  bool Inited = false;
  /// Only on the ending's panel.
  engine::Ref<engine::Text> NameTxt;
  int m_nEndingIdentity = -1;
  /// The animator's trigger for opening.
  std::string aName = "default";
  engine::Ref<engine::Animator> anim;

 private:
  void ShowIdentity();
  void RecordIdentity();
};

/// An answer panel without lines of its own, whose confirmation does nothing.
class AnswerPanelExController final : public AnswerLinesPanel {
 public:
  static void Describe(engine::Type<AnswerPanelExController>& type);
  void OnClickConfirmIdentity() {}
};

}  // namespace game
