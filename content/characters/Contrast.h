// Backings that keep coloured names readable: a dark one behind light colours and a
// light one behind dark colours (rivals' colours run from yellow to deep purple).
#pragma once
#include "engine/math/Color.h"

inline bool IsLightColour(engine::Color c) { return c.Grayscale() > 0.5f; }

inline engine::Color ContrastBacking(engine::Color text, float alpha) {
  return IsLightColour(text) ? engine::Color{0.05f, 0.06f, 0.12f, alpha} : engine::Color{1, 1, 1, alpha};
}
