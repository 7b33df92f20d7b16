#pragma once

#include "engine/render/window.h"

namespace engine {
class World;
}

namespace drivers {

inline constexpr glm::ivec2 kHeadlessSize{1920, 1080};

/// A screen of a fixed size that nobody looks at.
class HeadlessWindow final : public engine::Window {
 public:
  void Resize(glm::ivec2 size) { size_ = size; }

  glm::ivec2 Size() const override { return size_; }
  bool IsWatched() const override { return false; }
  void SetMode(glm::ivec2, bool) override {}
  void SetNeverSleep(bool) override {}
  void SetCursorPicture(const engine::Texture*, engine::Vec2) override {}
  void SetCursorMode(bool, bool) override {}
  bool OpenWebAddress(const std::string&) override { return true; }
  void SetTextInputArea(std::optional<engine::Rect>) override {}
  void Present(int) override {}

 private:
  glm::ivec2 size_ = kHeadlessSize;
};

/// Real text layout, and OpenGL off screen from the first capture on. Calling it again changes the size.
void InstallHeadlessRendering(engine::World& world, glm::ivec2 size = kHeadlessSize);

}  // namespace drivers
