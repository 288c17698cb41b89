// Finding a level in an atlas texture: scanning rows for border-coloured rectangles in
// reading order and cutting out the pixels inside the chosen one.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "toolkit/level/ALevel.h"

using namespace engine;

namespace A {

Vec2i TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors) {
  if (x < 0 || y < 0 || x >= w || y >= h || colors.size() < size_t(w) * size_t(h)) {
    Log::Warning("TexGetRectSize: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside a " +
                 std::to_string(w) + " x " + std::to_string(h) + " grid of " + std::to_string(colors.size()) +
                 " colours");
    return {0, 0};
  }
  const Color c = colors[TexGetIdx(x, y, w, h)];
  int sx = 1, sy = 1;
  while (x + sx < w && colors[TexGetIdx(x + sx, y, w, h)] == c) ++sx;
  while (y + sy < h && colors[TexGetIdx(x, y + sy, w, h)] == c) ++sy;
  return {sx, sy};
}

namespace {

struct LevelRect {
  int x, y;     // the top-left border pixel, grid coordinates
  Vec2i outer;  // border included
};

// The level-th rectangle in reading order. The top row is never scanned; a band's
// next search starts one row below the first rectangle found in it.
std::optional<LevelRect> FindLevelRect(const std::vector<Color>& colors, int w, int h, Color borderCol, int level) {
  int count = 0;
  for (int y = 1; y < h;) {
    int nextY = y + 1;
    bool firstInRow = true;
    for (int x = 0; x < w;) {
      if (colors[TexGetIdx(x, y, w, h)] != borderCol) {
        ++x;
        continue;
      }
      Vec2i s = TexGetRectSize(x, y, w, h, colors);
      if (++count == level) return LevelRect{x, y, s};
      if (firstInRow) nextY = y + s.y + 1;
      firstInRow = false;
      x += s.x + 1;
    }
    y = nextY;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Color>> TexGetLevelColors(const Texture2D& tex, Color borderCol, int level, Vec2i& size) {
  const int w = tex.width(), h = tex.height();
  size = {0, 0};
  if (h <= 1) return std::nullopt;
  const std::vector<Color> colors = tex.GetPixels();
  std::optional<LevelRect> rect = FindLevelRect(colors, w, h, borderCol, level);
  if (!rect) return std::nullopt;

  // A stray run thinner than a border on both sides has no inside: an empty level.
  size = {std::max(rect->outer.x - 2, 0), std::max(rect->outer.y - 2, 0)};
  std::vector<Color> inside;
  inside.reserve(size_t(size.x) * size_t(size.y));
  const int bottomRow = h - rect->y - rect->outer.y + 1;  // texture row of the lowest inner row
  for (int row = bottomRow; row < bottomRow + size.y; ++row)
    for (int col = rect->x + 1; col < rect->x + 1 + size.x; ++col) inside.push_back(colors[row * w + col]);
  return inside;
}

}  // namespace A
