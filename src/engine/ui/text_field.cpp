/*
 * Edits one line of UTF-8 text by keystrokes, with positions counted in characters and not bytes.
 * Focus and selection go together: gaining either brings the other, and OnDeselect ends the
 * editing. While focused, TakeKeystrokes passes each keystroke to Apply, which moves the caret,
 * ends the editing or changes the text through Replace. ShowText then brings the label, the
 * placeholder and the scroll position up to date, and it must run after every change to the text,
 * the caret or the composition.
 */
#include "engine/ui/text_field.h"

#include "engine/core/text.h"
#include "engine/input/input_state.h"
#include "engine/render/draw_list.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 0.53;
constexpr float kCaretWidth = 2;

/// Line breaks and other control characters are not typed into a field of one line.
std::u32string Typable(std::string_view text) {
  // Decoding comes first so that whole characters are dropped and counted, never single bytes of a
  // longer one.
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7f; });
  return characters;
}

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Base<Control>()
      .Property("text", &TextField::GetText, &TextField::SetTextQuietly)
      .Field("label", &TextField::label)
      .Field("placeholder", &TextField::placeholder)
      .Field("character_limit", &TextField::character_limit)
      .Field("value_changed", &TextField::value_changed)
      .Field("submitted", &TextField::submitted)
      .Field("editing_ended", &TextField::editing_ended)
      .Method("Focus", &TextField::Focus)
      .Method(
          "SetText", +[](TextField& field, std::string text) { field.SetText(text); });
}

void TextField::SetText(std::string_view text) {
  // A copy, since the limit or the filter may leave the text as it was, and then nothing is told.
  const std::string before = text_;
  SetTextQuietly(text);
  if (text_ != before) value_changed(text_);
}

void TextField::SetTextQuietly(std::string_view text) {
  std::u32string characters = Typable(text);
  if (character_limit > 0 && static_cast<int>(characters.size()) > character_limit) characters.resize(character_limit);
  text_ = EncodeUtf8(characters);
  // A shorter text must not leave the caret beyond its end; otherwise it stays where it was.
  caret_ = std::min(caret_, static_cast<int>(characters.size()));
  if (IsActiveAndEnabled()) ShowText();
}

void TextField::Focus() {
  if (!IsUsable()) return;
  // The caret goes to the end only when the focus is gained, so a repeated call leaves it in
  // place.
  if (!focused_) {
    focused_ = true;
    caret_ = CharacterCount(text_);
  }
  blink_start_ = Time().unscaled_now;
  ThePointers().focused_field = this;
  // OnSelect calls Focus in turn. The flag is already set by then, and this check keeps the two
  // from calling each other without end.
  if (Selected() != &object()) engine::Select(&object());
}

void TextField::OnEnable() {
  Control::OnEnable();
  ShowText();
}

void TextField::OnDisable() {
  // Disabling ends the editing as any other loss of focus does, so editing_ended still runs.
  if (focused_) OnDeselect();
  Control::OnDisable();
}

void TextField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Accepts(event)) return;
  Focus();
  // Focus may just have put the caret at the end; the press now moves it to the nearest place in
  // the label.
  if (Text* shown = label) {
    if (const std::optional<Vec2> local = shown->frame().ScreenToLocal(event.position)) {
      caret_ = std::clamp(shown->CaretAt(*local), 0, CharacterCount(text_));
    }
  }
}

void TextField::OnSelect() {
  Control::OnSelect();
  Focus();
}

void TextField::OnDeselect() {
  Control::OnDeselect();
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  if (ThePointers().focused_field == this) ThePointers().focused_field = nullptr;
  ShowText();
  editing_ended(text_);
}

void TextField::TakeKeystrokes() {
  if (!focused_) return;
  const Ref<TextField> alive = this;
  // Handlers run inside the loop and may destroy the field, take its focus or alter the input.
  // Hence the loop goes over a copy and checks the field before each keystroke.
  for (const Keystroke& stroke : std::vector(TheInput().keystrokes)) {
    if (!alive || !focused_) return;
    Apply(stroke);
  }
  if (composition_ != TheInput().composition) {
    composition_ = TheInput().composition;
    ShowText();
  }
}

