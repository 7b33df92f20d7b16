#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left up to (1, 1) for the top right.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {index % 3 / 2.0f, 1 - index / 3 / 2.0f};
}

/// An enabled component of this kind reshapes the Text on its object before that is drawn.
class TextEffect {
 public:
  /// Four corners for every character, blanks and line feeds included, in the text's own space: top left, top right,
  /// bottom right, bottom left.
  virtual void ModifyMesh(std::vector<Vec2>& corners) = 0;

 protected:
  ~TextEffect() = default;
};

/// A label. It understands <b>, <i>, <color=#rrggbb> and their closing tags.
class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);

  /// Without wrapping.
  float PreferredWidth() const;
  /// At the Frame's present width.
  float PreferredHeight() const;

  /// The upright line, in the object's own space, before the character of that index or after the last one.
  Rect CaretRect(int character) const;
  /// The caret place nearest to a point in the object's own space.
  int CaretAt(Vec2 local) const;
  /// As it is laid out now; the font size is the one best fit chose.
  const TextLayout& Layout() const;

  void Paint(DrawList& list, float alpha) override;

  Alignment alignment = Alignment::TopLeft;
  bool bold = false;
  bool wrap = true;
  bool markup = true;
  float line_spacing = 1;
  /// Extra room between neighbouring characters, in the Frame's units.
  float letter_spacing = 0;
  /// Shrinks a text that does not fit its Frame, down to `min_font_size`.
  bool best_fit = false;
  int min_font_size = 12;

 private:
  struct Layouts;
  TextStyle Style() const;
  Vec2 TopLeft() const;

  std::string text_;
  int font_size_ = 28;
  std::unique_ptr<Layouts> layouts_;
};

}  // namespace engine
