#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

enum class LongPressBtnType { LongPressBtnType_FastForward, LongPressBtnType_Rewind };

/// A transport button whose picture lights up under the pointer.
class PlayButtonUI final : public engine::Component, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<PlayButtonUI>& type);

  void OnStart() override;
  void OnPointerEnter(const engine::PointerEvent&) override { SetHighlighted(); }
  void OnPointerExit(const engine::PointerEvent&) override { SetNormalSprite(); }
  void SetNormalSprite();
  void SetHighlighted();

  engine::Ref<engine::Texture> HighlightedSprite, NormalSprite;

 private:
  engine::Ref<engine::Image> btnImage;
};

/// Fast-forward or rewind for as long as the mouse holds the button down.
class LongPressButtonUI final : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<LongPressButtonUI>& type);

  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

  LongPressBtnType BtnType = LongPressBtnType::LongPressBtnType_FastForward;
  engine::Ref<engine::Texture> HoveredSprite, NormalSprite;
  engine::Ref<engine::Image> image;

 private:
  bool IsUsable() const;
  /// Whether this button began the hold that is running.
  bool holding_ = false;
};

/// Puts the marker on the time bar at the story's present second.
class BookMarkController final : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<BookMarkController>& type);

  void OnPointerClick(const engine::PointerEvent&) override { CreateBookMark(); }
  void CreateBookMark();
};

}  // namespace game
