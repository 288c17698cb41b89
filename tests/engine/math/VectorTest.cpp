// Vector rules the game leans on: the approximate equality, normalising tiny
// vectors, left-handed cross products, angles and the projection helpers.
#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {
// Uses EXPECT_EQ per component because == on Vec3 accepts small differences and would hide an
// error of a few millionths.
void ExpectExact(Vec3 got, Vec3 want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.z, want.z);
}
}  // namespace

// Equal when the squared length of the difference is below 1e-10: a sum over all
// components, not a per-component test.
TEST(Vector, EqualityComparesSquaredDifferenceWithOneEMinusTen) {
  // Two components of 7e-6 sum to 9.8e-11 and pass; three sum to 1.47e-10 and fail, although no
  // single component grew.
  struct Case {
    Vec3 a, b;
    bool equal;
  } cases[] = {
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2, 3}, {1, 2, 3.000005f}, true},
      {{1, 2, 3}, {1, 2, 3.00002f}, false},
      {{0, 0, 0}, {7e-6f, 7e-6f, 0}, true},
      {{0, 0, 0}, {7e-6f, 7e-6f, 7e-6f}, false},
      {{0, 0, 0}, {-9e-6f, 0, 0}, true},
      {{0, 0, 0}, {0, 0, 1e-4f}, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << "," << c.b.y << "," << c.b.z;
    EXPECT_EQ(c.b == c.a, c.equal);
  }
  // The limit on the sum is the same in other dimensions: 3 × (5e-6)² = 7.5e-11 passes, 4 ×
  // (6e-6)² = 1.44e-10 does not.
  EXPECT_TRUE(Vec2(0, 0) == Vec2(7e-6f, 7e-6f));
  EXPECT_FALSE(Vec2(0, 0) == Vec2(1e-5f, 1e-5f));
  EXPECT_TRUE(Vec4(0, 0, 0, 0) == Vec4(5e-6f, 5e-6f, 5e-6f, 0));
  EXPECT_FALSE(Vec4(0, 0, 0, 0) == Vec4(6e-6f, 6e-6f, 6e-6f, 6e-6f));
}

// A vector shorter than about 1e-5 becomes zero, so callers cannot count on unit length. The
// length decides, not a component: (0.5e-5, 0.5e-5) is about 0.7e-5 long.
TEST(Vector, NormalizedGivesUnitLengthOrZeroBelowTheThreshold) {
  ExpectExact(Vec3(3, 4, 0).Normalized(), {0.6f, 0.8f, 0});
  ExpectExact(Vec3(0, 0, -5).Normalized(), {0, 0, -1});
  ExpectExact(Vec3(0.9e-5f, 0, 0).Normalized(), {0, 0, 0});
  ExpectExact(Vec3(0, 0, 0).Normalized(), {0, 0, 0});
  EXPECT_TRUE(Near(Vec3(1.1e-5f, 0, 0).Normalized(), {1, 0, 0}, 1e-6f));
  EXPECT_TRUE(Near(Vec3(1, 1, 1).Normalized(), Vec3(1, 1, 1) / std::sqrt(3.0f), 1e-6f));

  Vec2 n = Vec2(3, -4).Normalized();
  EXPECT_EQ(n.x, 0.6f);
  EXPECT_EQ(n.y, -0.8f);
  Vec2 tiny = Vec2(0.5e-5f, 0.5e-5f).Normalized();
  EXPECT_EQ(tiny.x, 0.0f);
  EXPECT_EQ(tiny.y, 0.0f);
}

// Left-handed, y up, z forward: up x forward is right.
TEST(Vector, CrossFollowsTheLeftHandedAxes) {
  struct Case {
    Vec3 a, b, want;
  } cases[] = {
      {Vec3::Up(), Vec3::Forward(), Vec3::Right()}, {Vec3::Forward(), Vec3::Right(), Vec3::Up()},
      {Vec3::Right(), Vec3::Up(), Vec3::Forward()}, {Vec3::Forward(), Vec3::Up(), Vec3::Left()},
      {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},          {{2, 0, 0}, {5, 0, 0}, {0, 0, 0}},
  };
  for (auto c : cases) {
    ExpectExact(Cross(c.a, c.b), c.want);
    // Swapping the operands flips the sign. Components that are 0 may come out as -0, which
    // EXPECT_EQ accepts.
    ExpectExact(Cross(c.b, c.a), -c.want);
  }
}

// The inputs need not be unit length. A zero vector, or one as short as 1e-16, gives 0 rather than
// the NaN that a division by zero length could produce.
TEST(Vector, AngleIsUnsignedAndZeroForAZeroVector) {
  struct Case {
    Vec3 a, b;
    float want;
  } cases[] = {
      {Vec3::Right(), Vec3::Right(), 0}, {Vec3::Right(), Vec3::Up(), 90}, {Vec3::Right(), Vec3::Left(), 180},
      {{1, 1, 0}, {1, 0, 0}, 45},        {{0, 0, 3}, {0, 2, 2}, 45},      {{1, 0, 0}, {-1, 1, 0}, 135},
      {{0, 0, 0}, Vec3::Up(), 0},        {{1e-16f, 0, 0}, Vec3::Up(), 0},
  };
  for (auto c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.want, 1e-4f) << c.a.x << "," << c.a.y << "," << c.a.z;
}

