#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// Text is laid out in a box whose top left corner is (0, 0), with y up: the lines lie at negative y. The results do
// not depend on the scale at which the text is later drawn.
namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of the box that the text clings to, from (0, 0) at the bottom left to (1, 1).
Vec2 AnchorOf(TextAlignment alignment);

struct TextStyle {
  /// A font family; empty for the game's own.
  std::string font;
  float size = 24;
  bool bold = false;
  bool italic = false;
  /// A factor on the distance between lines.
  float line_spacing = 1;
  /// Added between neighbouring characters, in the layout's units; negative draws them closer.
  float letter_spacing = 0;
  TextAlignment alignment = TextAlignment::TopLeft;
  /// Understands <b>, <i>, <color=#rrggbb[aa] or a name> and <size=N>. Other tags are shown as they are.
  bool markup = true;
  /// Breaks lines at the width of the box, if it has one.
  bool wrap = true;
  /// Leaves out the lines below the box, but never the first.
  bool truncate = false;
  /// Takes the largest whole size from `min_size` to `max_size` at which the text fits the box, in place of `size`.
  bool best_fit = false;
  float min_size = 10;
  float max_size = 40;

  bool operator==(const TextStyle&) const = default;
};

/// One shape of a font, placed.
struct Glyph {
  /// The typesetter's numbers for the font and the shape.
  int face = 0;
  std::uint32_t shape = 0;
  float size = 0;
  /// On the baseline.
  Vec2 position{0};
  /// The index of the character that it shows.
  int character = 0;
  /// Given by markup.
  std::optional<Color> color;
};

struct TextLine {
  /// Characters; the count includes a line break at the end.
  int first = 0;
  int count = 0;
  Rect box;
};

struct TextLayout {
  /// A line-high rectangle without width, before that character; past the last one, at the end of the text.
  Rect Caret(int character) const;
  /// The caret place nearest to a point.
  int CaretAt(Vec2 point) const;

  std::vector<Glyph> glyphs;
  /// At least one, also for an empty text.
  std::vector<TextLine> lines;
  /// The cell of every character, blanks and line breaks included, markup not.
  std::vector<Rect> characters;
  /// What the text needs: its widest line, and the height of all lines before any truncation.
  Vec2 size{0};
  float font_size = 0;
};

/// Never null. Recent layouts are remembered, so asking again is cheap. Invalid UTF-8 shows as U+FFFD.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The width without wrapping, and the height when wrapped at `width` (if the style wraps), at the style's own size.
float PreferredTextWidth(std::string_view text, const TextStyle& style);
float PreferredTextHeight(std::string_view text, const TextStyle& style, float width);

/// The layout that one label holds on to, renewed only when something has changed.
class CachedTextLayout {
 public:
  const TextLayout& Get(std::string_view text, const TextStyle& style, Vec2 box);

 private:
  std::string text_;
  TextStyle style_;
  Vec2 box_{0};
  std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
