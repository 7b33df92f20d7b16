#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/naming/names/name_panel_controller.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Actor;
class KestrumInputManager;

/// One name flag. Flag i carries the right name of actor i, and a click gives that name to the picked actor or, on a
/// question-type panel, to the picked answer line.
class InteractDragController final : public engine::Component,
                                     public engine::ClickHandler,
                                     public engine::HoverHandler,
                                     public engine::DragHandler {
 public:
  enum class FlagUI_Type { FlagUI_Type_Name, FlagUI_Type_Question };

  static void Describe(engine::Type<InteractDragController>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const engine::PointerEvent& event) override { Click(event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { HoverEnter(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { HoverExit(event); }
  void OnEndDrag(const engine::PointerEvent& event) override { DragEnd(event); }

  void Init(int levelNumber, int actorIndex, NamePanelController::NamePanelType type);
  void SetLocalizationUIKey(const std::string& key);
  std::string GetName() const;
  /// Marks the name as in use, or as free.
  void SetFlag(bool flag);
  /// Whether some actor carries this name.
  bool IsOpenDrag() const;
  bool CanInteracted() const { return can_interact_; }
  void SetCanInteracted(bool can_interact);
  void StopShake();

  void Click(const engine::PointerEvent& event);
  void HoverEnter(const engine::PointerEvent& event);
  void HoverExit(const engine::PointerEvent& event);
  /// A drag that ends on a blank slot fills it.
  void DragEnd(const engine::PointerEvent& event);
  /// Takes the name off whoever carries it.
  void OnClearBtnClick(bool isPlaySound = true);
  /// Gives the flag's own actor the right name and stores it.
  void CMDInteractSelectActor();

  engine::Ref<InteractDragController> LeftFlagUI, RightFlagUI, UpFlagUI, DownFlagUI;
  std::string EventMouseClick, EventMouseEnter, EventFlagClear;
  FlagUI_Type CurrentFalgUIType = FlagUI_Type::FlagUI_Type_Name;
  int CurrentKey = -1;
  int UIIndex = 0;
  bool IsEraser = false;
  /// It wobbles while naming is possible, about a pivot in its middle.
  bool IsShakeType = false;
  engine::Color HoverTextColor, NormalTextColor, CanInteractedTextColor;
  engine::Ref<engine::Texture> HoverBGImage, NormalBGImage, NoInteractBFImage;
  bool NeedShake = false;
  float shakeTime = 0;
  float rotationZ = 0;
  float frameTime = 0.03f;
  float shakeDelta = 10;
  bool Hovered = false;
  bool Flagged = false;
  /// On its first frame it goes back to the actor that the save gives it to.
  bool SetFlagToActor = false;

 private:
  bool IsNameFlag() const { return CurrentFalgUIType == FlagUI_Type::FlagUI_Type_Name; }
  engine::Text* Label() const;
  void RestoreFromSave();
  void SetFlagUIExAndroidLayout();
  void NameActor(Actor& actor, KestrumInputManager& input);
  void TakeNameFromAllBut(const Actor* keeper);
  engine::Routine ClearName();
  void ShowControllerMark(const KestrumInputManager& input);
  void ShowLook(const KestrumInputManager& input);
  void Shake();
  void ShowClearButton();

  engine::Ref<engine::SceneObject> mark_, clear_button_, controller_mark_;
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Text> label_;
  bool can_interact_ = false;
  /// Whether the name was in use at the last look, which the clear button follows.
  bool clear_shown_ = false;
};

}  // namespace game
