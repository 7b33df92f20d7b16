/*
 * Turns a text and its style settings into a laid-out label, and answers where a caret stands in
 * it. Style gathers the settings, and Layout hands them with the text and the Frame's size to a
 * cached layout, which painting and the caret queries share. The layout counts from the text's top
 * left corner, so TopLeft converts between its coordinates and the object's own space. Paint adds
 * what the object's text effects have moved.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/ui/frame.h"

namespace engine {

/// Held so that a text that has not changed is not laid out again.
struct Text::Layouts {
  CachedTextLayout shown;
};

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("font_size", &Text::FontSize, &Text::SetFontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("wrap", &Text::wrap)
      .Field("markup", &Text::markup)
      .Field("line_spacing", &Text::line_spacing)
      .Field("letter_spacing", &Text::letter_spacing)
      .Field("best_fit", &Text::best_fit)
      .Field("min_font_size", &Text::min_font_size)
      .Method(
          "SetText", +[](Text& text, std::string value) { text.SetText(value); });
}

Text::Text() : layouts_(std::make_unique<Layouts>()) {}

Text::~Text() = default;

void Text::SetText(std::string_view text) { text_ = text; }

void Text::SetFontSize(int size) { font_size_ = std::max(size, 1); }

TextStyle Text::Style() const {
  TextStyle style;
  style.size = static_cast<float>(font_size_);
  style.bold = bold;
  style.line_spacing = line_spacing;
  style.letter_spacing = letter_spacing;
  style.alignment = static_cast<TextAlignment>(alignment);
  style.markup = markup;
  style.wrap = wrap;
  style.best_fit = best_fit;
  // Best fit needs a minimum no larger than the maximum: with a font size of 10 and a
  // min_font_size of 12, both are 10.
  style.min_size = static_cast<float>(std::min(min_font_size, font_size_));
  style.max_size = static_cast<float>(font_size_);
  return style;
}

Vec2 Text::TopLeft() const {
  const Rect rect = frame().LocalRect();
  return {rect.x, rect.y + rect.height};
}

const TextLayout& Text::Layout() const { return layouts_->shown.Get(text_, Style(), frame().Size()); }

float Text::PreferredWidth() const {
  TextStyle style = Style();
  // Best fit would shrink the text to the present Frame, while the preferred size is asked for at
  // the full font size.
  style.best_fit = false;
  return PreferredTextWidth(text_, style);
}

float Text::PreferredHeight() const {
  TextStyle style = Style();
  style.best_fit = false;
  return PreferredTextHeight(text_, style, frame().Width());
}

Rect Text::CaretRect(int character) const {
  Rect caret = Layout().Caret(character);
  const Vec2 top_left = TopLeft();
  caret.x += top_left.x;
  caret.y += top_left.y;
  return caret;
}

// The reverse of CaretRect: the point is first made relative to the layout's corner.
int Text::CaretAt(Vec2 local) const { return Layout().CaretAt(local - TopLeft()); }

void Text::Paint(DrawList& list, float alpha) {
  const Color shown = Shown(alpha);
  if (shown.a <= 0 || text_.empty()) return;
  const TextLayout& layout = Layout();
  const Vec2 top_left = TopLeft();

  std::vector<Vec2> shifts;
  for (Component* component : object().Components()) {
    auto* effect = dynamic_cast<TextEffect*>(component);
    if (!effect || !component->IsActiveAndEnabled()) continue;
    std::vector<Vec2> corners;
    corners.reserve(layout.characters.size() * 4);
    for (const Rect& cell : layout.characters) {
      const Vec2 min = cell.Min() + top_left, max = cell.Max() + top_left;
      corners.insert(corners.end(), {{min.x, max.y}, max, {max.x, min.y}, min});
    }
    // Each effect gets the unmoved corners, and its shifts are added up: two effects that raise a
    // character by 3 and 2 raise it by 5 together. Only the first of the four corners is compared,
    // so a character moves as a whole.
    const std::vector<Vec2> before = corners;
    effect->ModifyMesh(corners);
    shifts.resize(layout.characters.size(), Vec2(0));
    // An effect may hand back fewer corners; characters left without one keep the shift they had.
    for (std::size_t index = 0; index < shifts.size() && index * 4 < corners.size(); ++index) {
      shifts[index] += corners[index * 4] - before[index * 4];
    }
  }
  list.AddText(layout, top_left, shown, nullptr, shifts);
}

}  // namespace engine
