// Opening libEGL and looking up its functions.
#include "engine/platform/DesktopEglLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Fills a table of EGL functions from the system library and hands it out only when loading
// succeeded in full. Load resolves the plain exports first, because the extension check and the
// final lookup both call through them.
bool HasClientExtension(const EglLibrary& egl, const char* name) {
  // Without a display, EGL lists its client extensions, or returns null if it cannot.
  const char* all = egl.QueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!all) return false;
  const size_t n = std::strlen(name);
  // Matches whole names only: a longer name that merely starts with this one is skipped. The test
  // for the start of the list comes first, so at[-1] is not read there.
  for (const char* at = std::strstr(all, name); at; at = std::strstr(at + n, name))
    if ((at == all || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
  return false;
}

bool Load(EglLibrary& egl) {
  void* lib = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = dlerror();
    Log::Error(std::string("headless rendering needs libEGL.so.1 (Mesa's libegl1): ") + (why ? why : ""));
    return false;
  }
  const char* missing = nullptr;
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
    // Keeps the first missing name for the single log line.
    if (!fn && !missing) missing = name;
  };
  find(egl.QueryString, "eglQueryString");
  find(egl.GetProcAddress, "eglGetProcAddress");
  find(egl.Initialize, "eglInitialize");
  find(egl.Terminate, "eglTerminate");
  find(egl.BindAPI, "eglBindAPI");
  find(egl.ChooseConfig, "eglChooseConfig");
  find(egl.CreateContext, "eglCreateContext");
  find(egl.DestroyContext, "eglDestroyContext");
  find(egl.MakeCurrent, "eglMakeCurrent");
  if (missing) {
    Log::Error(std::string("headless rendering: libEGL.so.1 lacks ") + missing);
    return false;
  }
  if (!HasClientExtension(egl, "EGL_MESA_platform_surfaceless") || !HasClientExtension(egl, "EGL_EXT_platform_base")) {
    Log::Error("headless rendering needs EGL with EGL_MESA_platform_surfaceless (Mesa's libegl-mesa0)");
    return false;
  }
  // An extension function need not be exported, so it comes from eglGetProcAddress, whose non-null
  // result alone does not prove support; hence the extension check before it.
  egl.GetPlatformDisplayEXT =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(egl.GetProcAddress("eglGetPlatformDisplayEXT"));
  return egl.GetPlatformDisplayEXT != nullptr;
}

}  // namespace

const EglLibrary* OpenEgl() {
  static EglLibrary egl;
  // Runs once, even with several threads calling; a failure is remembered, so later calls return
  // null without trying again.
  static const bool loaded = Load(egl);
  return loaded ? &egl : nullptr;
}

}  // namespace engine
