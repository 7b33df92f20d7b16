/*
 * Makes an OpenGL 3.3 core context on EGL's surfaceless platform and makes it current on the
 * calling thread. Each step that fails returns null.
 */
#include "drivers/opengl/off_screen_context.h"

#include <epoxy/egl.h>

namespace drivers {

std::unique_ptr<OffScreenContext> OffScreenContext::Create() {
  // Checked first, because epoxy aborts the program when a function that it cannot find is called.
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return nullptr;
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return nullptr;

  constexpr EGLint kWanted[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kWanted);
  if (context == EGL_NO_CONTEXT) return nullptr;
  // Owned before it is made current, so a failure there destroys the context too.
  auto created = std::make_unique<OffScreenContext>(display, context);
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return nullptr;
  return created;
}

OffScreenContext::~OffScreenContext() {
  // Released first, since EGL puts off destroying a context that is still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace drivers
