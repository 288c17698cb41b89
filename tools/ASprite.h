// The development host's operations of A: sprite borders in a sprite's metadata file,
// and screenshots through the engine's capture.
#pragma once
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {
class Display;
}

namespace A {

// (l, b, r, t): the left, bottom, right, top order of sprite borders.
engine::Vec4 SprBorder(float l, float r, float t, float b);
// Rewrites the metadata file's "spriteBorder:" line to "spriteBorder: {x: .., y: .., z: .., w: ..}".
bool SetSprBorder(std::string_view path, engine::Vec4 border);
// Writes the display's frame at its own size to path + "/" + name + ".png", creating the
// folder. False, with a log line, when refused or when the capture fails.
bool Screenshot(engine::Display& display, std::string_view path, std::string_view name);

}  // namespace A
