// Curve evaluation: the ready-made curves, keyed Hermite segments, clamping outside the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// One row of the table below. The curve is read at time and must land within 1e-5 of expected;
// name is printed on failure, since every row shares one check.
struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

}  // namespace

TEST(AnimationCurve, EvaluatesReadyMadeAndKeyedCurves) {
  // Hermite with tangents scaled by the interval: keys (0, 0, out 2) and (2, 1, in 0).
  AnimationCurve sloped({{0, 0, 0, 2}, {2, 1, 0, 0}});
  // Ease rows follow 3s² - 2s³, where s is the fraction of the span passed: s = 0.25 gives 0.1875
  // - 0.03125 = 0.15625. Over the longer span, s = (3 - 2) / (6 - 2) = 0.25 again, so the value is
  // 10 + 10 * 0.15625 = 11.5625. Rows with one key, no keys or a zero-length span have no interval
  // to divide by, and each has its own fixed answer.
  const CurveCase cases[] = {
      {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out quarter rising", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out quarter falling", AnimationCurve::EaseInOut(0, 1, 1, 0), 0.25f, 0.84375f},
      {"ease in-out over a longer span", AnimationCurve::EaseInOut(2, 10, 6, 20), 3, 11.5625f},
      {"linear inside", AnimationCurve::Linear(0, 1, 4, 9), 1, 3},
      {"linear falling", AnimationCurve::Linear(1, 0, 3, -4), 2.5f, -3},
      {"clamped before the first key", AnimationCurve::Linear(1, 5, 2, 7), -10, 5},
      {"clamped after the last key", AnimationCurve::Linear(1, 5, 2, 7), 99, 7},
      // s = 0.5, dt = 2: h00*0 + h10*2*2 + h01*1 + h11*2*0 = 0.125*4 + 0.5
      {"tangent scaled by interval", sloped, 1, 1.0f},
      {"single key holds everywhere", AnimationCurve({{3, 4, 0, 0}}), -1, 4},
      {"no keys reads zero", AnimationCurve(), 0.5f, 0},
      {"zero-length ease is its end value", AnimationCurve::EaseInOut(1, 0, 1, 8), 1, 8},
      {"step tangent holds the left value",
       AnimationCurve({{0, 2, 0, std::numeric_limits<float>::infinity()}, {1, 6, 0, 0}}), 0.9f, 2},
      {"a key's own time gives its value", AnimationCurve({{0, 0, 0, 0}, {1, 3, 0, 0}, {2, -1, 0, 0}}), 1, 3},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, MultiSegmentCurvePicksTheRightSegment) {
  AnimationCurve c;
  // Keys go in out of time order on purpose: keys() must come back sorted, with time 1 in the
  // middle, or the segment lookup would be wrong.
  c.AddKey(2, 10);
  c.AddKey(0, 0);
  c.AddKey(1, 4);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.keys()[1].time, 1);
  EXPECT_NEAR(c.Evaluate(0.5f), 2, 1e-5f);  // smoothstep 0 -> 4
  EXPECT_NEAR(c.Evaluate(1.5f), 7, 1e-5f);  // smoothstep 4 -> 10
  EXPECT_EQ(c.AddKey(1, 99), -1);           // a second key at the same time is refused
  EXPECT_NEAR(c.Evaluate(1), 4, 1e-6f);
}

// NaN compares false with every key time, so ordinary clamping tests can't place it; the answer is
// fixed as the first key's value, not NaN.
TEST(AnimationCurve, NanTimeReadsTheFirstValue) {
  AnimationCurve c = AnimationCurve::Linear(0, 3, 1, 5);
  EXPECT_FLOAT_EQ(c.Evaluate(std::nanf("")), 3);
}
