#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SpAnswerPanelDLCBase;
class SpecialAnswerPanelController;

/// What a slot of a special panel shows: a name, a fixed caption that is no answer, or an alias.
enum class ENameFrameType { eNameFrameType_Normal, eNameFrameType_Label, eNameFrameType_Alias };

/// One answer slot of a special panel. A click opens the name chooser for it; its buttons clear it, or add or remove a
/// slot of a chain. It takes the presses on itself and its label, since a click counts only when it took the press.
class NameFrameUI final : public engine::Component,
                          public engine::PressHandler,
                          public engine::ClickHandler,
                          public engine::HoverHandler {
 public:
  static void Describe(engine::Type<NameFrameUI>& type);

  void OnEnable() override;
  void AfterFrame() override;
  void OnPointerClick(const engine::PointerEvent& event) override { Click(event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { HoverEnter(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { HoverExit(event); }

  void Init();
  /// `keyString` is not read.
  void SetFlag(bool flag, int keyIndex, const std::string& keyString = {});
  void SetName(const std::string& strName);
  void RefreshUI();

  void Click(const engine::PointerEvent& event);
  void HoverEnter(const engine::PointerEvent& event);
  void HoverExit(const engine::PointerEvent& event);
  void OnClickClearBtn();
  void OnClickAddBtn();
  void OnClickDeleteBtn();

  bool GetSelected() const { return Selected; }
  void SetSelected(bool selected);
  bool GetHovered() const { return Hovered; }
  void SetHovered(bool hovered);
  ENameFrameType GetType() const { return type_; }
  void SetType(ENameFrameType type);
  const std::string& GetLabel() const { return label_; }
  void SetLabel(const std::string& label) { label_ = label; }
  int GetMaxCount() const { return max_count_; }
  void SetMaxCount(int count) { max_count_ = count; }
  int GetCurrentCount() const { return current_count_; }
  void SetCurrentCount(int count) { current_count_ = count; }

  int Index = 0;
  int QuestionIndex = 0;
  int CurrentKeyIndex = -1;
  bool Flagged = false;
  engine::Ref<engine::SceneObject> SelectedBKG, UnSelectedBKG;
  engine::Ref<engine::Button> ClearBtn;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Button> AddBtn, DeleteBtn;
  bool Inited = false;
  engine::Ref<SpecialAnswerPanelController> special;
  engine::Ref<SpAnswerPanelDLCBase> specialDLC2;
  /// Written directly by the gamepad handler; the look follows at the end of the frame.
  bool Selected = false;
  bool Hovered = false;

 private:
  void FirstActive();
  void Shape();
  void ShowKey(int key);

  ENameFrameType type_ = ENameFrameType::eNameFrameType_Normal;
  std::string label_;
  int max_count_ = 0;
  int current_count_ = 0;
  bool looked_up_ = false;
  bool shown_selected_ = false;
  bool shown_hovered_ = false;
};

}  // namespace game
