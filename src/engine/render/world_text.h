#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

/// Text in the object's x-y plane.
class WorldText final : public Renderer {
 public:
  static void Describe(Type<WorldText>& type);

  void Draw(DrawList& list) override;
  /// What the text covers, in the object's own space.
  Rect LocalRect();

  std::string text;
  std::string font;
  /// The font size, in world units.
  float size = 0.3f;
  bool bold = false;
  /// The point of the text that lies at the object's origin; the lines are aligned likewise.
  TextAlignment alignment = TextAlignment::Center;
  /// In world units, or 0 for no limit. Longer text wraps, or with `shrink_to_fit` gets smaller.
  float max_width = 0;
  bool shrink_to_fit = false;

 private:
  const TextLayout& Layout();
  float WrapWidth() const;
  /// Where the layout's own origin stands, in points: the wrap width's share that the alignment puts on the left.
  Vec2 Origin() const;
  float UnitsPerPoint(const TextLayout& layout) const;

  CachedTextLayout layout_;
};

}  // namespace engine
