// Tiles from a level's pixel grid: body and corner flags under both corner rules, the
// order of the tiles, grids without tiles, bad sizes, and a level read from a texture.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/toolkit/level/Vec2iPrint.h"
#include "toolkit/level/ALevel.h"

using engine::Color;
using engine::Vec2i;

namespace {

const Color kEmpty = Color::Black();
const Color kFill = Color::Bytes(40, 200, 60);

struct Expected {
  Vec2i pos;
  std::array<bool, 5> actives;  // body, LF, RF, RB, LB
};

void ExpectTiles(const std::vector<LevelTile>& tiles, const std::vector<Expected>& expected) {
  ASSERT_EQ(tiles.size(), expected.size());
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i].pos, expected[i].pos) << "tile " << i;
    EXPECT_EQ(tiles[i].actives, expected[i].actives) << "tile " << i;
  }
}

constexpr bool T = true, F = false;

TEST(TexTilesTest, CornerFlagsUnderBothRules) {
  struct Case {
    const char* name;
    std::vector<Color> colors;  // texture order: the bottom row (y = 1) first
    bool isCorner;
    std::vector<Expected> tiles;
  };
  const std::vector<Color> ell{kFill, kFill, kFill, kEmpty};        // (1, 0) empty
  const std::vector<Color> diagonal{kEmpty, kFill, kFill, kEmpty};  // (0, 0) and (1, 1) filled
  const Case cases[] = {
      {"ell, edge rule",
       ell,
       false,
       {{{0, 0}, {T, T, T, F, F}}, {{1, 0}, {F, T, F, F, F}}, {{0, 1}, {T, F, T, T, T}}, {{1, 1}, {T, T, F, F, T}}}},
      {"ell, corner rule",
       ell,
       true,
       {{{0, 0}, {T, T, T, F, F}}, {{1, 0}, {F, T, F, F, F}}, {{0, 1}, {T, F, T, T, T}}, {{1, 1}, {T, T, F, F, T}}}},
      // Only the diagonal links the two cells: the edge rule ignores it.
      {"diagonal, edge rule", diagonal, false, {{{0, 0}, {T, F, F, F, F}}, {{1, 1}, {T, F, F, F, F}}}},
      {"diagonal, corner rule",
       diagonal,
       true,
       {{{0, 0}, {T, F, T, F, F}}, {{1, 0}, {F, T, F, F, F}}, {{0, 1}, {F, F, F, T, F}}, {{1, 1}, {T, F, F, F, T}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTiles(A::TexGetTiles(c.colors, {2, 2}, kEmpty, c.isCorner), c.tiles);
  }
}

TEST(TexTilesTest, GridsWithoutNeighbours) {
  std::vector<Color> lone(9, kEmpty);
  lone[A::TexGetIdx(1, 1, 3, 3)] = kFill;
  for (bool isCorner : {false, true}) {
    SCOPED_TRACE(isCorner ? "corner rule" : "edge rule");
    ExpectTiles(A::TexGetTiles(lone, {3, 3}, kEmpty, isCorner), {{{1, 1}, {T, F, F, F, F}}});
    ExpectTiles(A::TexGetTiles({kFill}, {1, 1}, kEmpty, isCorner), {{{0, 0}, {T, F, F, F, F}}});
    EXPECT_TRUE(A::TexGetTiles(std::vector<Color>(12, kEmpty), {4, 3}, kEmpty, isCorner).empty());
  }
}

TEST(TexTilesTest, BadSizesGiveNoTiles) {
  LogCapture log;
  const std::vector<Color> four(4, kFill);
  EXPECT_TRUE(A::TexGetTiles(four, {3, 2}, kEmpty, false).empty());
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  EXPECT_TRUE(A::TexGetTiles(four, {0, 2}, kEmpty, false).empty());
  EXPECT_TRUE(A::TexGetTiles(four, {-2, -2}, kEmpty, false).empty());
  EXPECT_TRUE(A::TexGetTiles({}, {0, 0}, kEmpty, false).empty());
}

TEST(TexTilesTest, LevelFromATextureKeepsPictureCoordinates) {
  // A 3 x 2 level, filled only in its top-left cell, inside a border at (1, 1).
  const Color border = Color::Bytes(255, 0, 255);
  engine::Texture2D tex(7, 6);
  auto paint = [&](int x, int y, Color c) { tex.SetPixel(x, tex.height() - 1 - y, c); };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x) paint(x, y, Color::White());
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 5; ++x) paint(x, y, (x == 1 || y == 1 || x == 5 || y == 4) ? border : kEmpty);
  paint(2, 2, kFill);

  Vec2i size;
  std::optional<std::vector<Color>> colors = A::TexGetLevelColors(tex, border, 1, size);
  ASSERT_TRUE(colors);
  EXPECT_EQ(size, Vec2i(3, 2));
  ExpectTiles(A::TexGetTiles(*colors, size, kEmpty, false), {{{0, 0}, {T, F, F, F, F}}});
}

}  // namespace
