#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game {

/// The hover and click sounds of a button. A button that cannot be used stays silent.
class UISoundEffectComponent final : public engine::Component,
                                     public engine::HoverHandler,
                                     public engine::ClickHandler {
 public:
  static void Describe(engine::Type<UISoundEffectComponent>& type);

  void OnPointerEnter(const engine::PointerEvent& event) override { HoverEnter(event); }
  void OnPointerClick(const engine::PointerEvent& event) override { Click(event); }
  void HoverEnter(const engine::PointerEvent& event);
  void Click(const engine::PointerEvent& event);

  std::string EventMouseClick, EventMouseEnter;
  bool NoPostClick = false;
  bool NoPostEnter = false;

 private:
  bool IsSilenced() const;
};

}  // namespace game
