// Vector, quaternion and placement helpers: constants, setters, component-wise
// products, interpolation, the turning operations and Tf's point maps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/support/VecExpect.h"
#include "toolkit/vector_color_quaternion/Q.h"
#include "toolkit/vector_color_quaternion/Tf.h"
#include "toolkit/vector_color_quaternion/V2.h"
#include "toolkit/vector_color_quaternion/V2I.h"
#include "toolkit/vector_color_quaternion/V3.h"
#include "toolkit/vector_color_quaternion/V3I.h"
#include "toolkit/vector_color_quaternion/V4.h"

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kTol = 1e-5f;  // float round-off of a few operations on unit-sized values

// Compares exactly and is constexpr, so it serves both the static_asserts below and the run-time
// checks.
constexpr bool Same(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The pattern constants are compile-time values.
static_assert(Same(V3::npz, {-1, 1, 0}));
// These checks fail the build, not the test run, and they also prove that the constants can be
// used in constant expressions.
static_assert(V2::pn.x == 1 && V2::pn.y == -1);
static_assert(V4::zzzp.x == 0 && V4::zzzp.y == 0 && V4::zzzp.z == 0 && V4::zzzp.w == 1);
static_assert(V3I::b == engine::Vec3i{0, 0, -1});
static_assert(V2I::d == engine::Vec2i{0, -1});
static_assert(Same(V3::b, {0, 0, -1}) && Same(V3::f, {0, 0, 1}) && Same(V3::l, {-1, 0, 0}));
static_assert(V4::nnnn.w == -1 && V4::pppp.x == 1 && V3I::ppp == engine::Vec3i{1, 1, 1});

TEST(Vectors, SettersReplaceOnlyNamedComponents) {
  Vec3 v{1, 2, 3};
  EXPECT_TRUE(Same(V3::Xz(v, 7, 9), {7, 2, 9}));
  EXPECT_TRUE(Same(V3::Y(v, 5), {1, 5, 3}));
  // The setters return a changed copy; the vector passed in keeps its values.
  EXPECT_TRUE(Same(v, {1, 2, 3}));
  engine::Vec4 w = V4::Yw({1, 2, 3, 4}, 8, 9);
  EXPECT_TRUE(w.x == 1 && w.y == 8 && w.z == 3 && w.w == 9);
  // Values go to the components in the order of the name, so the third one lands in w and y keeps
  // its 2.
  engine::Vec4 xzw = V4::Xzw({1, 2, 3, 4}, 5, 6, 7);
  EXPECT_TRUE(xzw.x == 5 && xzw.y == 2 && xzw.z == 6 && xzw.w == 7);
  EXPECT_EQ(V2I::Y({1, 2}, 4), (engine::Vec2i{1, 4}));
}

TEST(Vectors, ComponentWiseProductsAndIntegerDivision) {
  // Integer division cuts toward zero: -7 / 2 is -3, not -4.
  EXPECT_EQ(V2I::Div({7, -7}, {2, 2}), (engine::Vec2i{3, -3}));
  EXPECT_EQ(V3I::Div({9, -9, 1}, {4, 4, 2}), (engine::Vec3i{2, -2, 0}));
  // A single zero component is enough to throw. In C++ an integer division by zero is undefined
  // behaviour, so it has to be caught beforehand.
  EXPECT_THROW(V2I::Div({1, 1}, {1, 0}), engine::ProgrammingError);
  std::vector<Vec3> none, one{{1, 2, 3}}, two{{1, 2, 3}, {2, 0.5f, -1}};
  // The product of an empty list is the zero vector, not ones, so a caller multiplying scales must
  // handle an empty list itself.
  EXPECT_TRUE(Same(V3::Mul(none), {0, 0, 0}));
  EXPECT_TRUE(Same(V3::Mul(one), {1, 2, 3}));
  EXPECT_TRUE(Same(V3::Mul(two), {2, 1, -3}));
  EXPECT_TRUE(Same(V3::Div({1, 4, 9}, {2, 2, 3}), {0.5f, 2, 3}));
}

TEST(Vectors, ListBoundsAndBetween) {
  std::vector<Vec3> pts{{1, 5, -2}, {3, 0, 4}};
  // The starting 9 is larger than every coordinate, so it would remain in the maximum if the old
  // contents took part in the comparison.
  Vec3 mn{9, 9, 9}, mx{9, 9, 9};
  V3::LisMinMax(pts, mn, mx);
  // Each component is searched on its own, so the result (1, 0, -2) need not be one of the points.
  EXPECT_TRUE(Same(mn, {1, 0, -2}));
  EXPECT_TRUE(Same(mx, {3, 5, 4}));
  Vec3 keep{7, 7, 7}, keep2{8, 8, 8};
  // An empty list leaves both outputs as they were, so callers must give them a sensible value
  // beforehand.
  V3::LisMinMax({}, keep, keep2);
  EXPECT_TRUE(Same(keep, {7, 7, 7}) && Same(keep2, {8, 8, 8}));
  // The bounds may be swapped per component and are included themselves: z has 1 as both bounds
  // and still passes.
  EXPECT_TRUE(V3::IsBet({1, 1, 1}, {2, 0, 1}, {0, 2, 1}));
  EXPECT_FALSE(V3::IsBet({1, 3, 1}, {2, 0, 1}, {0, 2, 1}));
  EXPECT_TRUE(Same(V3::Clamp({-5, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), {0, 1, 0.5f}));
}

TEST(Vectors, NormaliseInterpolateAndTurn) {
  // A length of 0.000005 is treated as zero, which avoids blowing rounding noise up into a
  // direction.
  EXPECT_TRUE(Same(V3::Nor({0.000005f, 0, 0}), {0, 0, 0}));
  ExpectNear(V3::Nor({0, 3, 4}), {0, 0.6f, 0.8f}, kTol);
  ExpectNear(V3::Lerp({0, 0, 0}, {10, 0, 0}, 2), {10, 0, 0}, kTol);
  ExpectNear(V3::UnLerp({0, 0, 0}, {10, 0, 0}, 2), {20, 0, 0}, kTol);
  // Slerp keeps to the arc and interpolates the length: halfway from x (length 1) to z (length 3).
  float h = 2 / std::sqrt(2.0f);
  // Halfway the length is (1 + 3) / 2 = 2 at 45 degrees, so x and z are both 2 / sqrt(2), about
  // 1.414. A straight line would give (0.5, 0, 1.5).
  ExpectNear(V3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), {h, 0, h}, kTol);
  ExpectNear(V3::Slerp({1, 0, 0}, {0, 0, 3}, 5), {0, 0, 3}, kTol);
  // Opposite directions have no single shortest arc, so the test accepts any perpendicular
  // direction and checks only the length and x.
  Vec3 opposite = V3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(opposite.Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(opposite.x, 0, 1e-5f);
  // Rot: at most 45 degrees of turn and 1 unit of length per call.
  Vec3 turned = V3::Rot({2, 0, 0}, {0, 0, 5}, 0.7853982f, 1);
  // Angle and length are limited separately: the length goes from 2 to 3 on its way to 5, while
  // the direction covers 45 of the 90 degrees.
  EXPECT_NEAR(turned.Magnitude(), 3, 1e-5f);
  EXPECT_NEAR(V3::Ang(turned, {1, 0, 0}), 45, 1e-3f);
  // Limits larger than the distance end exactly on the target and do not overshoot.
  ExpectNear(V3::Rot({2, 0, 0}, {0, 0, 5}, 10, 10), {0, 0, 5}, kTol);
  ExpectNear(V3::Move({0, 0, 0}, {0, 0, 1}, 5), {0, 0, 1}, kTol);
  std::vector<Vec3> hill{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  // The points are control points: at one half the weights are 0.25, 0.5 and 0.25, so y is 0.5 * 2
  // = 1 and stays below the middle point.
  ExpectNear(V3::DegLerp(0.5f, hill), {1, 1, 0}, kTol);
  // The cross product of +x and +z points along -y, against the given axis, so the angle is
  // negative; flipping the axis flips the sign.
  EXPECT_NEAR(V3::SignAng({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4f);
  EXPECT_NEAR(V3::SignAng({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), 90, 1e-4f);
}

TEST(Vectors, OrthoNorBuildsAnOrthonormalFrame) {
  Vec3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
  // The vectors are changed in place and the order matters: n keeps its direction, t loses its
  // part along n, so (1, 1, 0) becomes (1, 0, 0), and b loses its parts along both.
  V3::OrthoNor(n, t, b);
  ExpectNear(n, {0, 1, 0}, kTol);
  ExpectNear(t, {1, 0, 0}, kTol);
  ExpectNear(b, {0, 0, 1}, kTol);
  Vec3 n2{0, 1, 0}, parallel{0, 5, 0};
  // Nothing is left of a vector parallel to n once that part is removed, so a perpendicular has to
  // be chosen; any one will do, and only length and right angle are checked.
  V3::OrthoNor(n2, parallel);
  EXPECT_NEAR(parallel.Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(V3::Dot(parallel, n2), 0, 1e-5f);
}

TEST(Quaternions, AngleAndLookRotation) {
  // Identical rotations must give exactly 0, with no remainder from rounding near the arccosine of
  // 1.
  EXPECT_EQ(Q::Ang(Q::O, Q::O), 0);
  EXPECT_NEAR(Q::Ang(Q::O, Q::Euler(0, 90, 0)), 90, 1e-3f);
  ExpectNear(Q::LookRot({1, 0, 0}) * Vec3{0, 0, 1}, {1, 0, 0}, kTol);
  ExpectNear(Q::Euler(0, 90, 0) * Vec3{0, 0, 1}, {1, 0, 0}, kTol);  // positive y turns +z toward +x
  ExpectNear(Q::Inv(Q::Euler(0, 90, 0)) * Vec3{1, 0, 0}, {0, 0, 1}, kTol);
  // The step is limited to 30 of the 90 degrees between the two rotations.
  EXPECT_NEAR(Q::Ang(Q::Rot(Q::O, Q::Euler(0, 90, 0), 30), Q::O), 30, 1e-3f);
}

TEST(Tf, DefaultsAndPointMaps) {
  Tf plain;
  ExpectNear(Tf::Pnt(plain, {1, 2, 3}), {1, 2, 3}, kTol);
  // The scale defaults to 1; a scale of 0 would collapse every point onto the position.
  EXPECT_TRUE(Same(Tf(Vec3{4, 5, 6}).s, {1, 1, 1}));
  Tf placed({1, 0, 0}, Vec3{0, 90, 0}, {2, 2, 2});
  // The order is scale, rotate, move: (0, 0, 1) becomes (0, 0, 2), the 90 degree turn makes it (2,
  // 0, 0), and adding the position gives (3, 0, 0). InvPnt has to undo these steps in reverse
  // order.
  Vec3 world = Tf::Pnt(placed, {0, 0, 1});
  ExpectNear(world, {3, 0, 0}, kTol);
  ExpectNear(Tf::InvPnt(placed, world), {0, 0, 1}, kTol);
  Tf fromQuat({0, 0, 0}, Q::Euler(0, -90, 0));
  // Angles taken from a quaternion come back in the range from 0 to 360, so -90 reads as 270. The
  // tolerance is wider because the numbers are in degrees.
  ExpectNear(fromQuat.r, {0, 270, 0}, 1e-3f);
  Tf around({1, 0, 0});
  ExpectNear(Tf::RotAround(around, {0, 0, 0}, {0, 1, 0}, 90), {0, 0, -1}, kTol);
  // RotAround only returns the turned position; the placement itself is not moved.
  EXPECT_TRUE(Same(around.t, {1, 0, 0}));
  ExpectNear(Tf::Dir(Vec3{0, 90, 0}, {0, 0, 1}), {1, 0, 0}, kTol);
  ExpectNear(Tf::LookAt({1, 1, 1}, {1, 1, 5}) * Vec3{0, 0, 1}, {0, 0, 1}, kTol);
}

}  // namespace
