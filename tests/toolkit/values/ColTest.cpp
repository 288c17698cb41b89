// Named colours and the channel and HSV operations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolkit/vector_color_quaternion/Col.h"

using engine::Color;

namespace {

// Checks the named colours and the channel and HSV functions of Col against known values. Exact
// compares all four channels with ==, so a table entry must equal the very float its byte over 255
// gives, whereas many HSV results get a tolerance for rounding. The named colours are mutable and
// shared, and Named() points at them, so a test that changes one must put it back.
bool Exact(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(Col, NamedColoursMatchTheirKeywords) {
  // The keyword green is 128 of 255; full-intensity green is lime.
  EXPECT_TRUE(Exact(Col::green, Color(0, 128 / 255.0f, 0, 1)));
  EXPECT_TRUE(Exact(Col::rebeccaPurple, Color(102 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1)));
  EXPECT_TRUE(Exact(Col::clear, Color(0, 0, 0, 0)));
  EXPECT_TRUE(Exact(Col::lime, Color(0, 1, 0, 1)));
  EXPECT_TRUE(Exact(Col::aqua, Col::cyan));
  EXPECT_TRUE(Exact(Col::fuchsia, Col::magenta));
  EXPECT_TRUE(Exact(Col::darkGray, Col::darkGrey));
  EXPECT_TRUE(Exact(Col::lightGoldenRodYellow, Color(250 / 255.0f, 250 / 255.0f, 210 / 255.0f, 1)));
}

TEST(Col, TableListsEveryColourOnceInDeclarationOrder) {
  auto named = Col::Named();
  // 148 keywords plus clear at index 0. The assertion stops the test before the fixed indices
  // below could run past the end.
  ASSERT_EQ(named.size(), 149u);
  EXPECT_EQ(named[0].name, "clear");
  EXPECT_EQ(named[1].name, "aliceBlue");
  EXPECT_EQ(named[148].name, "yellowGreen");
  std::set<std::string> seen;
  // Starts at 1 because clear has alpha 0; the set's size then proves the remaining names
  // distinct.
  for (size_t i = 1; i < named.size(); ++i) {
    EXPECT_EQ(named[i].color->a, 1) << named[i].name;
    seen.insert(std::string(named[i].name));
  }
  EXPECT_EQ(seen.size(), 148u);
  EXPECT_EQ(named[56].color, &Col::green);
}

TEST(Col, ColoursAreAssignable) {
  Color saved = Col::tomato;
  Col::tomato = Col::black;
  EXPECT_TRUE(Exact(*Col::Named()[141].color, Col::black)) << Col::Named()[141].name;
  // EXPECT_TRUE does not end the test on failure, so this restore still runs.
  Col::tomato = saved;
}

TEST(Col, ChannelSettersKeepNegativeArguments) {
  Color c{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_TRUE(Exact(Col::Rgba(c, -1, 0.5f, -1, -1), Color(0.1f, 0.5f, 0.3f, 0.4f)));
  EXPECT_TRUE(Exact(Col::A(c, 1), Color(0.1f, 0.2f, 0.3f, 1)));
  // Zero is a real channel value; only negatives mean keep.
  EXPECT_TRUE(Exact(Col::B(c, 0), Color(0.1f, 0.2f, 0, 0.4f)));
}

TEST(Col, HueShiftsWrapOrClamp) {
  Color red = Col::red;
  EXPECT_TRUE(Col::Dh(red, 0.5f, true) == Col::cyan);
  // Red has hue 0, so -0.25 wraps to 0.75; without wrapping it stops at 0.
  EXPECT_NEAR(Col::H(Col::Dh(red, -0.25f, true)), 0.75f, 1e-5f);
  EXPECT_EQ(Col::H(Col::Dh(red, -0.25f, false)), 0);
  EXPECT_NEAR(Col::V(Col::Dv(red, -0.5f, false)), 0.5f, 1e-6f);
  EXPECT_EQ(Col::V(Col::Dv(red, 0.5f, false)), 1);             // clamped, not wrapped
  EXPECT_NEAR(Col::V(Col::Dv(red, 0.5f, true)), 0.5f, 1e-6f);  // 1.5 wraps to 0.5
  Color half = Col::S(red, 0.5f);
  EXPECT_NEAR(Col::S(half), 0.5f, 1e-6f);
  EXPECT_NEAR(Col::H(Col::H(red, 2 / 3.0f)), 2 / 3.0f, 1e-5f);
  Color keepAlpha = Col::Dh(Color(1, 0, 0, 0.25f), 0.1f, true);
  EXPECT_EQ(keepAlpha.a, 0.25f);
  EXPECT_EQ(Col::Hsva(red, -1, -1, -1, 3, 0, 0, 0, false).a, 3);  // alpha is not clamped
}

TEST(Col, HsvReadsAndUnclampedConversion) {
  // Grey has no hue of its own, so hue and saturation must read as 0.
  float h, s, v;
  Col::RgbHsv(Color(0.5f, 0.5f, 0.5f, 1), h, s, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(v, 0.5f);
  // Index 0 selects the hue: blue lies at 240 of 360 degrees, or 2/3.
  EXPECT_NEAR(Col::Hsv(Col::blue, 0), 2 / 3.0f, 1e-6f);
  // With saturation 0 each channel equals the value, so r shows directly whether 2 was kept or cut
  // to 1.
  EXPECT_EQ(Col::HsvRgb(0, 0, 2, true).r, 2);
  EXPECT_EQ(Col::HsvRgb(0, 0, 2, false).r, 1);
}

TEST(Col, DefReplacesOnlyAllZeroColours) {
  // The second colour is black too, but its alpha of 0.5 means it is not all zero.
  Color zero{0, 0, 0, 0}, kept{0, 0, 0, 0.5f};
  Col::DefBlack(zero);
  Col::Def(kept, Col::white);
  EXPECT_TRUE(Exact(zero, Col::black));
  EXPECT_TRUE(Exact(kept, Color(0, 0, 0, 0.5f)));
}

}  // namespace
