// The painted atlas: rows of characters turned into pixels inside bordered rectangles.
#include "content/toolkit_demo/LevelAtlas.h"

#include <array>
#include <string_view>

#include "content/toolkit_demo/ToolkitDemos.h"

using namespace engine;

namespace toolkit_demo {

namespace {

// '.' empty, '#' wall, 'o' floor, r g b y coloured pads. Rows from the picture's top.
// clang-format off
constexpr std::array<std::string_view, kLevel1Height> kLevel1 = {
    "####....####",
    "#oo#....#oo#",
    "#oo######oo#",
    "#oooooooooo#",
    "##oorooyoo##",
    ".#oooooooo#.",
    ".#oo....oo#.",
    ".#oo....oo#.",
    ".#oo....oo#.",
    ".#oo....oo#.",
    ".#oooooooo#.",
    "##oogoobooo#",
    "#oooooooooo#",
    "#oo######oo#",
    "#oo#....#oo#",
    "####....####",
};
constexpr std::array<std::string_view, 6> kLevel2 = {
    "######",
    "#oooo#",
    "#oyyo#",
    "#oyyo#",
    "#oooo#",
    "######",
};
// clang-format on

Color CellColor(char c) {
  switch (c) {
    case '#':
      return kLevelWall;
    case 'o':
      return kLevelFloor;
    case 'r':
      return kLevelRed;
    case 'g':
      return kLevelGreen;
    case 'b':
      return kLevelBlue;
    case 'y':
      return kLevelYellow;
    default:
      return kLevelEmpty;
  }
}

// Writes at picture coordinates (y counted from the top row).
void Put(Texture2D& tex, int x, int y, Color c) { tex.SetPixel(x, tex.height() - 1 - y, c); }

// The border around the rows, its top-left corner at (left, top).
template <size_t N>
void PaintLevel(Texture2D& tex, int left, int top, const std::array<std::string_view, N>& rows) {
  const int w = int(rows[0].size()) + 2, h = int(N) + 2;
  for (int x = 0; x < w; ++x) {
    Put(tex, left + x, top, kLevelBorder);
    Put(tex, left + x, top + h - 1, kLevelBorder);
  }
  for (int y = 0; y < h; ++y) {
    Put(tex, left, top + y, kLevelBorder);
    Put(tex, left + w - 1, top + y, kLevelBorder);
  }
  for (int y = 0; y < int(N); ++y)
    for (int x = 0; x < int(rows[y].size()); ++x) Put(tex, left + 1 + x, top + 1 + y, CellColor(rows[y][x]));
}

}  // namespace

std::shared_ptr<Texture2D> PaintLevelAtlas() {
  // The top row is never scanned for levels, so the rectangles start one row down.
  auto tex = std::make_shared<Texture2D>(kLevel1Width + 2 + 1 + 8 + 1, kLevel1Height + 2 + 2);
  tex->name = "Level Atlas";
  tex->filterMode = FilterMode::Point;
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, kLevelEmpty);
  PaintLevel(*tex, 0, 1, kLevel1);
  PaintLevel(*tex, kLevel1Width + 3, 1, kLevel2);
  tex->Apply();
  return tex;
}

}  // namespace toolkit_demo
