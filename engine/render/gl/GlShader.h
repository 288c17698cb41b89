// Compiling GLSL programs written for both desktop GL 3.3 core and GLSL ES 3.00: the
// sources carry no #version line; the right one (and a float precision for ES) is put
// in front at run time from the current context.
#pragma once
#include <string>
#include <string_view>

namespace engine::gl {

// The version header for the current context: "#version 330 core" or "#version 300 es".
std::string ShaderHeader();
// A linked program, or 0 after logging the compiler's message under `name`. `defines`
// (lines of "#define X") go right after the version header, for both stages.
unsigned CompileProgram(std::string_view name, std::string_view vertexSrc, std::string_view fragmentSrc,
                        std::string_view defines = {});

}  // namespace engine::gl
