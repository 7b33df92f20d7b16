/*
 * Draws lists of triangles into the window or into textures. BeginFrame has to come first, since
 * it makes the off-screen context where one is needed and then the OpenGL objects that the other
 * calls rely on. Each Draw binds its target, clears it, puts all batches into one vertex buffer
 * and then draws them one by one with their own state and program. ReadScreen returns what has
 * been drawn, top row first.
 */
#include "drivers/opengl/gl_graphics.h"

#include <cstddef>

#include "drivers/opengl/gl_programs.h"
#include "drivers/opengl/gl_textures.h"
#include "drivers/opengl/off_screen_context.h"
#include "engine/core/log.h"

namespace drivers {
namespace {

using engine::DrawList;
using engine::Vertex;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The position in the table is the attribute's location in the vertex shader: 0 position, 1 uv, 2
// color, 3 normal. The vertex buffer must be bound already, because each attribute remembers the
// buffer bound at that moment.
void DescribeVertices() {
  constexpr std::pair<GLint, std::size_t> kAttributes[] = {{3, offsetof(Vertex, position)},
                                                           {2, offsetof(Vertex, uv)},
                                                           {4, offsetof(Vertex, color)},
                                                           {3, offsetof(Vertex, normal)}};
  GLuint index = 0;
  for (const auto& [floats, offset] : kAttributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
}

void Clear(const engine::Pass& pass) {
  // glClear obeys the scissor box and the depth mask, and the last batch of an earlier pass may
  // have left either one set.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Targets hold colours multiplied by alpha, so the clear colour must be too: white at alpha 0.5
  // clears to 0.5 in all four channels.
  if (const auto& color = pass.clear)
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear((pass.clear ? GL_COLOR_BUFFER_BIT : 0) | (pass.uses_depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Apply(const DrawList::Look& look) {
  Switch(GL_BLEND, !look.opaque);
  glDepthMask(look.solid);
  Switch(GL_SCISSOR_TEST, look.clip.has_value());
  if (!look.clip) return;
  const glm::ivec2 corner = look.clip->Min(), size = look.clip->Size();
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

struct GlGraphics::Resources {
  Resources() {
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(1, &vertex_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    DescribeVertices();
    // The source is already multiplied by its alpha, so only what lies beneath is weighted.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Of two surfaces at equal depth, the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  ~Resources() {
    glDeleteBuffers(1, &vertex_buffer);
    glDeleteVertexArrays(1, &vertex_array);
  }

  GlTextures textures;
  // Keeps a reference to textures, which must therefore be declared first and destroyed last.
  GlPrograms programs{textures};
  GLuint vertex_array = 0;
  GLuint vertex_buffer = 0;
  /// Stands in for the window when there is none.
  std::optional<engine::RenderTexture> screen;
};

GlGraphics::GlGraphics(Output output) : output_(output) {}
// Defined here, where Resources is complete. Members go in reverse order, so the OpenGL objects
// are deleted while the off-screen context is still current.
GlGraphics::~GlGraphics() = default;

bool GlGraphics::BeginFrame(glm::ivec2 screen_size) {
  const bool is_off_screen = output_ == Output::OffScreen;
  if (is_off_screen && !context_) context_ = OffScreenContext::Create();
  if (is_off_screen && !context_) {
    engine::LogError("Cannot draw off screen: that needs OpenGL 3.3 on EGL's surfaceless platform");
    return false;
  }
  // Not done in the constructor, because these objects need a current context.
  if (!resources_) resources_ = std::make_unique<Resources>();
  if (is_off_screen && screen_size != screen_size_) resources_->screen.emplace(screen_size.x, screen_size.y);
  screen_size_ = screen_size;
  resources_->textures.Sweep();
  return true;
}

void GlGraphics::Draw(const engine::Pass& pass, const DrawList& list) {
  // With no batches and no clear colour the pass is skipped whole, its depth included.
  if (list.Batches().empty() && !pass.clear) return;
  BindTarget(pass.target, pass.uses_depth);
  const glm::ivec2 size = list.view().size;
  glViewport(0, 0, size.x, size.y);
  Switch(GL_DEPTH_TEST, pass.uses_depth);
  Clear(pass);
  Upload(list);

  resources_->programs.BeginPass(pass, list.view());
  // Counts vertices across the whole buffer: batches of 6 and 3 are drawn from 0 and from 6, in
  // the order in which Upload laid them out.
  GLint first = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    Apply(batch.look);
    resources_->programs.Use(batch.look);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

/// Waiting here keeps the cost of drawing apart from the wait for the monitor.
void GlGraphics::EndFrame() { glFinish(); }

engine::Pixels GlGraphics::ReadScreen() {
  BindTarget(nullptr, false);
  engine::Pixels pixels(screen_size_.x, screen_size_.y);
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  // OpenGL delivers the bottom row first, so rows are swapped around the middle. With a height of
  // 5, rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < pixels.height / 2; ++y) {
    std::swap_ranges(pixels.Row(y), pixels.Row(y + 1), pixels.Row(pixels.height - 1 - y));
  }
  return pixels;
}

void GlGraphics::BindTarget(const engine::RenderTexture* target, bool with_depth) {
  if (target || resources_->screen) {
    resources_->textures.BindAsTarget(target ? *target : *resources_->screen, with_depth);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

void GlGraphics::Upload(const DrawList& list) {
  std::size_t total = 0;
  for (const DrawList::Batch& batch : list.Batches()) total += std::span(batch.vertices).size_bytes();
  // Asking for new storage first lets the system keep the old one for draws still under way,
  // without a wait.
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);
  std::size_t offset = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const std::span vertices(batch.vertices);
    glBufferSubData(GL_ARRAY_BUFFER, offset, vertices.size_bytes(), vertices.data());
    offset += vertices.size_bytes();
  }
}

}  // namespace drivers
