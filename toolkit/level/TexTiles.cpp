// Tiles from a level's pixel grid: a body flag per filled cell and four corner flags
// from each cell's edge and diagonal neighbours, for filled and empty cells alike.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "toolkit/level/ALevel.h"

using namespace engine;

namespace A {

namespace {

// Each corner as its first edge neighbour, the diagonal and the second edge neighbour.
struct Corner {
  Vec2i e1, d, e2;
};
// clang-format off
constexpr std::array<Corner, 4> kCorners = {{
    {{-1, 0}, {-1, 1},  {0, 1}},   // LF
    {{0, 1},  {1, 1},   {1, 0}},   // RF
    {{1, 0},  {1, -1},  {0, -1}},  // RB
    {{0, -1}, {-1, -1}, {-1, 0}},  // LB
}};
// clang-format on

struct Grid {
  const std::vector<Color>& colors;
  int w, h;
  Color emptyCol;

  bool Filled(Vec2i p) const {
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return false;
    return colors[TexGetIdx(p.x, p.y, w, h)] != emptyCol;
  }
};

bool CornerFlag(const Grid& grid, Vec2i p, const Corner& c, bool body, bool isCorner) {
  bool e1 = grid.Filled(p + c.e1), d = grid.Filled(p + c.d), e2 = grid.Filled(p + c.e2);
  if (isCorner) return body ? (e1 || d || e2) : (e1 && e2);
  return body ? (e1 || e2) : (e1 && d && e2);
}

}  // namespace

std::vector<LevelTile> TexGetTiles(const std::vector<Color>& colors, Vec2i size, Color emptyCol, bool isCorner) {
  std::vector<LevelTile> tiles;
  if (size.x <= 0 || size.y <= 0) return tiles;
  if (colors.size() < size_t(size.x) * size_t(size.y)) {
    Log::Warning("TexGetTiles: " + std::to_string(colors.size()) + " colours cannot fill a " + std::to_string(size.x) +
                 " x " + std::to_string(size.y) + " grid; no tiles");
    return tiles;
  }
  const Grid grid{colors, size.x, size.y, emptyCol};
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const Vec2i p{x, y};
      std::array<bool, 5> actives{grid.Filled(p), false, false, false, false};
      for (int k = 0; k < 4; ++k) actives[k + 1] = CornerFlag(grid, p, kCorners[k], actives[0], isCorner);
      if (actives[0] || actives[1] || actives[2] || actives[3] || actives[4]) tiles.emplace_back(p, actives);
    }
  return tiles;
}

}  // namespace A
