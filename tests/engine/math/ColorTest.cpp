// Colour rules: HSV conversion both ways, HDR values left unclamped unless asked,
// the 8-bit form's clamping and rounding, and the approximate equality.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Color.h"

using namespace engine;

namespace {
::testing::AssertionResult NearColor(Color got, Color want, float tol) {
  // Written as a negated <= so that a NaN channel fails; a plain > would be false for NaN and let
  // it pass.
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(got[i] - want[i]) <= tol))
      return ::testing::AssertionFailure()
             << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want (" << want.r << ", "
             << want.g << ", " << want.b << ", " << want.a << ")";
  return ::testing::AssertionSuccess();
}
}  // namespace

TEST(Color, RgbToHsvOnTheHexcone) {
  struct Case {
    Color c;
    float h, s, v;
  } cases[] = {
      {{1, 0, 0}, 0, 1, 1},
      {{0, 1, 0}, 1.0f / 3, 1, 1},
      {{0, 0, 1}, 2.0f / 3, 1, 1},
      {{1, 1, 0}, 1.0f / 6, 1, 1},
      {{0, 1, 1}, 0.5f, 1, 1},
      {{1, 0, 1}, 5.0f / 6, 1, 1},
      {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},  // grey: hue 0, saturation 0
      {{0, 0, 0}, 0, 0, 0},
      {{0.2f, 0.4f, 0.6f}, 7.0f / 12, 2.0f / 3, 0.6f},
      {{1, 0, 0.5f}, 11.0f / 12, 1, 1},  // hue just below 1, not negative
      {{2, 1, 1}, 0, 0.5f, 2},           // HDR value above 1
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.6) blue is largest and the spread is 0.4,
  // so hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12 and saturation is 0.4 / 0.6 = 2/3.
  for (auto c : cases) {
    float h, s, v;
    RGBToHSV(c.c, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << c.c.r << "," << c.c.g << "," << c.c.b;
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
  }
}

TEST(Color, HsvRoundTrip) {
  Color cases[] = {{1, 0, 0}, {0.2f, 0.4f, 0.6f},  {0.9f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.5f},
                   {0, 0, 0}, {0.1f, 0.8f, 0.75f}, {1, 1, 1},          {0.3f, 0.3f, 0.9f}};
  // Greys, black and white have no hue of their own, yet they come back intact because zero
  // saturation makes the hue irrelevant.
  for (Color c : cases) {
    float h, s, v;
    RGBToHSV(c, h, s, v);
    EXPECT_TRUE(NearColor(HSVToRGB(h, s, v), c, 1e-6f));
  }
}

TEST(Color, HsvToRgbClampsOnlyWhenAsked) {
  struct Case {
    float h, s, v;
    Color hdr, clamped;
  } cases[] = {
      {0, 1, 2, {2, 0, 0}, {1, 0, 0}},
      {0, 0, 1.5f, {1.5f, 1.5f, 1.5f}, {1, 1, 1}},
      {0, 2, 1, {1, -1, -1}, {1, 0, 0}},  // oversaturated: negative channels
      {0.5f, 1, 0.5f, {0, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
  };
  for (auto c : cases) {
    // The fourth argument defaults to HDR output, so this call and the one passing true must
    // agree. With saturation 2 and value 1 the low channels are 1 * (1 - 2) = -1, which only the
    // false form raises to 0.
    EXPECT_TRUE(NearColor(HSVToRGB(c.h, c.s, c.v), c.hdr, 1e-6f)) << c.h << "," << c.s << "," << c.v;
    EXPECT_TRUE(NearColor(HSVToRGB(c.h, c.s, c.v, true), c.hdr, 1e-6f));
    EXPECT_TRUE(NearColor(HSVToRGB(c.h, c.s, c.v, false), c.clamped, 1e-6f));
  }
}

TEST(Color, HsvToRgbWrapsHueAndGivesOpaqueAlpha) {
  struct Case {
    float h;
    Color want;
  } cases[] = {
      {1, {1, 0, 0}}, {7.0f / 6, {1, 1, 0}}, {-1.0f / 6, {1, 0, 1}}, {2.0f / 3, {0, 0, 1}}, {0.25f, {0.5f, 1, 0}},
  };
  // Whole turns drop out of the hue: 7/6 acts as 1/6, which is yellow, and -1/6 acts as 5/6, which
  // is magenta.
  for (auto c : cases) EXPECT_TRUE(NearColor(HSVToRGB(c.h, 1, 1), c.want, 1e-5f)) << c.h;
}

TEST(Color, ToColor32ClampsThenRoundsHalvesToEven) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Color c;
    Color32 want;
  } cases[] = {
      {{0, 1, 0.2f, 1}, {0, 255, 51, 255}},
      {{-1, 2, 0.5f, 0}, {0, 255, 128, 0}},
      {{0.5f / 255, 1.5f / 255, 2.5f / 255, 3.5f / 255}, {0, 2, 2, 4}},
      {{0.6f / 255, 1.4f / 255, 254.5f / 255, 254.6f / 255}, {1, 1, 254, 255}},
      {{nan, -nan, 1e30f, -1e30f}, {0, 0, 255, 0}},
  };
  // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, 3.5 gives 4, and 0.5 *
  // 255 = 127.5 gives 128. NaN of either sign becomes 0, and huge values stop at 0 or 255.
  for (auto c : cases) {
    Color32 got = ToColor32(c.c);
    EXPECT_EQ(got, c.want) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
  }
}

TEST(Color, EveryByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    // The channels run through different values at once, so a swapped pair would show up.
    Color32 c{uint8_t(b), uint8_t(255 - b), uint8_t(b), uint8_t(b / 2)};
    EXPECT_EQ(ToColor32(FromColor32(c)), c) << b;
  }
  Color fromBytes = Color::Bytes(255, 0, 51, 102);
  // Exact comparison is intended: 51 / 255 must give the very float written as 0.2f, not a
  // neighbour.
  EXPECT_EQ(fromBytes.r, 1.0f);
  EXPECT_EQ(fromBytes.b, 0.2f);
  EXPECT_EQ(fromBytes.a, 0.4f);
}

