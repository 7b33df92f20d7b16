/*
 * Keeps an OpenGL copy of each engine texture that is drawn or drawn into. Bind and BindAsTarget
 * both go through Refresh, which finds or makes the copy and uploads the rows that changed,
 * flipped and in blue-green-red order. Sweep drops copies whose texture is gone. All of it, the
 * constructor included, needs a current context.
 */
#include "drivers/opengl/gl_textures.h"

#include <cstring>

namespace drivers {
namespace {

// Bytes 0 and 2 trade places while 1 and 3 stay: 0x11223344 becomes 0x11443322.
std::uint32_t SwapRedAndBlue(std::uint32_t pixel) {
  return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace

GlTextures::Copy::~Copy() {
  // Names that are still 0 are ignored, so a copy that was never a target needs no special case.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &name);
}

GlTextures::GlTextures() {
  engine::Pixels pixel(1, 1);
  std::ranges::fill(pixel.bytes, 0xFF);
  white_.SetPixels(std::move(pixel));

  for (const bool repeats : {false, true}) {
    for (const bool reduces : {false, true}) {
      GLuint& sampler = samplers_[repeats][reduces];
      glGenSamplers(1, &sampler);
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, reduces ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      }
    }
  }
}

GlTextures::~GlTextures() {
  for (const auto& pair : samplers_) glDeleteSamplers(pair.size(), pair.data());
}

void GlTextures::Bind(int unit, const engine::Texture* texture, bool shrunk) {
  if (!texture) texture = &white_;
  // Must come before Refresh, which binds the texture to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy& copy = Refresh(*texture);
  const bool reduces = shrunk && !copy.keeps_changing;
  // Reductions are made once and never renewed. That is enough, because pixels that change later
  // set keeps_changing, and from then on the reduced copies are not used.
  if (reduces && !std::exchange(copy.has_reductions, true)) glGenerateMipmap(GL_TEXTURE_2D);
  glBindSampler(unit, samplers_[texture->repeat][reduces]);
}

void GlTextures::BindAsTarget(const engine::Texture& texture, bool with_depth) {
  Copy& copy = Refresh(texture);
  copy.keeps_changing = true;
  const bool is_new = copy.framebuffer == 0;
  if (is_new) glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  if (is_new) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);

  if (with_depth && copy.depth == 0) {
    glGenRenderbuffers(1, &copy.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, copy.size.x, copy.size.y);
  }
  // The framebuffer remembers its attachments, so a pass without depth has to detach the buffer
  // that an earlier pass attached.
  if (copy.depth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, with_depth ? copy.depth : 0);
}

void GlTextures::Sweep() {
  std::erase_if(copies_, [](const auto& entry) { return !entry.second.original; });
}

GlTextures::Copy& GlTextures::Refresh(const engine::Texture& texture) {
  const glm::ivec2 size(texture.Width(), texture.Height());
  auto found = copies_.find(&texture);
  // A new texture can lie at the address of one that is gone, so finding the address is not
  // enough: the original must still be alive. Another size needs new storage, framebuffer and
  // depth buffer.
  const bool is_new = found == copies_.end() || !found->second.original || found->second.size != size;
  if (is_new) {
    copies_.erase(&texture);
    found = copies_.try_emplace(&texture).first;
  }
  Copy& copy = found->second;
  glBindTexture(GL_TEXTURE_2D, copy.name);

  engine::Texture::Rows rows = texture.TakeChangedRows();
  if (is_new) {
    copy.original = &texture;
    copy.size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    rows = {0, size.y};
    // A texture without bytes, such as one that is only drawn into, would otherwise start with
    // undefined content.
    if (texture.pixels().bytes.empty()) {
      Upload(engine::Pixels(size.x, size.y), rows);
      return copy;
    }
  }
  if (rows.first < rows.end) {
    Upload(texture.pixels(), rows);
    // The first upload does not count as a change.
    copy.keeps_changing |= !is_new;
  }
  return copy;
}

/// OpenGL wants the bottom row first.
void GlTextures::Upload(const engine::Pixels& pixels, engine::Texture::Rows rows) {
  const int width = pixels.width, count = rows.end - rows.first;
  // Only ever grows, so repeated uploads do not allocate.
  staging_.resize(std::max(staging_.size(), static_cast<std::size_t>(width) * count));
  std::uint32_t* out = staging_.data();
  // Runs from the last row up. Of a texture 10 high, rows 2 to 4 go out as 4, 3, 2 and land at
  // OpenGL's row 10 - 5 = 5 and above.
  for (int y = rows.end - 1; y >= rows.first; --y, out += width) {
    std::memcpy(out, pixels.Row(y), pixels.Stride());
    for (int x = 0; x < width; ++x) out[x] = SwapRedAndBlue(out[x]);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.height - rows.end, width, count, GL_BGRA, GL_UNSIGNED_BYTE,
                  staging_.data());
}

}  // namespace drivers