void TextField::Apply(const Keystroke& stroke) {
  const int length = CharacterCount(text_);
  blink_start_ = Time().unscaled_now;
  if (!stroke.text.empty()) {
    // Finished text takes the place of the composition. The input's copy is cleared too, or
    // TakeKeystrokes would bring it back after the loop.
    composition_.clear();
    TheInput().composition.clear();
    return Replace(caret_, 0, stroke.text);
  }
  switch (stroke.key) {
    case Key::Backspace:
      if (caret_ > 0) Replace(caret_ - 1, 1, {});
      break;
    case Key::Delete:
      if (caret_ < length) Replace(caret_, 1, {});
      break;
    case Key::Left:
      caret_ = std::max(caret_ - 1, 0);
      break;
    case Key::Right:
      caret_ = std::min(caret_ + 1, length);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = length;
      break;
    case Key::Return: {
      // The handler may destroy the field, and then the selection is left alone.
      const Ref<TextField> alive = this;
      submitted(text_);
      if (alive) engine::Select(nullptr);
      return;
    }
    case Key::Escape:
      engine::Select(nullptr);
      return;
    default:
      return;
  }
  ShowText();
}

void TextField::Replace(int first, int count, std::string_view with) {
  std::u32string characters = DecodeUtf8(text_);
  first = std::clamp(first, 0, static_cast<int>(characters.size()));
  count = std::clamp(count, 0, static_cast<int>(characters.size()) - first);
  std::u32string added = Typable(with);
  if (character_limit > 0) {
    // What is replaced makes room for what is added. With a limit of 10, 8 characters and a count
    // of 0, the room is 2, so a paste of 5 keeps its first 2.
    const int room = std::max(character_limit - static_cast<int>(characters.size()) + count, 0);
    if (static_cast<int>(added.size()) > room) added.resize(room);
  }
  characters.replace(first, count, added);
  caret_ = first + static_cast<int>(added.size());
  const std::string changed = EncodeUtf8(characters);
  if (changed == text_) return ShowText();
  text_ = changed;
  ShowText();
  // Told last, when text, caret and label already agree, as a handler may read or set the field.
  value_changed(text_);
}

void TextField::ShowText() {
  if (Text* shown = label) {
    // Typed tags are to appear as plain characters.
    shown->markup = false;
    shown->SetText(composition_.empty() ? text_
                                        : Characters(text_, 0, caret_) + composition_ +
                                              Characters(text_, caret_, CharacterCount(text_)));
  }
  if (Graphic* hint = placeholder) hint->SetEnabled(text_.empty() && composition_.empty());
  KeepCaretInView();
}

void TextField::KeepCaretInView() {
  Text* shown = label;
  if (!shown || shown->wrap) return;
  Frame& frame = shown->frame();
  // The place is noted once, before the first scroll; read later, it would include the shift and
  // the label would drift.
  if (!label_home_) label_home_ = frame.AnchoredPosition();
  const Rect box = frame.LocalRect();
  const float caret = shown->CaretRect(caret_ + CharacterCount(composition_)).x - box.x;
  if (shown->PreferredWidth() <= box.width) {
    scrolled_ = 0;
  } else {
    // Scrolls no further than the caret requires. In a box 100 wide, a caret at 130 raises a
    // scroll of 0 to 30; when the caret goes back to 50 the scroll stays 30, and at 20 it drops to
    // 20.
    scrolled_ = std::clamp(scrolled_, caret - box.width, caret);
  }
  frame.SetAnchoredPosition(*label_home_ - Vec2(scrolled_, 0));
}

std::optional<Rect> TextField::CaretArea() const {
  const Text* shown = label;
  if (!focused_ || !shown) return std::nullopt;
  const Rect caret = shown->CaretRect(caret_);
  const Vec2 low = shown->frame().LocalToScreen(caret.Min()), high = shown->frame().LocalToScreen(caret.Max());
  // The corners are sorted again because low and high may change places on the way to the screen.
  const Vec2 min = glm::min(low, high), max = glm::max(low, high);
  return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

void TextField::PaintCaret(DrawList& list, float alpha) const {
  const Text* shown = label;
  if (!focused_ || !shown || !shown->IsActiveAndEnabled()) return;
  const double since = Time().unscaled_now - blink_start_;
  // Even spans show the caret and odd ones hide it: 0.6 s after the start is in span 1, hidden,
  // and 1.1 s is in span 2, shown. Each keystroke restarts the count, so the caret stays visible
  // during typing.
  if (static_cast<long long>(since / kBlinkSeconds) % 2 == 1) return;
  Rect caret = shown->CaretRect(caret_ + CharacterCount(composition_));
  caret.x -= kCaretWidth / 2;
  caret.width = kCaretWidth;
  list.SetTransform(shown->object().WorldMatrix());
  list.AddRect(caret, shown->Shown(alpha));
}

}  // namespace engine
