#pragma once

#include <optional>
#include <string>

#include "engine/ui/control.h"

namespace engine {

class DrawList;
class Text;
struct Keystroke;

/// Text that the player types. It takes the keyboard while it is selected; Return, Escape or a press elsewhere ends
/// that.
class TextField final : public Control {
 public:
  static void Describe(Type<TextField>& type);

  const std::string& GetText() const { return text_; }
  /// Runs `value_changed` when that is a change.
  void SetText(std::string_view text);

  void Focus();
  bool IsFocused() const { return focused_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  /// The UI's own business, once a frame while it has the focus.
  void TakeKeystrokes();
  void PaintCaret(DrawList& list, float alpha) const;
  /// The caret's place on screen, where an input method shows its choices.
  std::optional<Rect> CaretArea() const;

  /// Shows the text. When it does not wrap, it shows the stretch around the caret.
  Ref<Text> label;
  /// Enabled while the field is empty.
  Ref<Graphic> placeholder;
  /// In characters; 0 for no limit.
  int character_limit = 0;
  Event<const std::string&> value_changed;
  /// Return was pressed.
  Event<const std::string&> submitted;
  /// The focus has gone, for whatever reason.
  Event<const std::string&> editing_ended;

 private:
  bool ShowsSelection() const override { return true; }
  /// How content and copies set it: nothing is told.
  void SetTextQuietly(std::string_view text);
  void Apply(const Keystroke& stroke);
  void Replace(int first, int count, std::string_view with);
  void ShowText();
  void KeepCaretInView();

  std::string text_;
  std::string composition_;
  int caret_ = 0;
  /// How far a label that does not wrap is moved left to keep the caret in view, from where content put it.
  float scrolled_ = 0;
  std::optional<Vec2> label_home_;
  double blink_start_ = 0;
  bool focused_ = false;
};

}  // namespace engine
