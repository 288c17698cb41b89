// A frame read back from the offscreen display, for render tests that check coarse facts:
// the pixel at a place and counts of pixels that pass a test. Pixels from the bottom left.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vector.h"
#include "engine/platform/Display.h"

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first, as the display reads it

  // The display's last presented frame.
  static Picture Of(engine::Display& display) { return {display.width(), display.height(), display.ReadFrame()}; }

  // Pixel at (x, y) from the bottom left; places outside the picture read its edge.
  engine::Color32 At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  engine::Color32 At(engine::Vec3 screen) const { return At(int(screen.x), int(screen.y)); }

  // Pixels inside r (clipped to the picture) that pass.
  template <class Pred>
  int Count(engine::Rect r, Pred pred) const {
    int n = 0;
    for (int y = std::max(int(r.y), 0); y < std::min(int(r.yMax()), height); ++y)
      for (int x = std::max(int(r.x), 0); x < std::min(int(r.xMax()), width); ++x) n += pred(At(x, y));
    return n;
  }
  template <class Pred>
  int Count(Pred pred) const {
    return Count(engine::Rect{0, 0, float(width), float(height)}, pred);
  }
  // Whether any pixel within r of the screen point passes.
  template <class Pred>
  bool AnyNear(engine::Vec3 screen, int r, Pred pred) const {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (pred(At(int(screen.x) + dx, int(screen.y) + dy))) return true;
    return false;
  }
};
