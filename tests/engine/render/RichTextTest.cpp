// Rich-text tags, HTML colours, layout and measurement.
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Feeds marked-up strings to the parser, the colour reader and the layout code, and compares the
// runs, colours and glyph boxes that come out. Parsing and colour tests need no font and run
// anywhere. The layout tests measure real glyphs, so they mostly compare one measurement with
// another or allow a tolerance, rather than fix exact widths.
const Color kBase{0.5f, 0.5f, 0.5f, 1};

// The base colour is a grey that no tag here produces, so text falling back to the base can be
// told from an unknown colour name, which gives white.
TEST(RichText, SplitsRunsByTag) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Color kRed = Color::Red(), kWhite = Color::White();
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"a<color=red>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
      {"<color=#00FF0080>g</color>", {{"g", Color::Bytes(0, 255, 0, 128)}}},
      {"<color=#f00>r", {{"r", kRed}}},                      // unclosed: lasts to the end
      {"<color=whitte>[12m]</color>", {{"[12m]", kWhite}}},  // unknown name: white
      {"<color=\"blue\">x</color>", {{"x", Color::Blue()}}},
      {"</color>x", {{"x", kBase}}},  // stray close is dropped
      {"<color=red>a<color=lime>b</color>c</color>", {{"a", kRed}, {"b", Color::Green()}, {"c", kRed}}},
      {"<b>bold</b> <i>it</i>", {{"bold", kBase, true}, {" ", kBase}, {"it", kBase, false, true}}},
      {"<size=20>big</size>", {{"big", kBase, false, false, 20}}},
      {"a < b <foo> c>", {{"a < b <foo> c>", kBase}}},  // not tags: shown as written
      {"line1\n<color=red>line2</color>", {{"line1\n", kBase}, {"line2", kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto runs = ParseRichText(c.text, kBase);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
      EXPECT_EQ(runs[i].italic, c.runs[i].italic);
      EXPECT_EQ(runs[i].size, c.runs[i].size);
    }
  }
  EXPECT_EQ(StripRichText("<color=red>$</color>12 <b>x</b>"), "$12 x");
}

TEST(RichText, ParsesHtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    Color32 c;
  };
  // Short forms double each digit: #F80 reads as FF 88 00, giving 255, 136, 0, and a fourth digit
  // 8 gives alpha 136. Names ignore case. An unknown name fails here, although a colour tag turns
  // it into white.
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}},
      {"#ff800040", true, {255, 128, 0, 64}},
      {"#F80", true, {255, 136, 0, 255}},
      {"#F808", true, {255, 136, 0, 136}},
      {"orange", true, {255, 165, 0, 255}},
      {"Grey", true, {128, 128, 128, 255}},
      {"darkblue", true, {0, 0, 160, 255}},
      {"#GG0000", false, {}},
      {"#12345", false, {}},
      {"", false, {}},
      {"whitte", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color out;
    EXPECT_EQ(ParseHtmlColor(c.text, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(ToColor32(out), c.c);
    }
  }
}

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so a machine without the font reports a
    // skip, not a failure.
    if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
};

TEST_F(Layout, MeasuresWidthByCharactersAndHeightByLines) {
  Vec2 one = MeasureText("Market", 20);
  Vec2 two = MeasureText("Market\nRoad", 20);
  Vec2 big = MeasureText("Market", 40);
  EXPECT_GT(one.x, 40);
  EXPECT_NEAR(two.y, 2 * one.y, 0.01f);
  EXPECT_NEAR(big.x, 2 * one.x, 0.5f);
  EXPECT_NEAR(MeasureText("<color=red>Market</color>", 20).x, one.x, 0.01f);
  // With the last argument false the tags count as ordinary characters, so the same string gets
  // wider.
  EXPECT_GT(MeasureText("<color=red>Market</color>", 20, false).x, one.x);
  EXPECT_EQ(MeasureText("", 20), Vec2{});
}

TEST_F(Layout, WrapsAtSpacesWithinTheWidth) {
  Vec2 line = MeasureText("fruit fruit fruit", 20);
  // Two words and a space take just under two thirds of the full line, so 0.7 of it holds two
  // words and pushes the third onto a second line.
  Vec2 wrapped = MeasureText("fruit fruit fruit", 20, true, line.x * 0.7f);
  EXPECT_LE(wrapped.x, line.x * 0.7f);
  EXPECT_NEAR(wrapped.y, 2 * line.y, 0.01f);
}

TEST_F(Layout, AlignsTheBlockInItsBox) {
  TextStyle style;
  style.fontSize = 20;
  Rect box{100, 100, 300, 200};
  // Returns the lowest left corner over all glyph quads. It also leaves its alignment in the
  // captured style, which is why the style is set back to UpperLeft before the colour check.
  auto bounds = [&](TextAlign a) {
    style.alignment = a;
    TextLayout l = LayoutText("Hi", style, box);
    Rect r{l.quads[0].min.x, l.quads[0].min.y, 0, 0};
    for (auto& q : l.quads) {
      r.x = std::min(r.x, q.min.x);
      r.y = std::min(r.y, q.min.y);
    }
    return r.Min();
  };
  // The box spans x 100 to 400 and y 100 to 300 with y pointing up, so its centre is (250, 200);
  // the middle case expects half the text width and half the font size less than that.
  Vec2 ul = bounds(TextAlign::UpperLeft), mc = bounds(TextAlign::MiddleCenter), lr = bounds(TextAlign::LowerRight);
  EXPECT_NEAR(ul.x, 100, 3);
  EXPECT_GT(ul.y, 270);  // near the top of the box
  EXPECT_NEAR(mc.x, 250 - MeasureText("Hi", 20).x / 2, 3);
  EXPECT_NEAR(mc.y, 200 - 10, 8);
  EXPECT_GT(lr.x, 350);
  EXPECT_LT(lr.y, 110);
  style.alignment = TextAlign::UpperLeft;
  style.color = Color::Red();
  TextLayout coloured = LayoutText("a<color=blue>b</color>", style, box);
  ASSERT_EQ(coloured.quads.size(), 2u);
  EXPECT_EQ(coloured.quads[0].color, Color::Red());
  EXPECT_EQ(coloured.quads[1].color, Color::Blue());
}

}  // namespace
}  // namespace engine
