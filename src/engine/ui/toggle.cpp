/*
 * Switches toggles on and off and keeps a group to one that is on. A click goes through SetOn,
 * which claims the group, updates the mark and then tells value_changed; the quiet setter does
 * none of this.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allow_none", &ToggleGroup::allow_none); }

Toggle* ToggleGroup::Current() const { return current_ && current_->IsOn() ? current_.Get() : nullptr; }

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Property("is_on", &Toggle::IsOn, &Toggle::SetOnQuietly)
      .Field("mark", &Toggle::mark)
      .Field("group", &Toggle::group)
      .Field("value_changed", &Toggle::value_changed)
      .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  if (on) ClaimGroup();
  ShowMark(0.1f);
  value_changed(on);
}

void Toggle::SetOnQuietly(bool on) { on_ = on; }

void Toggle::OnEnable() {
  Control::OnEnable();
  // The quiet setter claims no group, so the first toggle enabled while on does it here.
  if (on_ && group && !group->Current()) group->current_ = this;
  ShowMark(0);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  if (on_ && group && !group->allow_none) return;
  SetOn(!on_);
}

void Toggle::ClaimGroup() {
  if (!group) return;
  Toggle* previous = group->Current();
  // The group changes hands first, so handlers of the previous toggle already find this one as
  // current.
  group->current_ = this;
  if (previous && previous != this) previous->SetOn(false);
}

void Toggle::ShowMark(float) {
  if (Graphic* shown = mark) shown->SetEnabled(on_);
}

}  // namespace engine
