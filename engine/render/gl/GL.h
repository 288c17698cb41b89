// The one include for OpenGL in the engine. Only engine/render/gl/ and engine/platform/
// may include it; epoxy must come before any EGL or KHR header. The web build has
// OpenGL ES 3.0 (WebGL2) from emscripten and no epoxy.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// Desktop OpenGL (3.3 core) rather than OpenGL ES (3.0): chooses the shader header.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace engine::gl
