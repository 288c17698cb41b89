// The one include for OpenGL in the engine. Only engine/render/gl/ and engine/platform/
// may include it. On the desktop the functions are pointers the display fills from the
// context it made (LoadGlFunctions), so no GL library is linked and a headless run
// without a picture maps none; core 3.3 names and types, and the same calls serve GLES
// 3.0. The web build has OpenGL ES 3.0 (WebGL2) linked from emscripten.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>

// Every GL function the engine calls: X(name, pointer type). A call to one not listed
// here does not compile.
#define MR_GL_FUNCTIONS(X)                                       \
  X(glActiveTexture, PFNGLACTIVETEXTUREPROC)                     \
  X(glAttachShader, PFNGLATTACHSHADERPROC)                       \
  X(glBindBuffer, PFNGLBINDBUFFERPROC)                           \
  X(glBindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                 \
  X(glBindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)               \
  X(glBindTexture, PFNGLBINDTEXTUREPROC)                         \
  X(glBindVertexArray, PFNGLBINDVERTEXARRAYPROC)                 \
  X(glBlendFunc, PFNGLBLENDFUNCPROC)                             \
  X(glBlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)             \
  X(glBlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC)                 \
  X(glBufferData, PFNGLBUFFERDATAPROC)                           \
  X(glCheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC)   \
  X(glClear, PFNGLCLEARPROC)                                     \
  X(glClearColor, PFNGLCLEARCOLORPROC)                           \
  X(glCompileShader, PFNGLCOMPILESHADERPROC)                     \
  X(glCreateProgram, PFNGLCREATEPROGRAMPROC)                     \
  X(glCreateShader, PFNGLCREATESHADERPROC)                       \
  X(glCullFace, PFNGLCULLFACEPROC)                               \
  X(glDeleteBuffers, PFNGLDELETEBUFFERSPROC)                     \
  X(glDeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)           \
  X(glDeleteProgram, PFNGLDELETEPROGRAMPROC)                     \
  X(glDeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)         \
  X(glDeleteShader, PFNGLDELETESHADERPROC)                       \
  X(glDeleteTextures, PFNGLDELETETEXTURESPROC)                   \
  X(glDeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC)           \
  X(glDepthFunc, PFNGLDEPTHFUNCPROC)                             \
  X(glDepthMask, PFNGLDEPTHMASKPROC)                             \
  X(glDisable, PFNGLDISABLEPROC)                                 \
  X(glDrawElements, PFNGLDRAWELEMENTSPROC)                       \
  X(glDrawElementsInstanced, PFNGLDRAWELEMENTSINSTANCEDPROC)     \
  X(glEnable, PFNGLENABLEPROC)                                   \
  X(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
  X(glFinish, PFNGLFINISHPROC)                                   \
  X(glFlush, PFNGLFLUSHPROC)                                     \
  X(glFramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
  X(glFrontFace, PFNGLFRONTFACEPROC)                             \
  X(glGenBuffers, PFNGLGENBUFFERSPROC)                           \
  X(glGenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                 \
  X(glGenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)               \
  X(glGenTextures, PFNGLGENTEXTURESPROC)                         \
  X(glGenVertexArrays, PFNGLGENVERTEXARRAYSPROC)                 \
  X(glGenerateMipmap, PFNGLGENERATEMIPMAPPROC)                   \
  X(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)             \
  X(glGetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
  X(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)               \
  X(glGetShaderiv, PFNGLGETSHADERIVPROC)                         \
  X(glGetString, PFNGLGETSTRINGPROC)                             \
  X(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)           \
  X(glLinkProgram, PFNGLLINKPROGRAMPROC)                         \
  X(glPixelStorei, PFNGLPIXELSTOREIPROC)                         \
  X(glReadPixels, PFNGLREADPIXELSPROC)                           \
  X(glRenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)         \
  X(glScissor, PFNGLSCISSORPROC)                                 \
  X(glShaderSource, PFNGLSHADERSOURCEPROC)                       \
  X(glTexImage2D, PFNGLTEXIMAGE2DPROC)                           \
  X(glTexParameteri, PFNGLTEXPARAMETERIPROC)                     \
  X(glUniform1f, PFNGLUNIFORM1FPROC)                             \
  X(glUniform1i, PFNGLUNIFORM1IPROC)                             \
  X(glUniform2f, PFNGLUNIFORM2FPROC)                             \
  X(glUniform3f, PFNGLUNIFORM3FPROC)                             \
  X(glUniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC)               \
  X(glUseProgram, PFNGLUSEPROGRAMPROC)                           \
  X(glVertexAttrib4f, PFNGLVERTEXATTRIB4FPROC)                   \
  X(glVertexAttribDivisor, PFNGLVERTEXATTRIBDIVISORPROC)         \
  X(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
  X(glViewport, PFNGLVIEWPORTPROC)

namespace engine::gl::api {
#define MR_GL_DECLARE(name, type) extern type name;
MR_GL_FUNCTIONS(MR_GL_DECLARE)
#undef MR_GL_DECLARE
}  // namespace engine::gl::api

// The pointers read as the plain GL names wherever this header is included.
using namespace engine::gl::api;
#endif

namespace engine::gl {

// Fills every pointer from `getProc` (eglGetProcAddress, SDL_GL_GetProcAddress) with the
// new context current and notes whether it is desktop GL or GLES. False, after one log
// line naming the first missing function, when the context lacks one. The web has
// nothing to load.
using ProcLoader = void* (*)(const char* name);
bool LoadGlFunctions(ProcLoader getProc);
// Desktop OpenGL (3.3 core) rather than OpenGL ES (3.0): chooses the shader header.
// Always false on the web; on the desktop true before any context.
bool IsDesktopGl();

}  // namespace engine::gl
