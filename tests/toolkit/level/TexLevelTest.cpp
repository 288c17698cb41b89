// Reading levels from an atlas texture: pixel indices, colour runs, rectangles found in
// reading order with their inner pixels, the failure cases, and the sprite helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/toolkit/level/Vec2iPrint.h"
#include "toolkit/level/ALevel.h"

using engine::Color;
using engine::Texture2D;
using engine::Vec2i;

namespace {

const Color kBorder = Color::Bytes(255, 0, 255);
const Color kPaper = Color::White();

// Each pixel its own colour, from its picture coordinates.
Color Marker(int x, int y) { return Color::Bytes(x * 8, y * 8, 77); }

// An atlas painted in picture coordinates (y from the top row down).
struct Atlas {
  Texture2D tex;
  Atlas(int w, int h) : tex(w, h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Paint(x, y, kPaper);
  }
  void Paint(int x, int y, Color c) { tex.SetPixel(x, tex.height() - 1 - y, c); }
  // A one-pixel border of w x h pixels with marker colours inside.
  void Rect(int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        bool edge = x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1;
        Paint(x, y, edge ? kBorder : Marker(x, y));
      }
  }
};

TEST(TexLevelTest, IndexCountsRowsFromTheBottom) {
  struct Case {
    int x, y, w, h, idx;
  };
  const Case cases[] = {{0, 0, 4, 3, 8}, {3, 0, 4, 3, 11}, {0, 2, 4, 3, 0}, {1, 1, 4, 3, 5}, {2, 0, 3, 1, 2}};
  for (const Case& c : cases) EXPECT_EQ(A::TexGetIdx(c.x, c.y, c.w, c.h), c.idx) << c.x << ", " << c.y;
}

TEST(TexLevelTest, RectSizeRunsRightAndDownToTheEdge) {
  Atlas atlas(8, 6);
  atlas.Rect(1, 1, 5, 4);
  const std::vector<Color> colors = atlas.tex.GetPixels();
  struct Case {
    int x, y;
    Vec2i size;
  };
  const Case cases[] = {
      {1, 1, {5, 4}},  // the top-left corner spans the whole rectangle
      {3, 1, {3, 1}},  // the top border from its middle; the pixel below is inside
      {5, 2, {1, 3}},  // the right border down to the bottom corner
      {6, 0, {2, 6}},  // paper beside the rectangle, to the right and bottom edges
      {7, 5, {1, 1}},  // the bottom-right pixel
  };
  for (const Case& c : cases) EXPECT_EQ(A::TexGetRectSize(c.x, c.y, 8, 6, colors), c.size) << c.x << ", " << c.y;

  LogCapture log;
  EXPECT_EQ(A::TexGetRectSize(8, 0, 8, 6, colors), Vec2i(0, 0));
  EXPECT_EQ(A::TexGetRectSize(0, 0, 9, 6, colors), Vec2i(0, 0));
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 2);
}

TEST(TexLevelTest, InnerPixelsOfATenBySixRectangle) {
  Atlas atlas(14, 9);
  atlas.Rect(2, 2, 10, 6);
  Vec2i size;
  std::optional<std::vector<Color>> colors = A::TexGetLevelColors(atlas.tex, kBorder, 1, size);
  ASSERT_TRUE(colors);
  EXPECT_EQ(size, Vec2i(8, 4));
  ASSERT_EQ(colors->size(), 32u);
  // Texture order: the lowest inner row (picture row 6) first, each row left to right.
  std::vector<Color> expected;
  for (int y = 6; y >= 3; --y)
    for (int x = 3; x <= 10; ++x) expected.push_back(Marker(x, y));
  EXPECT_EQ(*colors, expected);
}

TEST(TexLevelTest, LevelsAreNumberedInReadingOrder) {
  Atlas atlas(20, 16);
  atlas.Rect(1, 1, 6, 6);   // level 1
  atlas.Rect(9, 1, 5, 4);   // level 2: same band, shorter
  atlas.Rect(15, 1, 4, 3);  // level 3
  atlas.Rect(3, 8, 7, 5);   // level 4: the next band, searched from one row below level 1
  atlas.Rect(12, 8, 3, 3);  // level 5: a one-pixel level
  const Vec2i sizes[] = {{4, 4}, {3, 2}, {2, 1}, {5, 3}, {1, 1}};
  const Vec2i firstInner[] = {{2, 5}, {10, 3}, {16, 2}, {4, 11}, {13, 9}};  // lowest row, leftmost pixel
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Vec2i size;
    std::optional<std::vector<Color>> colors = A::TexGetLevelColors(atlas.tex, kBorder, level, size);
    ASSERT_TRUE(colors);
    EXPECT_EQ(size, sizes[level - 1]);
    ASSERT_EQ(int(colors->size()), size.x * size.y);
    ASSERT_FALSE(colors->empty());
    EXPECT_EQ(colors->front(), Marker(firstInner[level - 1].x, firstInner[level - 1].y));
  }
  Vec2i size{9, 9};
  EXPECT_FALSE(A::TexGetLevelColors(atlas.tex, kBorder, 6, size));
  EXPECT_EQ(size, Vec2i(0, 0));
}

TEST(TexLevelTest, MissingLevelsAreAbsent) {
  struct Case {
    const char* name;
    int w, h, level;
  };
  const Case cases[] = {{"level past the last", 12, 8, 2},
                        {"level zero", 12, 8, 0},
                        {"negative level", 12, 8, -1},
                        {"one row", 12, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Atlas atlas(c.w, c.h);
    if (c.h > 6) atlas.Rect(1, 1, 6, 5);
    Vec2i size{3, 3};
    EXPECT_FALSE(A::TexGetLevelColors(atlas.tex, kBorder, c.level, size));
    EXPECT_EQ(size, Vec2i(0, 0));
  }
}

TEST(TexLevelTest, TopRowIsNeverScanned) {
  Atlas atlas(8, 6);
  for (int x = 0; x < 8; ++x) atlas.Paint(x, 0, kBorder);
  Vec2i size;
  EXPECT_FALSE(A::TexGetLevelColors(atlas.tex, kBorder, 1, size));
}

TEST(TexLevelTest, StrayBorderPixelIsAnEmptyLevel) {
  // A run too thin to have an inside counts as a level with nothing in it.
  Atlas atlas(6, 4);
  atlas.Paint(2, 2, kBorder);
  Vec2i size{5, 5};
  std::optional<std::vector<Color>> colors = A::TexGetLevelColors(atlas.tex, kBorder, 1, size);
  ASSERT_TRUE(colors);
  EXPECT_TRUE(colors->empty());
  EXPECT_EQ(size, Vec2i(0, 0));
}

TEST(TexLevelTest, SpriteOfAWholeTexture) {
  auto tex = std::make_shared<Texture2D>(16, 8);
  std::shared_ptr<engine::Sprite> spr = A::TexSpr(tex);
  ASSERT_TRUE(spr);
  EXPECT_EQ(spr->rect, engine::Rect(0, 0, 16, 8));
  EXPECT_EQ(spr->pivot, engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(A::SprTex(spr), tex);

  LogCapture log;
  EXPECT_FALSE(A::TexSpr(nullptr));
  EXPECT_FALSE(A::SprTex(nullptr));
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
}

}  // namespace
