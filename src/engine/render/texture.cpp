/*
 * Finds pictures by name and keeps each one encoded until its pixels are needed. Load measures the
 * PNG and stores its bytes, and the first call of pixels() trades them for decoded pixels.
 * SetPixels and Paste change those pixels, note the touched rows for TakeChangedRows, and drop the
 * cached results that IsOpaque and MiddleColor work out again on demand.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/missing.h"

namespace engine {
namespace {

constexpr int kLargestRenderTexture = 8192;

Pixels Chequers() {
  constexpr int kSide = 64, kSquare = 16;
  constexpr std::uint8_t kTones[2][Pixels::kChannels] = {{255, 0, 255, 255}, {32, 32, 32, 255}};
  Pixels pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The sum of the square's column and row picks the tone: at x = 20, y = 5 it is 1 + 0, so
      // the second one.
      std::memcpy(pixels.Row(y) + x * Pixels::kChannels, kTones[(x / kSquare + y / kSquare) % 2], Pixels::kChannels);
    }
  }
  return pixels;
}

struct Placeholder : Texture {
  Placeholder() { SetPixels(Chequers()); }
};

Texture* FindOrStandIn(std::string_view name, Reader& reader) {
  // Pictures are tried first, so one hides a render texture of the same name.
  if (Texture* picture = FindAsset<Texture>(name)) return picture;
  if (Texture* target = FindAsset<RenderTexture>(name)) return target;
  if (IsFirstMiss("picture", name)) reader.Fault(fmt::format("no picture \"{}\"", name));
  return &RunWide<Placeholder>();
}

}  // namespace

void Texture::Describe(Type<Texture>& type) {
  type.Field("density", &Texture::density)
      .Field("border", &Texture::border)
      .Field("pixels_per_unit", &Texture::pixels_per_unit)
      .Field("pivot", &Texture::pivot)
      .Field("repeat", &Texture::repeat);
}

Texture* Texture::Find(std::string_view name) {
  Reader reader;
  return FindOrStandIn(name, reader);
}

std::unique_ptr<Texture> Texture::FromPng(std::string_view png) {
  std::optional<Pixels> decoded = DecodePng(png);
  if (!decoded) return nullptr;
  auto texture = std::make_unique<Texture>();
  texture->SetPixels(std::move(*decoded));
  return texture;
}

bool Texture::Load(std::string_view bytes, Reader& reader) {
  const std::optional<glm::ivec2> size = MeasurePng(bytes);
  if (!size) return reader.Fault("not a picture");
  size_ = *size;
  undecoded_ = bytes;
  changed_ = {0, size_.y};
  // A TextAsset has an empty kExtension, so the ending is part of the name here. Without such a
  // file the fields keep their defaults.
  const TextAsset* fields = FindAsset<TextAsset>(name + ".json");
  if (fields && !Asset::Load(fields->text, reader)) return false;
  // Size() divides by density. A NaN fails these comparisons too.
  return (density > 0 && pixels_per_unit > 0) || reader.Fault("density and pixels_per_unit must be above 0");
}

const Pixels& Texture::pixels() const {
  if (!undecoded_.empty()) {
    // The bytes are emptied before the result is known, so a damaged picture is reported once and
    // then stays a blank one of the measured size.
    std::optional<Pixels> decoded = DecodePng(std::exchange(undecoded_, {}));
    if (!decoded) LogFault("The picture \"{}\" is damaged", name);
    pixels_ = decoded ? std::move(*decoded) : Pixels(size_.x, size_.y);
  }
  return pixels_;
}

void Texture::SetPixels(Pixels pixels) {
  undecoded_.clear();
  pixels_ = std::move(pixels);
  size_ = {pixels_.width, pixels_.height};
  changed_ = {0, size_.y};
  opaque_.reset();
  middle_.reset();
}

void Texture::Paste(const Pixels& patch, int column, int row) {
  const int end = row + patch.height;
  // Calling pixels() here also decodes a waiting picture, which `pixels_` below relies on. A patch
  // that sticks out is dropped whole, not clipped.
  if (column < 0 || row < 0 || column + patch.width > pixels().width || end > pixels_.height) return;
  for (int y = row; y < end; ++y) {
    std::copy_n(patch.Row(y - row), patch.Stride(), pixels_.Row(y) + column * Pixels::kChannels);
  }
  // An end of 0 means that no rows are waiting; taking the minimum then would stretch the range up
  // to row 0. Waiting rows 10 to 20 and a patch on 30 to 40 give 10 to 40.
  changed_ = changed_.end == 0 ? Rows{row, end} : Rows{std::min(changed_.first, row), std::max(changed_.end, end)};
  opaque_.reset();
  middle_.reset();
}

bool Texture::IsOpaque() const {
  if (!opaque_) opaque_ = pixels().IsOpaque();
  return *opaque_;
}

std::optional<Color> Texture::MiddleColor() const {
  // The border is a public field that changes without a call, so it is compared here.
  if (middle_ && middle_->first == border) return middle_->second;
  std::optional<Color> found;
  if (!dynamic_cast<const RenderTexture*>(this) && !before_use) {
    const Pixels& picture = pixels();
    // One texel more on each side, which filtering blends in at the edge of the middle.
    const Vec4 texels = border * density;
    // With a width of 64, side borders of 8 and a density of 2, left is 16 - 1 = 15 and right is
    // 48 + 1 = 49.
    const int left = std::max(0, static_cast<int>(std::floor(texels.x)) - 1);
    const int bottom = std::max(0, static_cast<int>(std::floor(texels.y)) - 1);
    const int right = std::min(picture.width, static_cast<int>(std::ceil(picture.width - texels.z)) + 1);
    const int top = std::min(picture.height, static_cast<int>(std::ceil(picture.height - texels.w)) + 1);
    if (left < right && bottom < top) found = picture.UniformColor(left, bottom, right, top);
  }
  // Finding no single colour is remembered as well, which spares a second scan.
  middle_ = {border, found};
  return found;
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed_, {}); }

bool RenderTexture::Load(std::string_view bytes, Reader& reader) {
  const Value fields = ParseJson(bytes).value_or(Value());
  const auto side = [&](std::string_view field) {
    // Clamping happens in 64 bits, before the cast could cut a huge number short. 10000 becomes
    // 8192, and -5 becomes 0, which is refused below.
    return static_cast<int>(std::clamp<std::int64_t>(fields[field].AsInteger(), 0, kLargestRenderTexture));
  };
  size_ = {side("width"), side("height")};
  return (size_.x > 0 && size_.y > 0) || reader.Fault("a render texture needs a width and a height");
}

bool Codec<Texture*>::Read(const Value& value, Texture*& out, Reader& reader) {
  if (!value.AsString().empty()) {
    out = FindOrStandIn(value.AsString(), reader);
    return true;
  }
  void* found = nullptr;
  if (!reader.ReadAssetReference(value, TypeOf<Texture>(), Texture::kExtension, CastObject<Texture>, found))
    return false;
  out = static_cast<Texture*>(found);
  return true;
}

}  // namespace engine
