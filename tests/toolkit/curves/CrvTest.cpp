// Curves: Bezier points, Catmull-Rom points against the Hermite form, spline segments
// and whole splines (open and closed), polyline length and even resampling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/toolkit/curves/VecChecks.h"
#include "toolkit/curves/Crv.h"

using engine::Vec3;

namespace {

// The four points don't share a plane, so a swapped or wrongly weighted point shows up in the
// result.
const Vec3 kA{0, 0, 0}, kB{2, 4, 0}, kC{6, 0, 2}, kD{8, 8, 8};

TEST(CrvTest, BezierPointsAndClampedParameter) {
  struct Case {
    float t;
    Vec3 quadratic, cubic;
  };
  // The weights at t = 0.5 are (1-t)^2, 2t(1-t) and t^2, which gives (2.5, 2, 0.5).
  const Vec3 quarterMix = 0.25f * kA + 0.5f * kB + 0.25f * kC;
  // The cubic weights at the middle are 1/8, 3/8, 3/8 and 1/8, which gives (4, 2.5, 1.75).
  const Vec3 cubicMid = 0.125f * kA + 0.375f * kB + 0.375f * kC + 0.125f * kD;
  // The parameters -1 and 2 must return the end points, not a point extrapolated beyond the curve.
  const Case cases[] = {
      {0, kA, kA}, {1, kC, kD}, {0.5f, quarterMix, cubicMid}, {-1, kA, kA}, {2, kC, kD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.t));
    EXPECT_TRUE(Near(Crv::QuadraticCurve(kA, kB, kC, c.t), c.quadratic));
    EXPECT_TRUE(Near(Crv::CubicCurve(kA, kB, kC, kD, c.t), c.cubic));
  }
}

// The Hermite form of a uniform Catmull-Rom segment: tangents (p2 - p0)/2 and (p3 - p1)/2.
Vec3 Hermite(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  // For kA to kD the tangents are (3, 0, 1) and (3, 2, 4).
  Vec3 m1 = 0.5f * (p2 - p0), m2 = 0.5f * (p3 - p1);
  // At t = 0 only the weight of p1 is left, at t = 1 only that of p2. At t = 0.5 the points weigh
  // 1/2 each and the tangents 1/8 and -1/8, so kA to kD give (4, 1.75, 0.625).
  return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2 + (t3 - t2) * m2;
}

TEST(CrvTest, CatmullRomPositionMatchesHermiteForm) {
  for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
    SCOPED_TRACE("t = " + std::to_string(t));
    EXPECT_TRUE(Near(Crv::GetCatmullRomPosition(kA, kB, kC, kD, t), Hermite(kA, kB, kC, kD, t)));
  }
  // The segment runs between the two middle points; the outer two only shape it.
  EXPECT_TRUE(Near(Crv::GetCatmullRomPosition(kA, kB, kC, kD, 0), kB));
  EXPECT_TRUE(Near(Crv::GetCatmullRomPosition(kA, kB, kC, kD, 1), kC));
  // Evenly spaced points on a line give an evenly moving point.
  EXPECT_TRUE(Near(Crv::GetCatmullRomPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f), {1.25f, 0, 0}));
}

