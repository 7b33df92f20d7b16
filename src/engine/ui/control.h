#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;
class Texture;

/// How a control shows its state on its target.
enum class Transition { None, Tint, Sprite };

/// Multiplied with the target's colour. Parts above 1 brighten it.
struct StateTints {
  static void Describe(Type<StateTints>& type);

  Color normal{1, 1, 1, 1};
  Color hovered{1.12f, 1.12f, 1.12f, 1};
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color selected{1.06f, 1.06f, 1.06f, 1};
  Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
};

/// A state without a sprite shows the image's own.
struct StateSprites {
  static void Describe(Type<StateSprites>& type);

  Ref<Texture> hovered, pressed, selected, disabled;
};

/// The base of everything that answers to hover and press. One that is not interactable still takes the pointer's
/// events, and the other components on its object still hear them.
class Control : public Component, public HoverHandler, public PressHandler, public SelectHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own switch.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Active, enabled, interactable, and in no canvas group that is not.
  bool IsUsable() const;
  void Select();

  /// A direction key while it is selected. True when the control has used it, so that the selection stays.
  virtual bool OnMove(Vec2 /*direction*/) { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  /// Shows the state on the target again, as after a change of a canvas group above.
  void Refresh() { ShowState(0); }

  /// By default the graphic on its own object.
  Ref<Graphic> target;
  Transition transition = Transition::Tint;
  StateTints tints;
  StateSprites sprites;
  /// Fades all that is on and below its object while it is not interactable.
  float disabled_alpha = 1;
  /// Whether arrow keys and pads can select it, and Return or the pad's south button then press it.
  bool navigable = false;

 protected:
  bool Accepts(const PointerEvent& event) const { return event.button == MouseButton::Left && IsUsable(); }
  /// Selection by the pointer only shows on a control that goes on taking keys.
  virtual bool ShowsSelection() const { return !selected_by_pointer_; }

 private:
  void ShowState(float fade_seconds);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
  bool selected_by_pointer_ = false;
};

}  // namespace engine