// Positive about up turns forward toward right, matching the Euler convention.
TEST(Vector, SignedAngleTakesItsSignFromTheAxis) {
  // The axis picks the sign and leaves the size alone: forward to (1, 5, 1) about up stays at the
  // full angle of about 78.9 degrees, not the 45 seen from above.
  struct Case {
    Vec3 a, b, axis;
    float want;
  } cases[] = {
      {Vec3::Forward(), Vec3::Right(), Vec3::Up(), 90},
      {Vec3::Right(), Vec3::Forward(), Vec3::Up(), -90},
      {Vec3::Forward(), Vec3::Right(), Vec3::Down(), -90},
      {Vec3::Forward(), {1, 5, 1}, Vec3::Up(), Angle(Vec3::Forward(), {1, 5, 1})},
      {Vec3::Forward(), Vec3::Back(), Vec3::Up(), 180},  // no cross product: counts as positive
      {Vec3::Forward(), Vec3::Forward(), Vec3::Up(), 0},
  };
  for (auto c : cases) EXPECT_NEAR(SignedAngle(c.a, c.b, c.axis), c.want, 1e-4f);
}

// The axis need not be unit length: onto (0, 2, 0) the factor is 4 × 2 / 4 = 2, which gives (0, 4,
// 0). A zero axis gives zero.
TEST(Vector, ProjectAndReflect) {
  ExpectExact(Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
  ExpectExact(Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0});
  EXPECT_TRUE(Near(Project({2, 0, 0}, {1, 1, 0}), {1, 1, 0}, 1e-6f));
  ExpectExact(ProjectOnPlane({3, 4, 5}, {0, 7, 0}), {3, 0, 5});
  // Reflect takes away twice the part along the normal: (1, -1, 0) has -1 along up, so 2 is added
  // to y. A direction lying in the surface is unchanged.
  ExpectExact(Reflect({1, -1, 0}, Vec3::Up()), {1, 1, 0});
  ExpectExact(Reflect({1, -1, 2}, Vec3::Left()), {-1, -1, 2});
  ExpectExact(Reflect({0, 0, 1}, Vec3::Up()), {0, 0, 1});
}

TEST(Vector, ClampMagnitudeOnlyShortens) {
  ExpectExact(ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
  ExpectExact(ClampMagnitude({3, 4, 0}, 5), {3, 4, 0});
  ExpectExact(ClampMagnitude({3, 4, 0}, 10), {3, 4, 0});
  ExpectExact(ClampMagnitude({3, 4, 0}, 0), {0, 0, 0});
  ExpectExact(ClampMagnitude({0, 0, 0}, 0), {0, 0, 0});
}

// Steps along the straight line, not per component: (0, 6, 8) is 10 away, so a step of 5 covers
// half of it. Equal points must not lead to a division by their zero distance.
TEST(Vector, MoveTowardsStepsAndReachesTheTargetExactly) {
  struct Case {
    Vec3 a, b;
    float d;
    Vec3 want;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}}, {{0, 0, 0}, {1, 2, 2}, 3, {1, 2, 2}},  // exactly the reach
      {{0, 0, 0}, {1, 2, 2}, 5, {1, 2, 2}},  {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
      {{4, 0, 0}, {0, 0, 0}, 0, {4, 0, 0}},  {{0, 0, 0}, {0, 6, 8}, 5, {0, 3, 4}},
  };
  for (auto c : cases) ExpectExact(MoveTowards(c.a, c.b, c.d), c.want);
}

TEST(Vector, LerpClampsAndConversionsKeepComponents) {
  ExpectExact(Lerp(Vec3(0, 0, 0), Vec3(10, 20, 30), 0.5f), {5, 10, 15});
  ExpectExact(Lerp(Vec3(0, 0, 0), Vec3(10, 20, 30), 2.0f), {10, 20, 30});
  ExpectExact(LerpUnclamped(Vec3(0, 0, 0), Vec3(10, 20, 30), -1.0f), {-10, -20, -30});
  ExpectExact(Vec3(Vec2(1, 2)), {1, 2, 0});
  ExpectExact(Vec3(Vec3i(1, -2, 3)), {1, -2, 3});
  // Min and Max work per component, so the result can be a vector that is neither input.
  ExpectExact(Min(Vec3(1, 5, -2), Vec3(3, 0, 4)), {1, 0, -2});
  ExpectExact(Max(Vec3(1, 5, -2), Vec3(3, 0, 4)), {3, 5, 4});
  EXPECT_EQ(Vec3(1, 2, 3)[2], 3.0f);
  EXPECT_EQ(Vec4(1, 2, 3, 4)[3], 4.0f);
}
