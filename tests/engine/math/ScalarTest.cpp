// Boundary rules of the scalar primitives the game relies on: wrapping, angle
// deltas, rounding of halves, powers of two, clamping and the noise field.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Scalar.h"

using namespace engine;

namespace {
// Rows shared by the MoveTowards, LerpAngle and MoveTowardsAngle tests: a is the start, b the
// target, c the step or the t. want has to be the exact float, because it is compared with
// EXPECT_EQ.
struct Case3 {
  float a, b, c, want;
};
}  // namespace

// Negative input wraps upwards, unlike std::fmod: -1 over 3 gives 2 where fmod gives -1. An exact
// multiple of the length gives 0.
TEST(Scalar, RepeatWrapsIntoZeroToLength) {
  struct Case {
    float t, length, want;
  } cases[] = {
      {0.0f, 3.0f, 0.0f},  {2.0f, 3.0f, 2.0f},  {3.0f, 3.0f, 0.0f},      {7.5f, 2.5f, 0.0f},
      {-1.0f, 3.0f, 2.0f}, {-3.0f, 3.0f, 0.0f}, {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f},
  };
  for (auto c : cases) EXPECT_EQ(Repeat(c.t, c.length), c.want) << c.t << " mod " << c.length;
  // A tiny negative rounds up to the length itself; the clamp keeps it inside [0, L].
  EXPECT_EQ(Repeat(-1e-8f, 360.0f), 360.0f);
}

// With length 2 the pattern repeats after 4: 6.5 is 2.5 into the second period, past the turn, so
// it gives 4 - 2.5 = 1.5.
TEST(Scalar, PingPongBouncesBetweenZeroAndLength) {
  struct Case {
    float t, want;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, 1}, {-1, 1}, {6.5f, 1.5f}};
  for (auto c : cases) EXPECT_EQ(PingPong(c.t, 2.0f), c.want) << c.t;
}

TEST(Scalar, MoveTowardsStepsAtMostDeltaAndLandsExactly) {
  Case3 cases[] = {
      {0, 10, 3, 3}, {0, -10, 3, -3},    {0, 3, 3, 3},
      {5, 5, 0, 5},  {2, 2.5f, 1, 2.5f}, {0, 10, -1, -1},  // a negative step moves away
  };
  for (auto c : cases) EXPECT_EQ(MoveTowards(c.a, c.b, c.c), c.want) << c.a << " -> " << c.b << " by " << c.c;
}

// A half turn has two equally short directions and +180 is the one chosen, so 0 to -180 gives 180.
// Longer turns go the other way round: 0 to 181 is -179.
TEST(Scalar, DeltaAngleIsShortestSignedTurnInHalfOpenRange) {
  struct Case {
    float a, b, want;
  } cases[] = {
      {0, 90, 90},   {90, 0, -90},   {10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, -180, 180},
      {180, 0, 180}, {0, 181, -179}, {0, 540, 180},  {720, 0, 0},   {-90, 90, 180}, {0, -1e-8f, 0},
  };
  for (auto c : cases) {
    float d = DeltaAngle(c.a, c.b);
    EXPECT_EQ(d, c.want) << c.a << " -> " << c.b;
    EXPECT_TRUE(d > -180.0f && d <= 180.0f) << d;
  }
}

// The result is a plus the clamped t times the shortest turn. From 0 to 270 that turn is -90, so
// half way is -45.
TEST(Scalar, LerpAngleGoesTheShortWayWithClampedT) {
  Case3 cases[] = {
      {350, 10, 0.5f, 360},  // not wrapped back into 0...360
      {10, 350, 0.5f, 0},   {0, 270, 0.5f, -45}, {10, 350, 2.0f, -10}, {10, 350, -1.0f, 10},
  };
  for (auto c : cases) EXPECT_EQ(LerpAngle(c.a, c.b, c.c), c.want) << c.a << " -> " << c.b << " at " << c.c;
}