// Equal when the squared channel differences, alpha included, sum below 1e-10.
TEST(Color, EqualityComparesSquaredDifferences) {
  struct Case {
    Color a, b;
    bool equal;
  } cases[] = {
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, true},
      {{0.5f, 0.5f, 0.5f, 1}, {0.500005f, 0.5f, 0.5f, 1}, true},
      {{0.5f, 0.5f, 0.5f, 1}, {0.50002f, 0.5f, 0.5f, 1}, false},
      {{0, 0, 0, 0}, {6e-6f, 6e-6f, 6e-6f, 0}, false},
      {{1, 1, 1, 1}, {1, 1, 1, 0.99f}, false},
      {Color::Clear(), Color::Black(), false},
  };
  // A gap of 5e-6 squares to 2.5e-11 and counts as equal; 2e-5 squares to 4e-10 and does not.
  // Three gaps of 6e-6 are each small enough alone, but their squares add up to 1.08e-10, just
  // over the limit.
  for (auto c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.b.r << "," << c.b.a;
}

TEST(Color, LerpAndGrayscale) {
  EXPECT_TRUE(NearColor(Lerp(Color::Black(), Color::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1}, 1e-7f));
  // A t of 3 is clamped to 1, so the result is exactly white. The unclamped form below carries on
  // to 2, while alpha stays 1 because both ends have alpha 1.
  EXPECT_TRUE(NearColor(Lerp(Color::Black(), Color::White(), 3), Color::White(), 0));
  EXPECT_TRUE(NearColor(LerpUnclamped(Color::Black(), Color::White(), 2), {2, 2, 2, 1}, 0));
  EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
  // Pure red shows the red weight by itself, and the white case above shows that the three weights
  // add up to 1.
  EXPECT_NEAR(Color(1, 0, 0).Grayscale(), 0.299f, 1e-6f);
}
