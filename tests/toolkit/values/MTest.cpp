// Scalar math and angle rules: wrapping, rounding of halves, ties, clamping order,
// interpolation, integer math and the heading conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "toolkit/math/Ang.h"
#include "toolkit/math/M.h"

namespace {

// One row of a table: a label for the failure message, the computed value and the expected one.
struct Case {
  const char* what;
  float got, want;
};

// Values are compared with plain ==, so this suits only results that must be exact in float; a NaN
// equals nothing and is checked with std::isnan instead. All failures are reported from this one
// line, so the label is what identifies the row.
void ExpectExact(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(M, WrapsIntoRangeWhicheverTheSign) {
  // Rep shifts by whole lengths until the value is in range: -1 + 5 = 4, and with length -5 the
  // range lies below zero, so 7 - 10 = -3. With two bounds the offset from the lower one wraps: 25
  // is 15 above 10, 15 wraps to 5, giving 15. PingPong runs back after the end: 7 in length 5
  // gives 10 - 7 = 3, and 13 in 10 to 12 has offset 3, folded to 4 - 3 = 1, giving 11.
  ExpectExact({{"Rep(-1, 5)", M::Rep(-1, 5), 4},
               {"Rep(7, -5)", M::Rep(7, -5), -3},
               {"Rep(12, 10, 20)", M::Rep(12, 10, 20), 12},
               {"Rep(25, 10, 20)", M::Rep(25, 10, 20), 15},
               {"PingPong(7, 5)", M::PingPong(7, 5), 3},
               {"PingPong(7, -5)", M::PingPong(7, -5), -3},
               {"PingPong(13, 10, 12)", M::PingPong(13, 10, 12), 11}});
  EXPECT_EQ(M::RepIdx(-1, 5), 4);
  // An index equal to the count is already out of range and wraps to 0.
  EXPECT_EQ(M::RepIdx(5, 5), 0);
  EXPECT_EQ(M::RepIdx(6, 5), 1);
}

TEST(M, RoundsHalvesToEvenAndSgnAwayFromZero) {
  // The Base functions work on a grid given by step and offset. With step 5 and offset 1 the grid
  // is 1, 6, 11: (8 - 1) / 5 = 1.4 rounds to 1, giving 6. Sgn rounds away from zero to a whole
  // number and is not limited to -1, 0 and 1, so 2.5 gives 3.
  ExpectExact({{"Round(2.5)", M::Round(2.5f), 2},
               {"Round(3.5)", M::Round(3.5f), 4},
               {"Round(-2.5)", M::Round(-2.5f), -2},
               {"BaseRound(7, 5, 0)", M::BaseRound(7, 5, 0), 5},
               {"BaseRound(8, 5, 0)", M::BaseRound(8, 5, 0), 10},
               {"BaseRound(8, 5, 1)", M::BaseRound(8, 5, 1), 6},
               {"BaseFloor(9, 5, 0)", M::BaseFloor(9, 5, 0), 5},
               {"BaseCeil(6, 5, 0)", M::BaseCeil(6, 5, 0), 10},
               {"Sgn(0.2)", M::Sgn(0.2f), 1},
               {"Sgn(-0.2)", M::Sgn(-0.2f), -1},
               {"Sgn(2.5)", M::Sgn(2.5f), 3},
               {"Sgn(0)", M::Sgn(0), 0},
               {"Truncate(-1.7)", M::Truncate(-1.7f), -1},
               {"Truncate(1.7)", M::Truncate(1.7f), 1}});
  // The int forms follow the same rules as the float ones: -3.5 goes to the even -4, truncation
  // moves -1.7 toward zero to -1, and floor moves -0.5 down to -1.
  struct IntCase {
    int got, want;
  } ints[] = {{M::RoundInt(2.5f), 2}, {M::RoundInt(-3.5f), -4}, {M::TruncateInt(-1.7f), -1}, {M::SgnInt(-0.2f), -1},
              {M::SgnInt(0.2f), 1},   {M::FloorInt(-0.5f), -1}, {M::CeilInt(0.1f), 1}};
  for (auto c : ints) EXPECT_EQ(c.got, c.want);
}

TEST(M, NearTieGivesSecondAndBetweenTakesEitherOrder) {
  // 5 is equally far from 0 and 10, and the tie goes to the later argument.
  EXPECT_EQ(M::Near(5, 0, 10), 10);
  EXPECT_EQ(M::Near(4, 0, 10), 0);
  EXPECT_TRUE(M::IsBet(5, 10, 0));
  // Both ends belong to the range, whichever order they are given in.
  EXPECT_TRUE(M::IsBet(10, 10, 0));
  EXPECT_FALSE(M::IsBet(-0.1f, 0, 10));
  // Adding 1e-7f to 1.0f lands on the next float above 1, so the two values differ by the smallest
  // possible step and must still count as equal.
  EXPECT_TRUE(M::Apx(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(M::Apx(1.0f, 1.001f));
  EXPECT_TRUE(M::Apx(1.0f, 1.001f, 0.01f));
}

TEST(M, InterpolationClampsWhereAsked) {
  // InvLerp clamps its fraction: for 10 to 0, the value -5 gives 15 / 10 = 1.5, cut to 1.
  // SuperLerp joins the inverse step with a forward one: 5 within 4 to 2 gives -0.5, clamped to 0,
  // so the result is 0. UncSuperLerp leaves out the clamp: 6 within 2 to 4 gives 2, and so 20.
  // Move stops at the target, so 9 moved by 3 ends at 10 and not 12.
  ExpectExact({{"InvLerp(10, 0, -5)", M::InvLerp(10, 0, -5), 1},
               {"InvLerp(10, 0, 15)", M::InvLerp(10, 0, 15), 0},
               {"InvLerp(0, 10, 2.5)", M::InvLerp(0, 10, 2.5f), 0.25f},
               {"InvUncLerp(0, 10, 20)", M::InvUncLerp(0, 10, 20), 2},
               {"Lerp(0, 10, 1.5)", M::Lerp(0, 10, 1.5f), 10},
               {"Lerp(0, 10, -1)", M::Lerp(0, 10, -1), 0},
               {"UncLerp(0, 10, 1.5)", M::UncLerp(0, 10, 1.5f), 15},
               {"SmoothStep(0, 10, 0.5)", M::SmoothStep(0, 10, 0.5f), 5},
               {"SmoothStep(0, 10, 2)", M::SmoothStep(0, 10, 2), 10},
               {"SuperLerp(0, 10, 4, 2, 5)", M::SuperLerp(0, 10, 4, 2, 5), 0},
               {"SuperLerp(0, 10, 2, 4, 3)", M::SuperLerp(0, 10, 2, 4, 3), 5},
               {"UncSuperLerp(0, 10, 2, 4, 6)", M::UncSuperLerp(0, 10, 2, 4, 6), 20},
               {"Remap(5, 0, 10, 100, 200)", M::Remap(5, 0, 10, 100, 200), 150},
               {"Move(0, 10, 3)", M::Move(0, 10, 3), 3},
               {"Move(9, 10, 3)", M::Move(9, 10, 3), 10}});
  std::vector<float> hill{0, 10, 0}, ramp{1, 2, 3};
  // The list entries act as control points, not stops on the way: halfway, 0, 10, 0 becomes 5, 5
  // and then 5, so the middle value 10 is not reached.
  EXPECT_EQ(M::DegLerp(0.5f, hill), 5);
  // The fraction is clamped, so 2 gives the last entry; an empty list gives 0.
  EXPECT_EQ(M::DegLerp(2, ramp), 3);
  EXPECT_EQ(M::DegLerp(0.5f, {}), 0);
  EXPECT_NEAR(M::Berp(0, 1, 1), 1, 1e-6f);
  // The curve reaches its far value at half time and is back at the start at 1.
  EXPECT_NEAR(M::SinLerp(0, 1, 0.5f), 1, 1e-6f);
  EXPECT_NEAR(M::SinLerp(0, 1, 1), 0, 1e-6f);
}

TEST(M, IntegerMath) {
  // Prime counts from 0, so index 3 in 2, 3, 5, 7 is 7, and a negative index gives the first
  // prime. Fibonacci hands a negative argument back unchanged. 12! = 479001600 is the largest
  // factorial a 32-bit int holds. LCM(0, 0) is a case of its own because the usual division by the
  // GCD would be 0 / 0.
  struct IntCase {
    const char* what;
    int got, want;
  } cases[] = {{"Fibonacci(10)", M::Fibonacci(10), 55},
               {"Fibonacci(2)", M::Fibonacci(2), 1},
               {"Fibonacci(6)", M::Fibonacci(6), 8},
               {"Fibonacci(-3)", M::Fibonacci(-3), -3},
               {"GCD(12, 18)", M::GCD(12, 18), 6},
               {"GCD(7, 0)", M::GCD(7, 0), 7},
               {"GCD(0, 9)", M::GCD(0, 9), 9},
               {"LCM(4, 6)", M::LCM(4, 6), 12},
               {"LCM(0, 0)", M::LCM(0, 0), 0},
               {"Factorial(12)", M::Factorial(12), 479001600},
               {"Factorial(0)", M::Factorial(0), 1},
               {"Prime(0)", M::Prime(0), 2},
               {"Prime(3)", M::Prime(3), 7},
               {"Prime(9)", M::Prime(9), 29},
               {"Prime(-4)", M::Prime(-4), 2},
               {"NxtPow2(5.9)", M::NxtPow2(5.9f), 8},
               {"NxtPow2(8)", M::NxtPow2(8), 8},
               {"NxtPow2(0)", M::NxtPow2(0), 0}};
  for (auto c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_FALSE(M::IsPrime(1));
  EXPECT_TRUE(M::IsPrime(2));
  EXPECT_FALSE(M::IsPrime(9));
  // The fraction is dropped before the check, so 4.7 counts as 4.
  EXPECT_TRUE(M::IsPow2(4.7f));
  EXPECT_EQ(M::Permutation(5, 2), 20);
  // The ordered count 5 * 4 = 20 is divided by the 2 orders of each pair.
  EXPECT_EQ(M::Combination(5, 2), 10);
}

TEST(M, QuadraticEquationRootsAndDegenerateCases) {
  // The root with the plus sign comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 = 1.
  engine::Vec2 two = M::QuadraticEquation(1, -3, 2);
  EXPECT_EQ(two.x, 2);
  EXPECT_EQ(two.y, 1);
  // Without a square term one root remains, 4 / 2 = 2, and the unused slot is NaN. Callers have to
  // test with std::isnan, since NaN compares unequal even to itself.
  engine::Vec2 linear = M::QuadraticEquation(0, 2, -4);
  EXPECT_EQ(linear.x, 2);
  EXPECT_TRUE(std::isnan(linear.y));
  // The discriminant is 0 - 4 = -4, so there is no real root; the case below has no x at all and
  // gives the same answer.
  engine::Vec2 none = M::QuadraticEquation(1, 0, 1);
  EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
  engine::Vec2 flat = M::QuadraticEquation(0, 0, 1);
  EXPECT_TRUE(std::isnan(flat.x) && std::isnan(flat.y));
}

TEST(M, PowersRootsAndArrays) {
  EXPECT_FLOAT_EQ(M::Cbrt(-8), -2);
  // An odd root of a negative number is real, but std::pow with a fractional exponent gives NaN
  // for a negative base, so the sign needs separate handling. An even root stays NaN.
  EXPECT_FLOAT_EQ(M::NthRoot(-27, 3), -3);
  EXPECT_TRUE(std::isnan(M::NthRoot(-16, 2)));
  EXPECT_TRUE(std::isnan(M::PowNeg1(0.5f)));
  EXPECT_EQ(M::PowNeg1(3), -1);
  EXPECT_FLOAT_EQ(M::Log(8, 2), 3);
  std::vector<int> ints{3, -2, 7};
  std::vector<float> none;
  EXPECT_EQ(M::Min(ints), -2);
  EXPECT_EQ(M::Max(ints), 7);
  // An empty list gives 0 and no error, which a caller cannot tell from a real maximum of 0.
  EXPECT_EQ(M::Max(none), 0);
  // The second argument is a count, so the highest index allowed is 4 - 1 = 3.
  EXPECT_EQ(M::ClampIdx(9, 4), 3);
  EXPECT_EQ(M::ClampIdx(-2, 4), 0);
  EXPECT_EQ(M::Clamp(-3.0f), -1);
  EXPECT_EQ(M::ClampN(7, 5), 5);
  // This is the smallest positive float, far below the machine epsilon of about 1.19e-7.
  EXPECT_EQ(M::Epsilon, 1.401298e-45f);
}

TEST(M, TrigonometryInDegrees) {
  EXPECT_NEAR(M::Sin(90), 1, 1e-6f);
  EXPECT_NEAR(M::Cos(180), -1, 1e-6f);
  // The y part comes first, as in std::atan2.
  EXPECT_NEAR(M::Atan2(1, 0), 90, 1e-4f);
  EXPECT_NEAR(M::Acot(1), 45, 1e-4f);
  EXPECT_NEAR(M::Sec(60), 2, 1e-5f);
  EXPECT_NEAR(M::RadSin(M::PI / 2), 1, 1e-6f);
  EXPECT_NEAR(M::Fk(32), 273.15f, 1e-4f);
  EXPECT_NEAR(M::Cf(100), 212, 1e-4f);
}

TEST(Ang, WrapsInTheTurningDirection) {
  // Rep brings the angle to the given side of the reference, so 10 counter-clockwise from 0 is 10
  // - 360 = -350. Dis is the signed shorter turn. HeadingOrReal subtracts from 90 when the flag is
  // true and otherwise only wraps: -90 + 360 = 270. Lerp results are not wrapped: halfway from 350
  // clockwise to 370 is 360, while counter-clockwise from 350 down to 10 it is 180.
  ExpectExact({{"Rep(370, 0, cw)", Ang::Rep(370, 0, true), 10},
               {"Rep(10, 0, ccw)", Ang::Rep(10, 0, false), -350},
               {"Dis(350, 10)", Ang::Dis(350, 10), 20},
               {"Dis(10, 350)", Ang::Dis(10, 350), -20},
               {"HeadingOrReal(0, true)", Ang::HeadingOrReal(0, true), 90},
               {"HeadingOrReal(90, true)", Ang::HeadingOrReal(90, true), 0},
               {"HeadingOrReal(-90, false)", Ang::HeadingOrReal(-90, false), 270},
               {"Lerp(350, 10, 0.5)", Ang::Lerp(350, 10, 0.5f), 360},
               {"Lerp(350, 10, 0.5, ccw)", Ang::Lerp(350, 10, 0.5f, false), 180},
               {"Move(350, 10, 5)", Ang::Move(350, 10, 5), 355},
               {"Clamp(200, 0, 90)", Ang::Clamp(200, 0, 90), 90}});
  // The flag names a turning direction: 350 to 10 is 20 degrees one way and 340 the other, and
  // just the shorter way counts as near.
  EXPECT_TRUE(Ang::IsNear(350, 10, true));
  EXPECT_FALSE(Ang::IsNear(350, 10, false));
  // The range may cross zero: clockwise from 350 to 10 includes 5 but not 180.
  EXPECT_TRUE(Ang::IsBet(5, 350, 10, true));
  EXPECT_FALSE(Ang::IsBet(180, 350, 10, true));
}

TEST(Ang, DirectionsAndPolarPoints) {
  engine::Vec3 p = Ang::V3(2, 90);
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_EQ(p.y, 0);
  EXPECT_NEAR(p.z, 2, 1e-5f);
  // The height difference of 5 plays no part; only x and z set the angle. The flag switches to a
  // heading, 90 - 90 = 0.
  EXPECT_NEAR(Ang::LookDown({0, 0, 0}, {0, 5, 1}, false), 90, 1e-4f);
  EXPECT_NEAR(Ang::LookDown({0, 0, 0}, {0, 5, 1}, true), 0, 1e-4f);   // straight ahead (+z) is heading 0
  EXPECT_NEAR(Ang::LookDown({0, 0, 0}, {1, 0, 0}, true), 90, 1e-4f);  // +x is heading 90
  // Here depth is the ignored axis: the target is 9 ahead and 1 up, yet the angle is a full 90.
  EXPECT_NEAR(Ang::LookForward({0, 0, 0}, {0, 1, 9}, false), 90, 1e-4f);
}

}  // namespace