// The turn from 350 to 10 is 20. A step of 30 exceeds it and returns the target as given; a step
// of 20 does not exceed it and is added. The half turn from 0 to 180 counts as positive.
TEST(Scalar, MoveTowardsAngleStepsAlongTheShortWay) {
  Case3 cases[] = {
      {350, 10, 5, 355},  {350, 10, 30, 10},                      // within reach: the target itself, not 370
      {10, 350, 30, 350}, {0, 180, 10, 10},  {350, 10, 20, 370},  // exactly the reach: stepped by the delta, so 370
      {0, 90, 0, 0},
  };
  for (auto c : cases) EXPECT_EQ(MoveTowardsAngle(c.a, c.b, c.c), c.want) << c.a << " -> " << c.b << " by " << c.c;
}

// The tolerance scales with the operands: a gap of 0.5 passes at one million, while 1e-5 is too
// much at 1. Beside zero even 1e-40 counts as different, so this is no test for nearly zero.
TEST(Scalar, ApproximatelyUsesRelativeToleranceAndATinyFloor) {
  struct Case {
    float a, b;
    bool want;
  } cases[] = {
      {1.0f, 1.0000001f, true},   {1.0f, 1.00001f, false},    {0.0f, 0.0f, true},
      {0.0f, 1e-45f, true},       {0.0f, 1e-40f, false},      {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2.0f, false}, {-1.0f, -1.0000001f, true}, {-1.0f, 1.0f, false},
  };
  for (auto c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.want) << c.a << " vs " << c.b;
}

TEST(Scalar, RoundsHalvesToEven) {
  struct Case {
    float in;
    int out;
  } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4},    {-0.5f, 0},
               {-1.5f, -2}, {-2.5f, -2}, {2.6f, 3}, {2.4999f, 2}, {-2.6f, -3}};
  for (auto c : cases) {
    EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
    // Round may return -0 for -0.5; EXPECT_EQ on floats accepts it as 0.
    EXPECT_EQ(Round(c.in), static_cast<float>(c.out)) << c.in;
  }
}

TEST(Scalar, FloorAndCeilToInt) {
  struct Case {
    float in;
    int floor, ceil;
  } cases[] = {
      {0.0f, 0, 0}, {1.999f, 1, 2}, {2.0f, 2, 2}, {-0.5f, -1, 0}, {-2.0f, -2, -2}, {1.001f, 1, 2}, {-2.5f, -3, -2},
  };
  for (auto c : cases) {
    EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
  }
}

// Zero and negative input give 0 and are not powers of two. A tie goes to the larger power: 6 lies
// 2 from both 4 and 8 and gives 8, while 5 gives 4.
TEST(Scalar, PowersOfTwo) {
  struct Case {
    int in, next, closest;
    bool isPower;
  } cases[] = {
      {-5, 0, 0, false},        {0, 0, 0, false},          {1, 1, 1, true},
      {2, 2, 2, true},          {3, 4, 4, false},          {4, 4, 4, true},
      {5, 8, 4, false},         {6, 8, 8, false},          {7, 8, 8, false},
      {11, 16, 8, false},       {12, 16, 16, false},       {1023, 1024, 1024, false},
      {1024, 1024, 1024, true}, {1025, 2048, 1024, false}, {1 << 30, 1 << 30, 1 << 30, true},
  };
  for (auto c : cases) {
    EXPECT_EQ(NextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(ClosestPowerOfTwo(c.in), c.closest) << c.in;
    EXPECT_EQ(IsPowerOfTwo(c.in), c.isPower) << c.in;
  }
  // Above 2^30 the nearest power does not fit an int: the largest one that does is given.
  EXPECT_EQ(ClosestPowerOfTwo((1 << 30) + 1), 1 << 30);
  EXPECT_EQ(ClosestPowerOfTwo(INT_MAX), 1 << 30);
}

TEST(Scalar, ClampLerpAndInverseLerpEdges) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Clamp(0.25f, 0.0f, 1.0f), 0.25f);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
  EXPECT_EQ(Clamp(-7, 0, 5), 0);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);

  EXPECT_EQ(Lerp(10.0f, 20.0f, 1.5f), 20.0f);
  EXPECT_EQ(Lerp(10.0f, 20.0f, -0.5f), 10.0f);
  EXPECT_EQ(LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);

  // A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75. Values outside the range are clamped
  // to 0 or 1.
  struct Case {
    float a, b, v, want;
  } cases[] = {
      {0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0},
      {0, 10, 15, 1},       {3, 3, 3, 0},  // an empty range gives 0, not a division by zero
      {3, 3, 8, 0},
  };
  for (auto c : cases) EXPECT_EQ(InverseLerp(c.a, c.b, c.v), c.want) << c.a << ".." << c.b << " at " << c.v;
}

