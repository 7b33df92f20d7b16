/*
 * Turns styled spans into positioned glyphs, character cells and lines by way of a Pango layout. A
 * short-lived Shaping first joins the spans into one UTF-8 text with attributes, then walks
 * Pango's lines and runs, scaling the results back to the wanted size. Pango counts in bytes and
 * the layout in characters, so a byte-to-character table links the two throughout. The coordinates
 * have y up, with the first line's top at 0 and later lines below it. The typesetter keeps one
 * Fonts object for shaping and rasterizing, so face numbers mean the same in both.
 */
#include "drivers/pango/pango_typesetter.h"

#include <cmath>

#include "drivers/pango/fonts.h"

namespace drivers {
namespace {

using engine::TextLayout;
using engine::TextSpan;
using engine::TextStyle;

// As shares of the font size. Lines are equally high whichever font or script they fall to.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.985f;

// In Pango units. It keeps the cast of a huge wrap width within int, which ends near 2.1e9.
constexpr float kWidestLine = 1e9f;
constexpr std::uint32_t kMissingShape = 0;

/// One text on its way through Pango.
class Shaping {
 public:
  // At size 32 the scale is 32 / 64 / 1024 = 1/2048, so one layout unit is 2048 Pango units. Spans
  // and style are kept by reference and must outlive this object.
  Shaping(Fonts& fonts, std::span<const TextSpan> spans, const TextStyle& style)
      : fonts_(fonts), style_(style), scale_(style.size / Fonts::kShapingSize / PANGO_SCALE) {
    // A hyphen added at a break would be a glyph that stands for no character of the text.
    pango_attr_list_insert(attributes_.get(), pango_attr_insert_hyphens_new(false));
    if (style.letter_spacing != 0)
      pango_attr_list_insert(attributes_.get(), pango_attr_letter_spacing_new(
                                                    static_cast<int>(std::lround(style.letter_spacing / scale_))));
    for (const TextSpan& span : spans) Append(span);
    // An extra entry for the end of the text, so that a line ending there maps to the character
    // count. "aé" gives 0, 1, 1 and then 2.
    character_at_byte_.push_back(static_cast<int>(spans_.size()));
    result_.characters.resize(spans_.size());
  }

  // Callable only on a temporary, because it moves the result out and leaves nothing for a second
  // run.
  TextLayout Run(std::optional<float> wrap_width) && {
    const Owned<PangoLayout> layout(pango_layout_new(fonts_.context()));
    pango_layout_set_font_description(layout.get(), fonts_.Describe(style_.font));
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Without a width Pango breaks only at paragraph ends. At size 32, a width of 100 becomes
    // 204800 units.
    if (wrap_width) pango_layout_set_width(layout.get(), static_cast<int>(std::min(*wrap_width / scale_, kWidestLine)));
    pango_layout_set_text(layout.get(), text_.data(), static_cast<int>(text_.size()));
    pango_layout_set_attributes(layout.get(), attributes_.get());

    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
      // A line reaches to the start of the next one, so the line break between them belongs to the
      // earlier line.
      const std::size_t end = link->next ? LineOf(link->next).start_index : text_.size();
      AddLine(LineOf(link), character_at_byte_[end]);
    }
    return std::move(result_);
  }

 private:
  static const PangoLayoutLine& LineOf(const GSList* link) { return *static_cast<const PangoLayoutLine*>(link->data); }

  void Append(const TextSpan& span) {
    // Attribute ranges are in bytes and start at the current end of the text, so marking must come
    // before the span's text is appended. The list takes ownership of the attribute.
    const auto mark = [&](PangoAttribute* attribute) {
      attribute->start_index = text_.size();
      attribute->end_index = text_.size() + span.text.size();
      pango_attr_list_insert(attributes_.get(), attribute);
    };
    if (span.bold) mark(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.italic) mark(pango_attr_style_new(PANGO_STYLE_ITALIC));
    // Scaled like the rest: a span of 48 in a style of 32 is shaped at 98304 units, 1.5 times the
    // shaping size.
    if (span.size != style_.size) mark(pango_attr_size_new_absolute(std::max(static_cast<int>(span.size / scale_), 1)));
    text_ += span.text;
    for (const char byte : span.text) {
      // UTF-8 continuation bytes have the form 10xxxxxx and share the index of the byte that began
      // the character.
      const bool continues_character = (byte & 0xC0) == 0x80;
      if (!continues_character) spans_.push_back(&span);
      character_at_byte_.push_back(static_cast<int>(spans_.size()) - 1);
    }
  }

