#pragma once

#include <memory>

namespace drivers {

/// An OpenGL context that needs no display, current for as long as it lives.
class OffScreenContext {
 public:
  /// Null when the system cannot give one.
  static std::unique_ptr<OffScreenContext> Create();
  OffScreenContext(void* display, void* context) : display_(display), context_(context) {}
  OffScreenContext(const OffScreenContext&) = delete;
  ~OffScreenContext();

 private:
  void* display_;
  void* context_;
};

}  // namespace drivers
