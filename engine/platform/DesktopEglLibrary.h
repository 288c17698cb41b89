// Mesa's EGL, opened when the headless display first makes a context: a headless run
// that draws no picture never maps it. The functions the headless display calls.
#pragma once
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {

struct EglLibrary {
  PFNEGLQUERYSTRINGPROC QueryString = nullptr;
  PFNEGLGETPROCADDRESSPROC GetProcAddress = nullptr;
  PFNEGLGETPLATFORMDISPLAYEXTPROC GetPlatformDisplayEXT = nullptr;
  PFNEGLINITIALIZEPROC Initialize = nullptr;
  PFNEGLTERMINATEPROC Terminate = nullptr;
  PFNEGLBINDAPIPROC BindAPI = nullptr;
  PFNEGLCHOOSECONFIGPROC ChooseConfig = nullptr;
  PFNEGLCREATECONTEXTPROC CreateContext = nullptr;
  PFNEGLDESTROYCONTEXTPROC DestroyContext = nullptr;
  PFNEGLMAKECURRENTPROC MakeCurrent = nullptr;
};

// Opened once. Null, after one log line, when the library or one of the functions is
// missing (the surfaceless platform's display function is the one most often absent).
const EglLibrary* OpenEgl();

}  // namespace engine
