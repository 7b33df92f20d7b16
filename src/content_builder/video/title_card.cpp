/*
 * Draws a film's still pictures with Cairo and Pango: a glowing ground with faint rings, cards of
 * centred words on it, and mixes of two pictures. Surfaces wrap a Picture's own pixels, so
 * painting writes straight into the vector, whose buffer must stay put meanwhile. Words are laid
 * out by moving the origin downwards, and DrawCard does this twice, first to learn their height
 * and then to paint them centred.
 */
#include "content_builder/video/title_card.h"

#include <pango/pangocairo.h>

#include <numbers>

#include "content_builder/support/handle.h"

namespace content_builder {
namespace {

struct Colour {
  double red, green, blue;
};

constexpr Colour kInk{0.043, 0.078, 0.141};
constexpr Colour kLamplitInk{0.086, 0.149, 0.251};
constexpr Colour kAmber{0.949, 0.694, 0.298};
constexpr Colour kPale{0.918, 0.937, 0.965};
constexpr Colour kMuted{0.706, 0.765, 0.843};

struct TextStyle {
  const char* font;
  Colour colour;
  // Pixels below the text, left out along with the text when that is empty.
  double space_below;
};

// With `px` Pango takes the size in device pixels, not points, so the resolution setting does not
// alter it.
constexpr TextStyle kHeading{"Inter, WenQuanYi Micro Hei, Medium 24px", kAmber, 18};
constexpr TextStyle kTitle{"Inter, WenQuanYi Micro Hei, Medium 60px", kPale, 0};
constexpr TextStyle kCaption{"Inter, WenQuanYi Micro Hei, 30px", kMuted, 0};

constexpr double kCentreX = kFilmWidth / 2.0;
constexpr double kCentreY = kFilmHeight / 2.0;
// Narrow enough to survive being cropped to 4:3.
constexpr int kTextWidth = 860;
constexpr float kLineSpacing = 1.15f;
constexpr double kRuleWidth = 72;
constexpr double kRuleHeight = 3;
constexpr double kRuleMargin = 30;
constexpr double kRingRadii[] = {470, 560, 670};
constexpr double kRingOpacity = 0.06;

// The surface borrows the pixels and does not own them, so the picture must outlive it. A row is
// 1280 words of 4 bytes, 5120 in all, with no padding.
auto SurfaceOver(Picture& picture) {
  return Own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.data()), CAIRO_FORMAT_ARGB32,
                                                 kFilmWidth, kFilmHeight, kFilmWidth * sizeof(uint32_t)),
             cairo_surface_destroy);
}

// The context holds its own reference to the surface, so the temporary handle can go at the end of
// the statement.
auto PaintOn(Picture& picture) { return Own(cairo_create(SurfaceOver(picture).get()), cairo_destroy); }

void SetColour(cairo_t* cairo, const Colour& colour, double opacity = 1) {
  cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, opacity);
}

// Each of these draws at the origin and moves it down past what it drew.

void DrawText(cairo_t* cairo, const std::string& text, const TextStyle& style) {
  if (text.empty()) return;
  const auto layout = Own(pango_cairo_create_layout(cairo), g_object_unref);
  const auto font = Own(pango_font_description_from_string(style.font), pango_font_description_free);
  pango_layout_set_font_description(layout.get(), font.get());
  // Pango measures in units of 1/1024 pixel, so 860 becomes 880,640.
  pango_layout_set_width(layout.get(), kTextWidth * PANGO_SCALE);
  // A single word wider than the line is split, so it cannot run past the text's width.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_line_spacing(layout.get(), kLineSpacing);
  pango_layout_set_text(layout.get(), text.c_str(), -1);

  // As outlines, which never get the coloured fringes of a desktop's font settings.
  SetColour(cairo, style.colour);
  // Starting half the width to the left centres the lines on the origin.
  cairo_move_to(cairo, -kTextWidth / 2.0, 0);
  pango_cairo_layout_path(cairo, layout.get());
  cairo_fill(cairo);
  int height = 0;
  pango_layout_get_pixel_size(layout.get(), nullptr, &height);
  cairo_translate(cairo, 0, height + style.space_below);
}

void DrawRule(cairo_t* cairo) {
  SetColour(cairo, kAmber);
  cairo_rectangle(cairo, -kRuleWidth / 2, kRuleMargin, kRuleWidth, kRuleHeight);
  cairo_fill(cairo);
  // The margin counts above and below the rule: 30 + 3 + 30 moves the origin down by 63.
  cairo_translate(cairo, 0, kRuleHeight + 2 * kRuleMargin);
}

// Gives the height of the words.
double DrawWords(Picture& picture, const TitleCard& card, double top) {
  const auto cairo = PaintOn(picture);
  cairo_translate(cairo.get(), kCentreX, top);
  DrawText(cairo.get(), card.heading, kHeading);
  DrawText(cairo.get(), card.title, kTitle);
  if (!card.title.empty()) DrawRule(cairo.get());
  DrawText(cairo.get(), card.caption, kCaption);
  cairo_matrix_t moved;
  cairo_get_matrix(cairo.get(), &moved);
  // The matrix has added up the moves made by the drawing functions, so its offset less the start
  // is the height.
  return moved.y0 - top;
}

}  // namespace

Picture DrawGround() {
  Picture picture(kFilmWidth * kFilmHeight);
  const auto cairo = PaintOn(picture);
  const auto glow =
      Own(cairo_pattern_create_radial(kCentreX, kCentreY, 0, kCentreX, kCentreY, kFilmHeight), cairo_pattern_destroy);
  cairo_pattern_add_color_stop_rgb(glow.get(), 0, kLamplitInk.red, kLamplitInk.green, kLamplitInk.blue);
  cairo_pattern_add_color_stop_rgb(glow.get(), 1, kInk.red, kInk.green, kInk.blue);
  cairo_set_source(cairo.get(), glow.get());
  // The corners lie about 734 pixels from the centre, beyond the glow's radius of 720. Cairo
  // carries the last colour on outwards, so the whole picture becomes opaque.
  cairo_paint(cairo.get());

  SetColour(cairo.get(), kPale, kRingOpacity);
  for (const double radius : kRingRadii) {
    cairo_arc(cairo.get(), kCentreX, kCentreY, radius, 0, 2 * std::numbers::pi);
    // Stroking also clears the path; otherwise a line would join each ring to the next.
    cairo_stroke(cairo.get());
  }
  return picture;
}

Picture DrawCard(const TitleCard& card) {
  Picture picture = DrawGround();
  const double height = DrawWords(picture, card, kFilmHeight);  // Below the edge: only to measure them.
  if (height > kFilmHeight) throw std::runtime_error("too many words for one card: " + card.title);
  // Rounding starts the words on a whole pixel: a height of 301 gives 360 - 150.5 = 209.5, and so
  // 210.
  DrawWords(picture, card, std::round(kCentreY - height / 2));
  return picture;
}

// Both pictures are the function's own: `from` serves as canvas and result, and the caller's
// copies stay as they were.
Picture Blend(Picture from, Picture to, double amount) {
  const auto cairo = PaintOn(from);
  cairo_set_source_surface(cairo.get(), SurfaceOver(to).get(), 0, 0);
  // On opaque pictures this mixes each channel linearly: from 100 to 200 with an amount of 0.25
  // gives 125.
  cairo_paint_with_alpha(cairo.get(), amount);
  return from;
}

}  // namespace content_builder
