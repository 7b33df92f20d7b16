/*
 * Lays out text by shaping, optional fitting and truncation, then alignment, and shares the
 * results through a cache. LayOutText is the way in for labels and for the preferred sizes alike.
 * Until Align runs, lines hang from the top of the box at negative y. Every layout must keep at
 * least one line, since several steps read the last one unchecked.
 */
#include "engine/render/text_layout.h"

#include <unordered_map>

#include "engine/render/markup.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

/// A box made from a text's preferred size must hold that text in spite of rounding.
constexpr float kSlack = 0.1f;
// The cache holds at most two generations, 2048 layouts.
constexpr std::size_t kLayoutsPerGeneration = 1024;

struct Request {
  std::string text;
  TextStyle style;
  Vec2 box;

  bool operator==(const Request&) const = default;
};

// Covers only part of the request; the full comparison tells the rest apart. Width 100 at size 24
// shares a hash with width 99 at size 25, which costs time but mixes nothing up.
struct RequestHash {
  std::size_t operator()(const Request& request) const {
    return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.box.x + request.style.size);
  }
};

/// When `recent` is full it replaces `older`, so only what has not been asked for in a long while is forgotten.
struct LayoutCache {
  std::unordered_map<Request, std::shared_ptr<const TextLayout>, RequestHash> recent, older;
};

// Sizes below 1 are raised to 1, and a box without width never wraps. With no typesetter the
// result is a single empty line, which keeps the later steps valid.
TextLayout ShapeAt(const Request& request, float size) {
  TextStyle style = request.style;
  style.size = size >= 1 ? size : 1;
  const bool wraps = style.wrap && request.box.x > 0;
  Typesetter* typesetter = RunWide<Stage>().typesetter;
  TextLayout layout = typesetter ? typesetter->Shape(ParseMarkup(request.text, style), style,
                                                     wraps ? std::optional(request.box.x + kSlack) : std::nullopt)
                                 : TextLayout{.lines = {TextLine()}};
  layout.font_size = style.size;
  return layout;
}

// Tries the largest size first, then halves the range of whole sizes below it. From 10 to 40 it
// tries 40, then 25. If nothing fits, the smallest size is used all the same.
TextLayout ShapeToFit(const Request& request) {
  const auto fits = [&](const TextLayout& layout) {
    return layout.size.x <= request.box.x + kSlack && layout.size.y <= request.box.y + kSlack;
  };
  TextLayout largest = ShapeAt(request, std::floor(request.style.max_size));
  if (fits(largest)) return largest;
  int low = static_cast<int>(request.style.min_size), high = static_cast<int>(request.style.max_size) - 1;
  while (low < high) {
    // Rounds up so that the range always shrinks: with 10 and 11 left, rounding down would try 10
    // again and again.
    const int middle = (low + high + 1) / 2;
    if (fits(ShapeAt(request, static_cast<float>(middle)))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return ShapeAt(request, static_cast<float>(low));
}

void Truncate(TextLayout& layout, float height) {
  while (layout.lines.size() > 1 && -layout.lines.back().box.y > height + kSlack) layout.lines.pop_back();
  // Glyphs and cells of the dropped lines go too, so that indices still agree; the measured size
  // stays that of the whole text.
  const int end = layout.lines.back().first + layout.lines.back().count;
  std::erase_if(layout.glyphs, [end](const Glyph& glyph) { return glyph.character >= end; });
  layout.characters.resize(end);
}

void Align(TextLayout& layout, Vec2 anchor, Vec2 box) {
  // The last line's bottom gives the text's depth. Text 30 high, centred in a box of 100, moves by
  // 0.5 * (30 - 100) = -35.
  const float rise = (1 - anchor.y) * (-layout.lines.back().box.y - box.y);
  const auto move = [rise](Rect& rect, float shift) {
    rect = {rect.x + shift, rect.y + rise, rect.width, rect.height};
  };
  // Moves on across all lines without starting over, so glyphs must come in the order of their
  // lines.
  auto glyph = layout.glyphs.begin();
  for (TextLine& line : layout.lines) {
    const float shift = anchor.x * (box.x - line.box.width);
    const int end = line.first + line.count;
    move(line.box, shift);
    for (int i = line.first; i < end; ++i) move(layout.characters[i], shift);
    for (; glyph != layout.glyphs.end() && glyph->character < end; ++glyph) glyph->position += Vec2(shift, rise);
  }
}

std::shared_ptr<const TextLayout> Compute(const Request& request) {
  TextLayout layout = request.style.best_fit ? ShapeToFit(request) : ShapeAt(request, request.style.size);
  // Must come before aligning: truncation measures from the top of the box, and alignment needs
  // the height of the lines that remain.
  if (request.style.truncate) Truncate(layout, request.box.y);
  Align(layout, AnchorOf(request.style.alignment), request.box);
  return std::make_shared<const TextLayout>(std::move(layout));
}

Vec2 Measure(std::string_view text, TextStyle style, float width) {
  // The box used for measuring has no height, so fitting or truncating to it would spoil the
  // result.
  style.best_fit = style.truncate = false;
  return LayOutText(text, style, {style.wrap ? width : 0, 0})->size;
}

}  // namespace

Vec2 AnchorOf(TextAlignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enum's order, three to a row from the top. Right is 5, which gives (2, 1) / 2 =
  // (1, 0.5).
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

Rect TextLayout::Caret(int character) const {
  const std::size_t index = std::max(character, 0);
  if (index < characters.size()) return {characters[index].x, characters[index].y, 0, characters[index].height};
  const Rect& last = lines.back().box;
  return {last.Max().x, last.y, 0, last.height};
}

int TextLayout::CaretAt(Vec2 point) const {
  // The last line is left out of the search, so a point below all lines lands on it.
  const auto line =
      std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) { return point.y >= each.box.y; });
  const bool is_last = line == lines.end() - 1;
  // The place after a line's last character belongs to the next line. A first line of 6 characters
  // offers places 0 to 5; only the last line offers its very end.
  const int end = line->first + line->count - (is_last ? 0 : 1);
  int place = line->first;
  while (place < end && point.x > characters[place].Center().x) ++place;
  return place;
}

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  LayoutCache& cache = RunWide<LayoutCache>();
  Request request{std::string(text), style, box};
  if (const auto found = cache.recent.find(request); found != cache.recent.end()) return found->second;

  const auto old = cache.older.find(request);
  // A layout found in the older generation is entered again as recent, so use keeps it alive.
  // Holding the pointer here matters, as the next step may discard that generation.
  std::shared_ptr<const TextLayout> layout = old != cache.older.end() ? old->second : Compute(request);
  if (cache.recent.size() >= kLayoutsPerGeneration) cache.older = std::exchange(cache.recent, {});
  cache.recent.emplace(std::move(request), layout);
  return layout;
}

float PreferredTextWidth(std::string_view text, const TextStyle& style) { return Measure(text, style, 0).x; }

float PreferredTextHeight(std::string_view text, const TextStyle& style, float width) {
  return Measure(text, style, width).y;
}

// The reference holds until a call with other arguments replaces the layout.
const TextLayout& CachedTextLayout::Get(std::string_view text, const TextStyle& style, Vec2 box) {
  if (!layout_ || text != text_ || style != style_ || box != box_) {
    layout_ = LayOutText(text, style, box);
    text_ = text;
    style_ = style;
    box_ = box;
  }
  return *layout_;
}

}  // namespace engine
