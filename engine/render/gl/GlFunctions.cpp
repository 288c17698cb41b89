// The GL function pointers and their loading from the current context (desktop).
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

#ifdef __EMSCRIPTEN__
namespace engine::gl {
// On the desktop, defines one null pointer per entry of the GL function list and fills each by
// name through the caller's loader; the web build links GL, so loading just reports success.
// Loading must succeed before other GL calls are made, and it also settles what IsDesktopGl()
// answers.
bool LoadGlFunctions(ProcLoader) { return true; }
bool IsDesktopGl() { return false; }
}  // namespace engine::gl
#else
namespace engine::gl::api {
#define MR_GL_DEFINE(name, type) type name = nullptr;
MR_GL_FUNCTIONS(MR_GL_DEFINE)
#undef MR_GL_DEFINE
}  // namespace engine::gl::api

namespace engine::gl {

namespace {
bool desktop = true;
}

bool LoadGlFunctions(ProcLoader getProc) {
  const char* missing = nullptr;
// A missing name does not stop the loading; only the first is kept for the log.
#define MR_GL_LOAD(name, type)                        \
  api::name = reinterpret_cast<type>(getProc(#name)); \
  if (!api::name && !missing) missing = #name;
  MR_GL_FUNCTIONS(MR_GL_LOAD)
#undef MR_GL_LOAD
  if (missing) {
    Log::Error(std::string("the OpenGL context lacks ") + missing);
    return false;
  }
  // Callable only now, since glGetString is itself one of the loaded pointers.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  desktop = !(version && std::strncmp(version, "OpenGL ES", 9) == 0);
  return true;
}

bool IsDesktopGl() { return desktop; }

}  // namespace engine::gl
#endif