TEST(CrvTest, SegmentHoldsEndsOnlyWhenAsked) {
  struct Case {
    int smt;
    bool staIn, endIn;
    size_t count;
  };
  // A segment has smt - 1 inner points plus the ends asked for: smt 4 with both ends gives 3 + 2 =
  // 5. With smt 0 there are no inner points, but a requested end is still held.
  const Case cases[] = {{4, true, true, 5},   {4, false, true, 4}, {4, true, false, 4},
                        {4, false, false, 3}, {1, true, true, 2},  {0, false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("smt " + std::to_string(c.smt) + " sta " + std::to_string(c.staIn) + " end " +
                 std::to_string(c.endIn));
    std::vector<Vec3> seg = Crv::CatmullRomSpline(kA, kB, kC, kD, c.smt, c.staIn, c.endIn);
    ASSERT_EQ(seg.size(), c.count);
    if (c.staIn) {
      EXPECT_TRUE(Near(seg.front(), kB));
    }
    if (c.endIn) {
      EXPECT_TRUE(Near(seg.back(), kC));
    }
    // A held start point shifts the inner points along by one index.
    size_t first = c.staIn ? 1 : 0;
    // Inner point i lies at t = i / smt, so 0.25, 0.5 and 0.75 for smt 4. For smt 0 the loop
    // doesn't run, so nothing is divided by zero.
    for (int i = 1; i < c.smt; ++i)
      EXPECT_TRUE(Near(seg[first + i - 1], Crv::GetCatmullRomPosition(kA, kB, kC, kD, i / float(c.smt))));
  }
}

TEST(CrvTest, OpenSplineRunsFromSecondToNextToLastPoint) {
  const std::vector<Vec3> pnts{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 1}, {4, 0, 0}};
  // The third argument is the resampling spacing; 0 leaves the raw spline points, which makes the
  // indices below predictable.
  std::vector<Vec3> line = Crv::CatmullRomSpline(pnts, 4, 0, false);
  ASSERT_EQ(line.size(), 9u);  // pnts[1], then 4 per segment, no doubled joins
  EXPECT_TRUE(Near(line[0], pnts[1]));
  EXPECT_TRUE(Near(line[4], pnts[2]));
  EXPECT_TRUE(Near(line[8], pnts[3]));
  // Index 4 is the joint at pnts[2], so index 5 is a quarter of the way into the second segment.
  EXPECT_TRUE(Near(line[5], Crv::GetCatmullRomPosition(pnts[1], pnts[2], pnts[3], pnts[4], 0.25f)));

  std::vector<Vec3> four(pnts.begin(), pnts.begin() + 4);
  EXPECT_EQ(Crv::CatmullRomSpline(four, 4, 0, false).size(), 5u);
  // A segment needs a neighbour on either side of its two ends, so fewer than four points give an
  // open spline nothing to draw.
  for (size_t n = 0; n < 4; ++n) {
    std::vector<Vec3> few(pnts.begin(), pnts.begin() + n);
    EXPECT_TRUE(Crv::CatmullRomSpline(few, 4, 0, false).empty()) << n << " points";
  }
}

