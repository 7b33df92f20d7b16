/*
 * Keeps the hover, press and selection flags of a control and turns them into one look on its
 * target. The handlers change a flag and then call ShowState(), which works out the look from
 * scratch. Enabling and disabling show it at once, the other changes fade.
 */
#include "engine/ui/control.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void StateTints::Describe(Type<StateTints>& type) {
  type.Field("normal", &StateTints::normal)
      .Field("hovered", &StateTints::hovered)
      .Field("pressed", &StateTints::pressed)
      .Field("selected", &StateTints::selected)
      .Field("disabled", &StateTints::disabled);
}

void StateSprites::Describe(Type<StateSprites>& type) {
  type.Field("hovered", &StateSprites::hovered)
      .Field("pressed", &StateSprites::pressed)
      .Field("selected", &StateSprites::selected)
      .Field("disabled", &StateSprites::disabled);
}

void Control::Describe(Type<Control>& type) {
  type.Property("interactable", &Control::IsInteractable, &Control::SetInteractable)
      .Field("target", &Control::target)
      .Field("transition", &Control::transition)
      .Field("tints", &Control::tints)
      .Field("sprites", &Control::sprites)
      .Field("disabled_alpha", &Control::disabled_alpha)
      .Field("navigable", &Control::navigable)
      .Method("Select", &Control::Select)
      .Method("IsUsable", &Control::IsUsable);
}

void Control::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // The selection is given up first, so that keys don't stay with a control that can't use them.
  // The member Select() hides the free function, hence the qualifier.
  if (!interactable && Selected() == &object()) engine::Select(nullptr);
  ShowState(kFadeSeconds);
}

bool Control::IsUsable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  // One enabled group that is not interactable, on the object or anywhere above, is enough to
  // refuse.
  for (const SceneObject* each = &object(); each; each = each->Parent()) {
    for (const CanvasGroup* group : each->GetAll<CanvasGroup>()) {
      if (group->IsActiveAndEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

void Control::Select() {
  if (IsUsable()) engine::Select(&object());
}

void Control::OnEnable() {
  if (!target) target = Get<Graphic>();
  ShowState(0);
}

void Control::OnDisable() {
  // Cleared here, or the control could come back still looking hovered or pressed.
  hovered_ = pressed_ = false;
  if (Selected() == &object()) engine::Select(nullptr);
  ShowState(0);
}

void Control::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState(kFadeSeconds);
}

void Control::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState(kFadeSeconds);
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  pressed_ = true;
  ShowState(kFadeSeconds);
}

void Control::OnPointerUp(const PointerEvent& event) {
  // Doesn't ask IsUsable(), unlike the press: a control that became unusable while held must still
  // drop the flag.
  if (event.button != MouseButton::Left) return;
  pressed_ = false;
  ShowState(kFadeSeconds);
}

void Control::OnSelect() {
  selected_ = true;
  selected_by_pointer_ = ThePointers().selecting_by_pointer;
  ShowState(kFadeSeconds);
}

void Control::OnDeselect() {
  selected_ = false;
  ShowState(kFadeSeconds);
}

void Control::ShowState(float fade_seconds) {
  // IsUsable() is false for any control that is switched off. The second part keeps such a control
  // from taking the disabled look when its own switch is on.
  const bool usable = IsUsable() || (!IsActiveAndEnabled() && interactable_);
  Color tint = tints.normal;
  Texture* sprite = nullptr;
  // The first match wins: disabled, pressed, hovered, selected. A press shows only under the
  // pointer, so dragging off drops that look and coming back restores it.
  if (!usable) {
    tint = tints.disabled;
    sprite = sprites.disabled;
  } else if (pressed_ && hovered_) {
    tint = tints.pressed;
    sprite = sprites.pressed;
  } else if (hovered_) {
    tint = tints.hovered;
    sprite = sprites.hovered;
  } else if (selected_ && ShowsSelection()) {
    tint = tints.selected;
    sprite = sprites.selected;
  }
  if (Graphic* graphic = target) {
    if (transition == Transition::Tint) graphic->FadeTint(tint, fade_seconds);
    if (auto* image = dynamic_cast<Image*>(graphic); image && transition == Transition::Sprite) {
      // Null is stored as well, which clears the sprite of the state before.
      image->state_sprite = sprite;
    }
  }
  // At 1 no group is added. At 0.4 the object's group goes to 0.4 while unusable and back to 1
  // after, replacing any alpha set on that group elsewhere.
  if (disabled_alpha < 1 && object().IsActive()) object().GetOrAdd<CanvasGroup>().alpha = usable ? 1 : disabled_alpha;
}

}  // namespace engine
