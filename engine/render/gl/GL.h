// The one include for OpenGL in the engine. Only engine/render/gl/ and engine/platform/
// may include it; epoxy must come before any EGL or KHR header.
#pragma once
#include <epoxy/gl.h>