TEST(CrvTest, ClosedSplinePassesEveryPointAndEndsOnFirst) {
  const std::vector<Vec3> pnts{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  const int smt = 3;
  std::vector<Vec3> loop = Crv::CatmullRomSpline(pnts, smt, 0, true);
  // Four points make four segments when closed, each adding 3 points without its start: 12 in all.
  ASSERT_EQ(loop.size(), pnts.size() * smt);
  EXPECT_FALSE(Near(loop.front(), pnts[0]));
  // The first segment runs from pnts[0] to pnts[1], shaped by the last point.
  EXPECT_TRUE(Near(loop.front(), Crv::GetCatmullRomPosition(pnts[3], pnts[0], pnts[1], pnts[2], 1.0f / smt)));
  // Joints are the last points of their segments, at indices 2, 5, 8 and 11. The modulo makes the
  // fourth one pnts[0], which closes the loop.
  for (size_t k = 1; k <= pnts.size(); ++k)
    EXPECT_TRUE(Near(loop[k * smt - 1], pnts[k % pnts.size()])) << "joint " << k;

  EXPECT_TRUE(Crv::CatmullRomSpline(std::vector<Vec3>{}, smt, 0, true).empty());
  // A single point is its own neighbour on all sides, so its one segment is that point repeated
  // smt times.
  std::vector<Vec3> single = Crv::CatmullRomSpline(std::vector<Vec3>{{1, 2, 3}}, smt, 0, true);
  ASSERT_EQ(single.size(), static_cast<size_t>(smt));
  for (Vec3 p : single) EXPECT_TRUE(Near(p, {1, 2, 3}));
}

TEST(CrvTest, SplineIsResampledOnlyAboveOneHundredthSpacing) {
  const std::vector<Vec3> pnts{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  std::vector<Vec3> raw = Crv::CatmullRomSpline(pnts, 8, 0, true);
  // A spacing of exactly 0.01 still leaves the raw points; only a larger one resamples.
  EXPECT_EQ(Crv::CatmullRomSpline(pnts, 8, 0.01f, true).size(), raw.size());

  const float spc = 0.5f;
  std::vector<Vec3> even = Crv::CatmullRomSpline(pnts, 8, spc, true);
  // Matching the resampled raw spline shows that smoothing comes first and even spacing second.
  EXPECT_EQ(even.size(), Crv::PntsSameDisBetPnts(raw, spc).size());
  // The curve passes corners 4 apart, so it is at least 16 long, or about 32 steps of 0.5. The
  // bound is loose and keeps the loop below from passing on a nearly empty result.
  ASSERT_GT(even.size(), 20u);
  // The last gap is left out, since it only closes the line and may be shorter than a step.
  for (size_t i = 1; i + 1 < even.size(); ++i) EXPECT_NEAR(engine::Distance(even[i - 1], even[i]), spc, 1e-4f);
  EXPECT_TRUE(Near(even.back(), pnts[0]));
}

TEST(CrvTest, PolylineLength) {
  struct Case {
    std::vector<Vec3> pnts;
    float length;
  };
  // The length is summed along the path: 5 + 12 = 17, and there and back over 2 gives 4 although
  // the ends coincide.
  const Case cases[] = {
      {{}, 0}, {{{5, 5, 5}}, 0}, {{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}, 17}, {{{1, 0, 0}, {-1, 0, 0}, {1, 0, 0}}, 4}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Crv::PntsDis(c.pnts), c.length) << c.pnts.size() << " points";
}

TEST(CrvTest, EvenResamplingWalksInEqualSteps) {
  struct Case {
    const char* name;
    std::vector<Vec3> pnts;
    float dis;
    std::vector<Vec3> expected;
  };
  // A step goes straight from the last output point. In the corner case (1.5, 0, 0) is only 0.5
  // from the corner, so the next step heads for (2, 2, 0), 2.06 away, and lands near (1.86, 1.46).
  // What remains is shorter than a step, so the last point closes the line.
  const Case cases[] = {
      {"empty", {}, 1, {}},
      {"single point is kept, then the last point closes", {{1, 1, 1}}, 1, {{1, 1, 1}, {1, 1, 1}}},
      {"straight line", {{0, 0, 0}, {10, 0, 0}}, 3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {10, 0, 0}}},
      {"step longer than the line", {{0, 0, 0}, {1, 0, 0}}, 5, {{0, 0, 0}, {1, 0, 0}}},
      {"corner is cut",
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}},
       1.5f,
       {{0, 0, 0}, {1.5f, 0, 0}, {1.5f + 1.5f * 0.5f / 2.0615528f, 1.5f * 2 / 2.0615528f, 0}, {2, 2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vec3> out = Crv::PntsSameDisBetPnts(c.pnts, c.dis);
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(Near(out[i], c.expected[i])) << "point " << i;
  }
}

TEST(CrvTest, EvenResamplingOfAWindingLineKeepsTheStep) {
  std::vector<Vec3> wiggle;
  // The pieces are about 1.5 to 3.1 long, all longer than the step of 0.9, so steps fall both
  // within pieces and across corners.
  for (int i = 0; i < 40; ++i) wiggle.push_back({i * 0.7f, (i % 3) * 1.3f, (i % 5) * -0.4f});
  const float dis = 0.9f;
  std::vector<Vec3> out = Crv::PntsSameDisBetPnts(wiggle, dis);
  EXPECT_TRUE(Near(out.front(), wiggle.front()));
  EXPECT_TRUE(Near(out.back(), wiggle.back()));
  for (size_t i = 1; i + 1 < out.size(); ++i) EXPECT_NEAR(engine::Distance(out[i - 1], out[i]), dis, 1e-4f);
  // The closing gap may be short but must not exceed one step.
  EXPECT_LE(engine::Distance(out[out.size() - 2], out.back()), dis + 1e-4f);
}

TEST(CrvTest, EvenResamplingWithABadStepKeepsThePointsAndWarns) {
  std::vector<std::string> warnings;
  // The listener holds a reference to the local vector, so it has to be removed before the
  // function returns.
  int id = engine::Log::AddListener([&](std::string_view msg, std::string_view, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning) warnings.emplace_back(msg);
  });
  engine::Log::SetEcho(false);
  const std::vector<Vec3> pnts{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
  // NaN needs its own case because it compares false with everything, so a plain test for dis <= 0
  // lets it through.
  for (float dis : {0.0f, -2.0f, std::nanf("")}) {
    SCOPED_TRACE("dis " + std::to_string(dis));
    std::vector<Vec3> out = Crv::PntsSameDisBetPnts(pnts, dis);
    ASSERT_EQ(out.size(), pnts.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(Near(out[i], pnts[i]));
  }
  engine::Log::SetEcho(true);
  engine::Log::RemoveListener(id);
  EXPECT_EQ(warnings.size(), 3u);
}

TEST(CrvTest, EvenResamplingFarFromOriginWithATinyStepEnds) {
  // At 1e7 a step of 1e-4 rounds to no move; the walk must still end.
  const std::vector<Vec3> pnts{{1e7f, 0, 0}, {1e7f + 10, 0, 0}};
  // Floats near 1e7 are 1 apart, so the small step vanishes when added. A walk that waits to make
  // progress would hang here.
  std::vector<Vec3> out = Crv::PntsSameDisBetPnts(pnts, 1e-4f);
  ASSERT_FALSE(out.empty());
  // Compared exactly: the end has to be the last input point itself.
  EXPECT_EQ(out.back().x, pnts.back().x);
}

}  // namespace
