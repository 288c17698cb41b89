// Backings that keep coloured names readable: a dark one behind light colours and a
// light one behind dark colours (rivals' colours run from yellow to deep purple), and light rival colours.
#pragma once
#include <vector>

#include "engine/math/Color.h"

inline bool IsLightColour(engine::Color c) { return c.Grayscale() > 0.5f; }

inline engine::Color ContrastBacking(engine::Color text, float alpha) {
  return IsLightColour(text) ? engine::Color{0.05f, 0.06f, 0.12f, alpha} : engine::Color{1, 1, 1, alpha};
}

// Light tints of rival colours: their names read at 4.5:1 or more on dark rows and fields.
inline std::vector<engine::Color> LightRivalColours() {
  using engine::Color;
  return {Color::Bytes(255, 214, 102), Color::Bytes(128, 222, 255), Color::Bytes(255, 158, 200),
          Color::Bytes(178, 255, 150), Color::Bytes(214, 190, 255), Color::Bytes(255, 180, 130)};
}
