#pragma once

#include <memory>

#include "engine/render/typesetter.h"

namespace drivers {

class Fonts;

/// Lays text out with Pango and draws its glyphs with Cairo. The fonts are only looked for when the first text comes.
class PangoTypesetter final : public engine::Typesetter {
 public:
  PangoTypesetter();
  ~PangoTypesetter() override;

  engine::TextLayout Shape(std::span<const engine::TextSpan> spans, const engine::TextStyle& style,
                           std::optional<float> wrap_width) override;
  engine::GlyphPicture Rasterize(int face, std::uint32_t shape, float pixel_size, float shift) override;

 private:
  Fonts& fonts();

  std::unique_ptr<Fonts> fonts_;
};

}  // namespace drivers
