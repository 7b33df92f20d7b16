/*
 * Finds fonts through Pango and draws single glyphs with Cairo. Describe turns a font's name into
 * a description for shaping, FaceOf gives each resulting font a small number, and Rasterize takes
 * that number and a glyph's index and returns its picture in white. Shaping happens at one fixed
 * size, while pictures are made at the size asked for.
 */
#include "drivers/pango/fonts.h"

#include <algorithm>

#include "engine/core/log.h"

namespace drivers {
namespace {

constexpr const char* kOwnFamily = "Inter";
// Begins with a comma because it is appended to a family: "Inter,WenQuanYi Micro Hei,sans-serif".
constexpr const char* kFallbackFamilies = ",WenQuanYi Micro Hei,sans-serif";

using FontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

/// Hinting, where it is wanted, only sharpens horizontal strokes and never moves a glyph.
FontOptions GreyOptions(cairo_hint_style_t hinting) {
  FontOptions options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), hinting);
  return options;
}

engine::Pixels InWhite(cairo_surface_t* coverage) {
  // Cairo may still hold back drawing, which has to land before the bytes are read directly.
  cairo_surface_flush(coverage);
  engine::Pixels pixels(cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage));
  for (int y = 0; y < pixels.height; ++y) {
    const unsigned char* row = cairo_image_surface_get_data(coverage) + y * cairo_image_surface_get_stride(coverage);
    // Each coverage byte is repeated for every channel of its pixel, which gives white multiplied
    // by its alpha. Cairo may pad its rows, hence its own stride above.
    for (int i = 0; i < pixels.Stride(); ++i) pixels.Row(y)[i] = row[i / engine::Pixels::kChannels];
  }
  return pixels;
}

}  // namespace

Fonts::Fonts() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  pango_cairo_context_set_font_options(context(), GreyOptions(CAIRO_HINT_STYLE_NONE).get());
  // Keeps fractions of a unit in the positions, so text can be scaled to other sizes without
  // uneven gaps.
  pango_context_set_round_glyph_positions(context(), false);
  // Otherwise Pango takes the language from the user's locale, and the choice of fonts and glyphs
  // could vary with it.
  pango_context_set_language(context(), pango_language_from_string("en"));
}

const PangoFontDescription* Fonts::Describe(const std::string& font) {
  auto& description = descriptions_[font];
  // Later calls end here, so a missing font is warned about once per name.
  if (description) return description.get();

  description.reset(pango_font_description_from_string(font.c_str()));
  const char* family = pango_font_description_get_family(description.get());
  if (family && !pango_font_map_get_family(pango_context_get_font_map(context()), family)) {
    engine::LogWarning("No font \"{}\"", font);
    family = nullptr;
  }
  // The family still points into the description, so it is copied before the next call replaces
  // it. A name without a family gets the own one without a warning.
  const std::string families = std::string(family ? family : kOwnFamily) + kFallbackFamilies;
  pango_font_description_set_family(description.get(), families.c_str());
  // Overrides any size in the name. Pango counts in units of 1/PANGO_SCALE.
  pango_font_description_set_absolute_size(description.get(), kShapingSize * PANGO_SCALE);
  return description.get();
}

int Fonts::FaceOf(PangoFont* font) {
  const auto found = std::ranges::find(faces_, font, &Owned<PangoFont>::get);
  // Taken before emplace_back, which may invalidate the iterator. For a new font it equals the old
  // count, the index it is about to get.
  const int face = static_cast<int>(found - faces_.begin());
  // The reference keeps the font alive, so its address cannot pass to another font and the number
  // stays right.
  if (found == faces_.end()) faces_.emplace_back(PANGO_FONT(g_object_ref(font)));
  return face;
}

/// Fills the glyph's outline, because Cairo puts glyphs themselves only on whole pixels.
engine::GlyphPicture Fonts::Rasterize(int face, std::uint32_t shape, float pixel_size, float shift) const {
  cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(faces_.at(face).get()));
  if (!font) return {};
  // Nothing is drawn on this surface; Cairo just needs one before it can trace a path.
  const Surface nowhere(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const Pen tracer(cairo_create(nowhere.get()));
  cairo_set_font_face(tracer.get(), cairo_scaled_font_get_font_face(font));
  cairo_set_font_size(tracer.get(), pixel_size);
  cairo_set_font_options(tracer.get(), GreyOptions(CAIRO_HINT_STYLE_SLIGHT).get());
  const cairo_glyph_t glyph{shape, shift, 0};
  cairo_glyph_path(tracer.get(), &glyph, 1);

  glm::dvec2 min, max;
  cairo_path_extents(tracer.get(), &min.x, &min.y, &max.x, &max.y);
  // A glyph without an outline, such as a space, gives an empty picture.
  if (min.x >= max.x || min.y >= max.y) return {};
  // Rounds outwards, so partly covered edge pixels are kept: an outline from 0.3 to 5.2 takes
  // pixels 0 to 6, a width of 6.
  const glm::ivec2 top_left = glm::floor(min), bottom_right = glm::ceil(max), size = bottom_right - top_left;

  const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
  const Pen pen(cairo_create(coverage.get()));
  // Moves the corner of the box to the surface's origin, as glyphs mostly lie above the baseline,
  // at negative y.
  cairo_translate(pen.get(), -top_left.x, -top_left.y);
  cairo_append_path(pen.get(), Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(tracer.get())).get());
  cairo_fill(pen.get());
  // Cairo's y points down and the result's up. A glyph that reaches 2 pixels below the baseline
  // gets a bottom of -2.
  return {InWhite(coverage.get()), {top_left.x, -bottom_right.y}};
}

}  // namespace drivers
