// A picture of the player's folder, such as the hub's last screenshot.
#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  const std::optional<glm::ivec2> measured = engine::MeasurePng(bytes);
  const std::optional<engine::Pixels> pixels = engine::DecodePng(bytes);
  if (pixels) {
    // Demanded only once decoding succeeds: a cut picture may still have a header that can be
    // measured.
    fuzz::Demand(measured && measured->x == pixels->width && measured->y == pixels->height,
                 "the header tells the size");
    // Four bytes a pixel, so 3 by 2 gives 24. The cast comes first to keep the product out of int,
    // where a large picture would overflow.
    fuzz::Demand(pixels->bytes.size() == static_cast<std::size_t>(pixels->width) * pixels->height * 4, "whole pixels");
    const std::optional<engine::Pixels> again = engine::DecodePng(engine::EncodePng(*pixels));
    fuzz::Demand(again && again->width == pixels->width && again->height == pixels->height,
                 "a decoded picture is written and read back at its size");
  }
  // Stands outside the branch so that refusals are compared too.
  fuzz::Demand(pixels.has_value() == (engine::Texture::FromPng(bytes) != nullptr), "the texture and decoder agree");
  return 0;
}
