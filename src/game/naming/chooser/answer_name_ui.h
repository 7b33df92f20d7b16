/*
 * Holds the state of a clickable name row: which actor's name it stands for, whether it is ticked
 * and whether the pointer is over it. Pointer events come in through the handler overrides and go
 * on to plain methods. Init must give the row its type and key before a click can mean the right
 * name.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/naming/answers/answer_type.h"

namespace engine {
class Texture;
}

namespace game {

/// One row of the name chooser.
class AnswerNameUI final : public engine::Component, public engine::ClickHandler, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<AnswerNameUI>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const engine::PointerEvent& event) override { Click(event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { HoverEnter(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { HoverExit(event); }

  void Init(AnswerType answerType, int levelNumber, int actorIndex);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  void Click(const engine::PointerEvent& event);
  void HoverEnter(const engine::PointerEvent& event);
  void HoverExit(const engine::PointerEvent&) { Hovered = false; }

  engine::Color HoverTextColor, NormalTextColor;
  engine::Ref<engine::Texture> HoverBGImage, NormalBGImage;
  std::string EventMouseConfirm, EventMouseErase, EventMouseEnter;
  AnswerType CurrentAnswerType = AnswerType::AnswerType_Single;
  // Index of the actor counted from 0, while the number in the text key counts from 1.
  int CurrentKey = 0;
  bool Hovered = false;

 private:
  void InitUI();
  void PickName();
  void AnswerWithTickedNames();

  engine::Ref<engine::SceneObject> label_, tick_;
  // Keeps the set-up in InitUI, which moves the row, from being applied twice.
  bool inited = false;
  bool checked_ = false;
};

}  // namespace game
