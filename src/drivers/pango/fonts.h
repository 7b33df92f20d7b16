#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/typesetter.h"

namespace drivers {

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

/// Owns an object of a C library.
template <class T, auto kRelease = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

/// The system's fonts. Text is always shaped at one size and then scaled, so that it breaks alike at every size of the
/// window, and each family is looked up only once.
class Fonts {
 public:
  static constexpr float kShapingSize = 64;

  Fonts();

  PangoContext* context() const { return context_.get(); }
  /// A font that is not installed is reported once, and the game's own stands in for it.
  const PangoFontDescription* Describe(const std::string& font);
  int FaceOf(PangoFont* font);
  engine::GlyphPicture Rasterize(int face, std::uint32_t shape, float pixel_size, float shift) const;

 private:
  Owned<PangoContext> context_;
  std::map<std::string, Owned<PangoFontDescription, pango_font_description_free>> descriptions_;
  std::vector<Owned<PangoFont>> faces_;
};

}  // namespace drivers
