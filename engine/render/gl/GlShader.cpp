// Shader compilation with the version line chosen for the current context.
#include "engine/render/gl/GlShader.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::gl {

// Builds GL programs from version-less GLSL. CompileProgram has CompileStage join header, defines
// and source for each stage, in that order because #version must come before any other code, then
// links the two shaders. A failure at either step is logged, its GL objects are deleted and 0 is
// returned.
std::string ShaderHeader() {
  if (IsDesktopGl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

namespace {

unsigned CompileStage(std::string_view name, GLenum stage, std::string_view src, std::string_view defines) {
  std::string full = ShaderHeader();
  full += defines;
  full += src;
  const char* text = full.c_str();
  unsigned id = glCreateShader(stage);
  glShaderSource(id, 1, &text, nullptr);
  glCompileShader(id);
  GLint ok = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(id, GL_INFO_LOG_LENGTH, &len);
    // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
    std::vector<char> log(size_t(len) + 1, '\0');
    glGetShaderInfoLog(id, len, nullptr, log.data());
    Log::Error(std::string("shader ") + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " failed to compile: " + log.data());
    glDeleteShader(id);
    return 0;
  }
  return id;
}

}  // namespace

unsigned CompileProgram(std::string_view name, std::string_view vertexSrc, std::string_view fragmentSrc,
                        std::string_view defines) {
  unsigned vs = CompileStage(name, GL_VERTEX_SHADER, vertexSrc, defines);
  // Compiled even if the vertex stage failed, so one run logs the errors of both; the stage that
  // did compile is deleted below.
  unsigned fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSrc, defines);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  unsigned prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  // Attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(prog, sizeof log, nullptr, log);
    Log::Error(std::string("shader ") + std::string(name) + " failed to link: " + log);
    glDeleteProgram(prog);
    return 0;
  }
  return prog;
}

}  // namespace engine::gl