TEST(Scalar, SmoothStepEasesBetweenEnds) {
  EXPECT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
  EXPECT_EQ(SmoothStep(0, 1, 0.25f), 0.15625f);
  // The third argument is t, clamped to 0...1, not a value between the ends as in a shader's
  // smoothstep: 3 counts as t = 1 and gives 4.
  EXPECT_EQ(SmoothStep(2, 4, -1), 2.0f);
  EXPECT_EQ(SmoothStep(2, 4, 3), 4.0f);
}

TEST(Scalar, SignCountsZeroAsPositive) {
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.001f), -1.0f);
  EXPECT_EQ(Sign(3.0f), 1.0f);
}

// The strides are not whole numbers, so samples land at varied places inside the cells; whole
// strides from these starts would read 0.5 each time.
TEST(PerlinNoise, StaysInUnitRangeAndUsesMostOfIt) {
  float lo = 1, hi = 0;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 200; ++j) {
      float n = PerlinNoise(-50.0f + i * 0.37f, -20.0f + j * 0.41f);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = std::fmin(lo, n);
      hi = std::fmax(hi, n);
    }
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
}

// Gradient noise is zero at whole coordinates, where the offset to the corner vanishes, and 0 maps
// to 0.5. The x values run from -3 to exactly 256, so they touch negative cells and the wrap of
// the table.
TEST(PerlinNoise, IsHalfOnTheLattice) {
  for (int x = -3; x <= 260; x += 7)
    for (int y = -3; y <= 260; y += 11) EXPECT_EQ(PerlinNoise(float(x), float(y)), 0.5f) << x << "," << y;
}

// Walks lines that cross many cell edges, including the wrap of the 256-cell table
// and negative coordinates: a small step must give a small change.
TEST(PerlinNoise, IsContinuousAcrossCellEdges) {
  struct Line {
    float x0, y0, dx, dy;
  } lines[] = {
      {-4.0f, 0.3f, 1, 0}, {250.0f, 7.7f, 1, 0}, {0.6f, -4.0f, 0, 1}, {3.2f, 250.0f, 0, 1}, {-3.0f, -3.0f, 1, 1},
  };
  const float h = 0.001f;
  for (auto l : lines) {
    float prev = PerlinNoise(l.x0, l.y0);
    for (int i = 1; i <= 10000; ++i) {
      // Computed from i rather than by adding h each time, so rounding errors do not pile up.
      float x = l.x0 + l.dx * h * i, y = l.y0 + l.dy * h * i;
      float n = PerlinNoise(x, y);
      ASSERT_LT(std::fabs(n - prev), 0.01f) << "jump at " << x << "," << y;
      prev = n;
    }
  }
}

TEST(PerlinNoise, VariesAndRepeatsForTheSameInput) {
  EXPECT_EQ(PerlinNoise(1.3f, 2.7f), PerlinNoise(1.3f, 2.7f));
  EXPECT_NE(PerlinNoise(1.3f, 2.7f), PerlinNoise(2.7f, 1.3f));
  // Both points are the middle of their cell, so equal values would mean that these neighbours
  // share a pattern.
  EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(1.5f, 0.5f));
}