  void AddLine(const PangoLayoutLine& line, int end) {
    const int first = character_at_byte_[line.start_index];
    // The largest span sets the line's height; a line without characters takes the style's size.
    float size = first < end ? 0 : style_.size;
    for (int i = first; i < end; ++i) size = std::max(size, spans_[i]->size);

    engine::Rect box{0, top_ - size * kLineHeight, 0, size * kLineHeight};
    for (const GSList* link = line.runs; link; link = link->next) {
      AddRun(*static_cast<PangoGlyphItem*>(link->data), top_ - size * kAscent, box);
    }
    // Characters that Pango left out of the line, such as its newline, get cells of no width at
    // the right edge.
    for (int i = character_at_byte_[line.start_index + line.length]; i < end; ++i) {
      result_.characters[i] = {box.width, box.y, 0, box.height};
    }
    result_.lines.push_back({first, end - first, box});
    // The height is the bottom of the latest line, so spacing after the last line is not counted.
    result_.size = {std::max(result_.size.x, box.width), -box.y};
    top_ -= box.height * style_.line_spacing;
  }

  /// Widens `line` by the run.
  void AddRun(PangoGlyphItem& run, float baseline, engine::Rect& line) {
    // Must come before the glyph loop, which moves line.width on from the run's left edge.
    AddCells(run, line);
    PangoFont* font = run.item->analysis.font;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      // Clusters are byte offsets within the run's item, so the item's own offset is added first.
      const int character = character_at_byte_[run.item->offset + run.glyphs->log_clusters[i]];
      const engine::Vec2 offset(glyph.geometry.x_offset, -glyph.geometry.y_offset);
      if (font && glyph.glyph != PANGO_GLYPH_EMPTY) {
        result_.glyphs.push_back({.face = fonts_.FaceOf(font),
                                  .shape = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? kMissingShape : glyph.glyph,
                                  .size = spans_[character]->size,
                                  .position = engine::Vec2(line.width, baseline) + offset * scale_,
                                  .character = character,
                                  .color = spans_[character]->color});
      }
      // Glyphs that are not drawn still take up their width.
      line.width += glyph.geometry.width * scale_;
    }
  }

  void AddCells(PangoGlyphItem& run, const engine::Rect& line) {
    const int count = run.item->num_chars;
    std::vector<int> widths(count);
    pango_glyph_item_get_logical_widths(&run, text_.c_str(), widths.data());
    // Odd bidi levels run right to left. Widths come in logical order, so three such characters
    // are placed as 2, 1, 0 from the left.
    const bool runs_leftwards = run.item->analysis.level % 2 == 1;
    float x = line.width;
    for (int step = 0; step < count; ++step) {
      const int i = runs_leftwards ? count - 1 - step : step;
      result_.characters[character_at_byte_[run.item->offset] + i] = {x, line.y, widths[i] * scale_, line.height};
      x += widths[i] * scale_;
    }
  }

  Fonts& fonts_;
  const TextStyle& style_;
  /// From Pango's units to the layout's.
  const float scale_;
  std::string text_;
  Owned<PangoAttrList, pango_attr_list_unref> attributes_{pango_attr_list_new()};
  std::vector<int> character_at_byte_;
  /// For each character.
  std::vector<const TextSpan*> spans_;
  float top_ = 0;
  TextLayout result_;
};

}  // namespace

PangoTypesetter::PangoTypesetter() = default;
// Defined here, where Fonts is a complete type, as the unique_ptr needs that to delete it.
PangoTypesetter::~PangoTypesetter() = default;

TextLayout PangoTypesetter::Shape(std::span<const TextSpan> spans, const TextStyle& style,
                                  std::optional<float> wrap_width) {
  return Shaping(fonts(), spans, style).Run(wrap_width);
}

engine::GlyphPicture PangoTypesetter::Rasterize(int face, std::uint32_t shape, float pixel_size, float shift) {
  return fonts().Rasterize(face, shape, pixel_size, shift);
}

Fonts& PangoTypesetter::fonts() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

}  // namespace drivers
