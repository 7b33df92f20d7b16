#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// A picture, or without one a plain rectangle of colour.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  /// Gives the Frame the picture's size.
  void SetNativeSize();
  void Paint(DrawList& list, float alpha) override;

  Ref<Texture> sprite;
  /// Shown in its place while set; a control does that.
  Ref<Texture> state_sprite;
  /// Above 0 the picture is sliced: its corners are drawn at this size and only the parts between them stretch.
  float corner = 0;
  /// How much of the picture's shorter side a corner is.
  float corner_share = 0.4f;
  bool keep_aspect = false;
  ImageFill fill = ImageFill::None;
  float fill_amount = 1;

 private:
  void PaintClockwise(DrawList& list, const Texture* picture, const Rect& rect, Color color) const;
};

/// A texture that is made at run time, such as a camera's or a video's, stretched over the Frame.
class RawImage final : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);
  void Paint(DrawList& list, float alpha) override;

  Ref<Texture> texture;
  Rect uv{0, 0, 1, 1};
};

}  // namespace engine
