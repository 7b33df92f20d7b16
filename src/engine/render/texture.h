#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/pixels.h"
#include "engine/scene/asset.h"

namespace engine {

/// A picture, and how it sits in the world or in a widget. A file is only decoded when it is first drawn. The
/// public fields of "X.png" are read from "X.json", if there is one.
class Texture : public Asset {
 public:
  static constexpr std::string_view kExtension = ".png";
  static void Describe(Type<Texture>& type);

  /// Never null: a missing picture is reported once, and a chequered placeholder stands in for it.
  static Texture* Find(std::string_view name);
  /// Null when the bytes are no picture.
  static std::unique_ptr<Texture> FromPng(std::string_view png);
  bool Load(std::string_view bytes, Reader& reader) override;

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  /// In units of the reference canvas.
  Vec2 Size() const { return Vec2(size_) / density; }

  const Pixels& pixels() const;
  /// Replaces the picture, for instance by the next frame of a video. Any size will do.
  void SetPixels(Pixels pixels);
  /// Copies `patch` into the picture, with its top left corner at that column and row.
  void Paste(const Pixels& patch, int column, int row);

  /// Whether it can be drawn without blending.
  bool IsOpaque() const;
  /// The one colour, multiplied by alpha, of every texel that filtering can read for the middle slice between the
  /// borders; none when they differ, when there is no middle, or when the pixels are not kept here (a camera's target,
  /// a picture made as it is drawn). Slicing fills such a middle with a plain rectangle, or leaves a clear one out.
  std::optional<Color> MiddleColor() const;

  /// The rows, from the top, that a graphics driver has not taken yet.
  struct Rows {
    int first = 0, end = 0;
  };
  Rows TakeChangedRows() const;

  /// Pixels for each canvas unit: 2 for a picture made at twice its size.
  float density = 1;
  /// The left, bottom, right and top margins that slicing does not stretch, in canvas units.
  Vec4 border{0};
  /// Canvas units for each world unit.
  float pixels_per_unit = 100;
  Vec2 pivot{0.5f};
  /// Texture coordinates outside 0..1 repeat the picture.
  bool repeat = false;
  /// Runs when the picture is really about to be drawn, so that its maker can put the work off until then.
  Callback<> before_use;

 protected:
  glm::ivec2 size_{0};

 private:
  mutable std::string undecoded_;
  mutable Pixels pixels_;
  mutable std::optional<bool> opaque_;
  /// The border it was found for, and the colour.
  mutable std::optional<std::pair<Vec4, std::optional<Color>>> middle_;
  mutable Rows changed_;
};

/// A texture that a camera draws into, or that takes the frames of a video through SetPixels. It starts out
/// transparent. As an asset: {"width": 512, "height": 512}.
class RenderTexture final : public Texture {
 public:
  static constexpr std::string_view kExtension = ".rendertexture";

  RenderTexture() = default;
  RenderTexture(int width, int height) { size_ = {width, height}; }
  bool Load(std::string_view bytes, Reader& reader) override;
};

/// In content a texture is named by a picture or by a render texture. A missing one reads as the placeholder.
template <>
struct Codec<Texture*> {
  static bool Read(const Value& value, Texture*& out, Reader& reader);
  static Value Write(Texture* value) { return value; }
};

}  // namespace engine
