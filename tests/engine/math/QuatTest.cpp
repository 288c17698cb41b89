// Quaternion behaviour the toolkit and game build on: the z-x-y Euler order, Euler
// read-back, look and from-to rotations, interpolation and rotate-towards.
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;
using mathtest::Norm;
using mathtest::SameRotation;

namespace {
// Checks quaternion rotations by what they do to vectors and by comparison with rotations built
// another way. Because q and -q turn alike, most comparisons go through a helper that aligns signs
// first, and angles are compared modulo a full turn. The cases move from building rotations
// (Euler, axis and angle, look, from-to) through reading them back to blending and stepping
// between them, with degenerate input beside the ordinary. This tolerance is the usual limit for
// unit-sized components; looser or exact ones are written where they are needed.
constexpr float kTol = 1e-5f;

// Gives the other quaternion for the same rotation, used to show that a result does not depend on
// which of the two it receives.
Quat Negated(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

::testing::AssertionResult SameAngles(Vec3 got, Vec3 want, float tolDeg) {
  // DeltaAngle measures the way round the circle, so 359.999 and 0 count as close. A plain
  // subtraction would report almost 360.
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(DeltaAngle(got[i], want[i])) <= tolDeg))
      return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ") want (" << want.x
                                           << ", " << want.y << ", " << want.z << ")";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult InDegreeRange(Vec3 e) {
  // The range is half open: 0 is allowed and 360 is not. The signbit test also rejects -0.0, which
  // passes >= 0.
  for (int i = 0; i < 3; ++i)
    if (!(e[i] >= 0.0f && e[i] < 360.0f) || std::signbit(e[i]))
      return ::testing::AssertionFailure() << "component " << i << " is " << e[i];
  return ::testing::AssertionSuccess();
}
}  // namespace

TEST(Quat, EulerSingleAxesTurnTheWayTheFrameSays) {
  struct Case {
    Vec3 euler, in, want;
  } cases[] = {
      {{0, 90, 0}, Vec3::Forward(), Vec3::Right()},  // positive y turns +z toward +x
      {{0, 90, 0}, Vec3::Right(), Vec3::Back()},    {{90, 0, 0}, Vec3::Forward(), Vec3::Down()},
      {{90, 0, 0}, Vec3::Up(), Vec3::Forward()},    {{0, 0, 90}, Vec3::Right(), Vec3::Up()},
      {{0, 0, 90}, Vec3::Up(), Vec3::Left()},       {{0, -90, 0}, Vec3::Forward(), Vec3::Left()},
      {{0, 180, 0}, Vec3::Forward(), Vec3::Back()},
  };
  for (auto c : cases)
    EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.in, c.want, kTol)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}

// Each case gives a different answer under any other order of the three turns.
TEST(Quat, EulerTurnsZThenXThenY) {
  struct Case {
    Vec3 euler, in, want;
  } cases[] = {
      {{90, 90, 0}, Vec3::Up(), Vec3::Right()},       // x: up -> forward, then y: forward -> right
      {{0, 90, 90}, Vec3::Right(), Vec3::Up()},       // z: right -> up, then y leaves up alone
      {{90, 0, 90}, Vec3::Right(), Vec3::Forward()},  // z: right -> up, then x: up -> forward
      {{90, 90, 90}, Vec3::Right(), Vec3::Right()},   // right -> up -> forward -> right
  };
  for (auto c : cases)
    EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.in, c.want, kTol)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;

  Vec3 angles[] = {{30, 40, 50}, {-20, 170, 5}, {80, -35, 260}, {0, 0, 0}};
  for (Vec3 e : angles) {
    // The rightmost factor acts first, so this product turns about z, then x, then y. Building it
    // from single-axis turns checks Euler at angles where the result cannot be read off by eye.
    Quat composed =
        Quat::AngleAxis(e.y, Vec3::Up()) * Quat::AngleAxis(e.x, Vec3::Right()) * Quat::AngleAxis(e.z, Vec3::Forward());
    EXPECT_TRUE(SameRotation(Quat::Euler(e), composed, kTol));
    EXPECT_TRUE(SameRotation(Quat::Euler(e.x, e.y, e.z), composed, kTol));
  }
}

TEST(Quat, ProductAppliesTheRightFactorFirst) {
  Quat a = Quat::Euler(0, 90, 0), b = Quat::Euler(90, 0, 0);
  Vec3 v{0.3f, -0.5f, 0.8f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), kTol));
  // Guards the check above: with these two quarter turns the orders must differ visibly, otherwise
  // a swapped product would pass as well.
  EXPECT_FALSE(Near((a * b) * v, b * (a * v), 0.1f));
  EXPECT_NEAR(Norm(a * b), 1.0f, kTol);
}

// Outside the gimbal band x in [0, 90) or (270, 360) reads back as given.
TEST(Quat, EulerAnglesReadBackInDegreeRange) {
  Vec3 cases[] = {{0, 0, 0},     {10, 20, 30},  {0, 90, 0},  {45, 0, 0},  {300, 200, 100},
                  {89.5f, 5, 7}, {271, 359, 1}, {0, 0, 180}, {0, 180, 0}, {30, 270, 330}};
  for (Vec3 e : cases) {
    // Angles are not unique in general, but with x inside the stated ranges there is one answer in
    // 0 to 360, so the input itself can be expected back.
    Vec3 got = Quat::Euler(e).EulerAngles();
    EXPECT_TRUE(SameAngles(got, e, 1e-2f)) << e.x << "," << e.y << "," << e.z;
    EXPECT_TRUE(InDegreeRange(got));
  }
  // Negative input comes back as its positive equivalent: -10 becomes 350.
  EXPECT_TRUE(SameAngles(Quat::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f));
  EXPECT_TRUE(InDegreeRange(Quat::Euler(-10, -20, -30).EulerAngles()));
  EXPECT_TRUE(InDegreeRange(Quat::Identity().EulerAngles()));
}

TEST(Quat, EulerAnglesRebuildTheSameRotationInsideTheGimbalBand) {
  // These pitches point past straight up or down, so the same rotation is read back as another
  // triple. (120, 30, 40), for example, equals (60, 210, 220): x becomes 180 - x, while y and z
  // each gain 180.
  Vec3 cases[] = {{120, 30, 40}, {180, 0, 0}, {200, 300, 10}, {95, 10, 350}};
  for (Vec3 e : cases) {
    Quat q = Quat::Euler(e);
    Vec3 got = q.EulerAngles();
    EXPECT_TRUE(InDegreeRange(got));
    EXPECT_TRUE(got.x <= 90.0f || got.x >= 270.0f) << got.x;
    // Since the angles themselves differ from the input, the rotation rebuilt from them is what
    // has to match.
    EXPECT_TRUE(SameRotation(Quat::Euler(got), q, 1e-4f)) << e.x << "," << e.y << "," << e.z;
  }
}

// Looking straight up or down the whole turn about the vertical goes into y.
TEST(Quat, EulerAnglesStraightUpOrDownPutTheTurnInY) {
  struct Case {
    Vec3 in, want;
  } cases[] = {
      {{90, 30, 0}, {90, 30, 0}},    {{270, 30, 0}, {270, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},    // pitched down, y and z turn against each other
      {{-90, 30, 20}, {270, 50, 0}},  // pitched up, they add
      {{90, 0, 0}, {90, 0, 0}},
  };
  for (auto c : cases) {
    // At a pitch of 90 or 270 the y and z turns share one axis, so just their combination can be
    // recovered. Given (90, 30, 20) that is 30 - 20 = 10, and given (-90, 30, 20) it is 30 + 20 =
    // 50.
    Quat q = Quat::Euler(c.in);
    Vec3 got = q.EulerAngles();
    EXPECT_TRUE(SameAngles(got, c.want, 1e-2f)) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_TRUE(InDegreeRange(got));
    EXPECT_TRUE(SameRotation(Quat::Euler(got), q, 1e-4f));
  }
}

TEST(Quat, AngleAxisAndBack) {
  EXPECT_TRUE(Near(Quat::AngleAxis(90, Vec3::Up()) * Vec3::Forward(), Vec3::Right(), kTol));
  // The axis need not be unit length; it is normalised before use.
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, {0, 5, 0}), Quat::AngleAxis(90, Vec3::Up()), kTol));
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(-90, Vec3::Up()), Quat::AngleAxis(270, Vec3::Up()), kTol));
  // A full turn is built with w near -1 rather than 1, so it matches identity through the sign
  // alignment.
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(360, Vec3::Right()), Quat::Identity(), kTol));
  // A zero axis has no direction to normalise, and the answer is identity rather than NaN.
  Quat zeroAxis = Quat::AngleAxis(45, Vec3::Zero());
  EXPECT_EQ(zeroAxis.w, 1.0f);
  EXPECT_EQ(zeroAxis.x, 0.0f);

  struct Case {
    float degrees;
    Vec3 axis;
  } cases[] = {{30, {1, 0, 0}}, {120, {0, 1, 1}}, {179, {-1, 2, 3}}};
  for (auto c : cases) {
    float degrees;
    Vec3 axis;
    Quat::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, c.degrees, 1e-3f);
    // The axis comes back at unit length whatever length went in. All three angles lie between 0
    // and 180, so neither the angle nor the axis direction needs flipping.
    EXPECT_TRUE(Near(axis, c.axis.Normalized(), 1e-4f));
  }
  float degrees;
  Vec3 axis;
  // No turn means no particular axis. The angle is exactly 0, and the axis is still unit length,
  // so a caller can use it without a special case.
  Quat::Identity().ToAngleAxis(degrees, axis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_NEAR(axis.Magnitude(), 1.0f, kTol);
}

TEST(Quat, EqualityMeansTheSameRotationEitherSign) {
  Quat q = Quat::Euler(10, 20, 30);
  EXPECT_TRUE(q == q);
  EXPECT_TRUE(q == Negated(q));
  // Equality is approximate: 0.01 degrees apart is the same rotation, one degree apart is not.
  EXPECT_TRUE(q == Quat::Euler(10, 20, 30.01f));
  EXPECT_FALSE(q == Quat::Euler(10, 20, 31));
  // Half a turn from identity gives a dot product of 0, the furthest two rotations can be from
  // each other.
  EXPECT_FALSE(Quat::Identity() == Quat::AngleAxis(180, Vec3::Up()));
}

namespace {
// One input pair and the up direction expected once up has been made perpendicular to forward.
struct LookCase {
  Vec3 forward, up, wantUp;
};
}  // namespace

TEST(Quat, LookRotationPointsForwardAndKeepsUpAsCloseAsItCan) {
  // The square root of one half, for the 45 degree case: taking the part along (1, 1, 0) out of up
  // leaves (-0.5, 0.5, 0), which normalises to (-s, s, 0).
  const float s = std::sqrt(0.5f);
  LookCase cases[] = {
      {Vec3::Forward(), Vec3::Up(), Vec3::Up()},
      {Vec3::Right(), Vec3::Up(), Vec3::Up()},
      {Vec3::Back(), Vec3::Up(), Vec3::Up()},
      {Vec3::Forward(), Vec3::Down(), Vec3::Down()},
      {Vec3::Back(), Vec3::Down(), Vec3::Down()},
      {Vec3::Forward(), Vec3::Right(), Vec3::Right()},  // rolled onto its side
      {{0, 0, 5}, {0, 3, 0}, Vec3::Up()},               // lengths do not matter
      {Vec3::Forward(), {0, 1, 1}, Vec3::Up()},         // up is straightened against forward
      {{1, 1, 0}, Vec3::Up(), {-s, s, 0}},
      {{-2, 0, -2}, Vec3::Up(), Vec3::Up()},
  };
  for (auto c : cases) {
    Quat q = Quat::LookRotation(c.forward, c.up);
    Vec3 f = c.forward.Normalized();
    EXPECT_NEAR(Norm(q), 1.0f, kTol);
    EXPECT_TRUE(Near(q * Vec3::Forward(), f, kTol)) << c.forward.x << "," << c.forward.y << "," << c.forward.z;
    EXPECT_TRUE(Near(q * Vec3::Up(), c.wantUp, kTol)) << c.forward.x << "," << c.forward.y << "," << c.forward.z;
    // Up cross forward gives right in this left-handed frame. Checking the third axis as well
    // rules out a mirrored result.
    EXPECT_TRUE(Near(q * Vec3::Right(), Cross(c.wantUp, f), kTol));
  }
  // With up left out, world up is used.
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Forward()), Quat::Identity(), kTol));
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Right()), Quat::Euler(0, 90, 0), kTol));
}

TEST(Quat, LookRotationOfGeneralDirectionsKeepsUpInTheirPlane) {
  Vec3 forwards[] = {{1, 2, 3}, {-0.3f, -0.9f, 0.1f}, {5, -1, -7}};
  for (Vec3 fwd : forwards) {
    Quat q = Quat::LookRotation(fwd);
    Vec3 f = fwd.Normalized(), u = q * Vec3::Up();
    EXPECT_TRUE(Near(q * Vec3::Forward(), f, kTol));
    EXPECT_NEAR(Dot(u, f), 0.0f, kTol);
    EXPECT_GT(Dot(u, Vec3::Up()), 0.0f);
    // The cross product is the normal of the plane through forward and world up. A zero dot means
    // the new up lies in that plane, so there is no roll; the check before it rules out upside
    // down.
    EXPECT_NEAR(Dot(u, Cross(f, Vec3::Up())), 0.0f, kTol);
  }
}

TEST(Quat, LookRotationDegenerateInputs) {
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Zero()), Quat::Identity(), 0.0f));
  // A forward this short counts as zero, because normalising it would turn rounding noise into a
  // direction.
  EXPECT_TRUE(SameRotation(Quat::LookRotation({1e-7f, 0, 0}), Quat::Identity(), 0.0f));
  // Forward along up, or no up at all: still faces forward.
  struct Case {
    Vec3 forward, up;
  } cases[] = {
      {Vec3::Up(), Vec3::Up()},  {Vec3::Down(), Vec3::Up()},      {{0, 4, 0}, Vec3::Down()},
      {{1, 2, 3}, Vec3::Zero()}, {Vec3::Forward(), Vec3::Zero()},
  };
  // Up gives no usable roll here, so the checks ask for a unit quaternion facing forward and leave
  // the roll open.
  for (auto c : cases) {
    Quat q = Quat::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Norm(q), 1.0f, kTol);
    EXPECT_TRUE(Near(q * Vec3::Forward(), c.forward.Normalized(), kTol)) << c.forward.y;
  }
}

TEST(Quat, FromToRotationTurnsTheShortestArc) {
  struct Case {
    Vec3 from, to;
  } cases[] = {
      {Vec3::Forward(), Vec3::Right()},
      {Vec3::Right(), Vec3::Up()},
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {{0, 0, 2}, {0, 3, 3}},
      {Vec3::Up(), Vec3::Up()},
      {Vec3::Forward(), {0, 0.001f, 1}},
      {Vec3::Right(), {1, 0.0001f, 0}},
      {{1, 1, 0}, {-1, -1, 0.01f}},
      // opposite directions: half a turn about some perpendicular axis
      {Vec3::Forward(), Vec3::Back()},
      {Vec3::Right(), Vec3::Left()},
      {Vec3::Up(), Vec3::Down()},
      {{1, 1, 1}, {-2, -2, -2}},
  };
  for (auto c : cases) {
    Quat q = Quat::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Norm(q), 1.0f, kTol);
    // For opposite directions the axis is free, so the test looks at where the vector ends up and
    // not at the quaternion's components.
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-5f))
        << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x << "," << c.to.y << "," << c.to.z;
    float turned;
    Vec3 axis;
    q.ToAngleAxis(turned, axis);
    // Many rotations carry one direction onto another. Requiring the turn to equal the angle
    // between them leaves the shortest.
    EXPECT_NEAR(turned, Angle(c.from, c.to), 0.05f);
  }
  // A zero vector has no direction on either side, and the result is exactly identity.
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity(), 0.0f));
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Up(), Vec3::Zero()), Quat::Identity(), 0.0f));
}

TEST(Quat, InverseUndoesTheRotation) {
  Vec3 v{0.2f, -1.5f, 3};
  // The last entry below has length 2. Negating its vector part alone would give a product with w
  // = 4, so Inverse has to divide by the squared length as well.
  Quat cases[] = {Quat::Euler(10, 20, 30), Quat::AngleAxis(180, Vec3::Up()), Quat::Identity(), Quat{0, 0.6f, 0, 0.8f},
                  Quat{0, 1.2f, 0, 1.6f}};  // the last is not unit length
  for (Quat q : cases) {
    EXPECT_TRUE(SameRotation(q * Inverse(q), Quat::Identity(), kTol));
    EXPECT_TRUE(SameRotation(Inverse(q) * q, Quat::Identity(), kTol));
  }
  Quat q = Quat::Euler(10, 20, 30);
  EXPECT_TRUE(Near(Inverse(q) * (q * v), v, kTol));
  // The zero quaternion has no inverse and would mean dividing by 0; identity is returned instead.
  EXPECT_TRUE(SameRotation(Inverse(Quat{0, 0, 0, 0}), Quat::Identity(), 0.0f));
}

TEST(Quat, AngleBetweenRotations) {
  struct Case {
    Quat a, b;
    float want;
  } cases[] = {
      {Quat::Identity(), Quat::Euler(0, 90, 0), 90},
      {Quat::Identity(), Quat::AngleAxis(270, Vec3::Up()), 90},  // the short way
      {Quat::Identity(), Quat::AngleAxis(180, Vec3::Up()), 180},
      {Quat::Euler(0, 30, 0), Quat::Euler(0, 80, 0), 50},
      {Quat::Euler(10, 20, 30), Negated(Quat::Euler(10, 20, 30)), 0},
      {Quat::Identity(), Quat::AngleAxis(0.25f, Vec3::Up()), 0.25f},
  };
  // The 0.25 degree case sits close to the cut-off: its dot product is cos(0.125 degrees) =
  // 0.9999976, so it is still measured. At 0.1 degrees, checked next, the dot is 0.9999996 and the
  // angle is reported as 0.
  for (auto c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.want, 1e-2f);
  // Below the dot-product threshold of 0.999999 the angle is exactly 0.
  EXPECT_EQ(Angle(Quat::Identity(), Quat::AngleAxis(0.1f, Vec3::Up())), 0.0f);
  EXPECT_EQ(Angle(Quat::Identity(), Quat::Identity()), 0.0f);
}

TEST(Quat, SlerpAndLerpHitTheEndsAndClampT) {
  Quat a = Quat::Euler(10, 20, 30), b = Quat::Euler(-40, 100, 5);
  using Blend = Quat (*)(Quat, Quat, float);
  // The pointer type fixes the signature (Quat, Quat, float), so one loop can hold both functions
  // to the same rules.
  Blend clamped[] = {Slerp, Lerp};
  for (Blend blend : clamped) {
    EXPECT_TRUE(SameRotation(blend(a, b, 0), a, kTol));
    EXPECT_TRUE(SameRotation(blend(a, b, 1), b, kTol));
    // A t of -1 is treated as 0, and below a t of 2 as 1.
    EXPECT_TRUE(SameRotation(blend(a, b, -1), a, kTol));
    EXPECT_TRUE(SameRotation(blend(a, b, 2), b, kTol));
    // A straight blend of two unit quaternions is shorter than 1, so Lerp has to normalise its
    // result.
    EXPECT_NEAR(Norm(blend(a, b, 0.3f)), 1.0f, kTol);
  }
}

TEST(Quat, SlerpTurnsAtAnEvenRateAndExtrapolatesWhenUnclamped) {
  Quat target = Quat::AngleAxis(120, Vec3::Up());
  // An even rate means the angle is proportional to t: at 0.25 the turn is 120 * 0.25 = 30
  // degrees.
  for (float t : {0.1f, 0.25f, 0.5f, 0.9f})
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity(), target, t), Quat::AngleAxis(120 * t, Vec3::Up()), kTol)) << t;
  // Past the end the turn continues at the same rate: 40 * 1.5 = 60 degrees, and below, 40 * -0.5
  // = -20.
  EXPECT_TRUE(SameRotation(SlerpUnclamped(Quat::Identity(), Quat::AngleAxis(40, Vec3::Up()), 1.5f),
                           Quat::AngleAxis(60, Vec3::Up()), kTol));
  EXPECT_TRUE(SameRotation(SlerpUnclamped(Quat::Identity(), Quat::AngleAxis(40, Vec3::Up()), -0.5f),
                           Quat::AngleAxis(-20, Vec3::Up()), kTol));
  // Lerp is a normalised blend: it agrees with slerp at the midpoint of a symmetric pair.
  EXPECT_TRUE(SameRotation(Lerp(Quat::Identity(), target, 0.5f), Quat::AngleAxis(60, Vec3::Up()), kTol));
}

// 350 degrees about up is stored with w < 0; the blend must still pass through 0,
// not through 180.
TEST(Quat, InterpolationGoesTheShortWayRound) {
  Quat a = Quat::AngleAxis(10, Vec3::Up()), b = Quat::AngleAxis(350, Vec3::Up());
  // Makes sure the inputs really are on opposite sides. The dot is -cos(10 degrees), about -0.98;
  // with a positive one the checks below would not exercise the sign flip.
  ASSERT_LT(Dot(a, b), 0.0f);
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Quat::Identity(), kTol));
  EXPECT_TRUE(SameRotation(Lerp(a, b, 0.5f), Quat::Identity(), kTol));
  // The short way from 10 to 350 degrees covers 20 degrees, so a quarter of it leaves 10 - 5 = 5.
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.25f), Quat::AngleAxis(5, Vec3::Up()), kTol));
  // Blending a with its negation halfway would cancel to zero length without the sign flip; with
  // it, both ends are the same and nothing moves.
  EXPECT_TRUE(SameRotation(Slerp(a, Negated(a), 0.5f), a, kTol));
}

TEST(Quat, RotateTowardsStepsByAtMostTheGivenDegrees) {
  Quat target = Quat::AngleAxis(90, Vec3::Up());
  struct Case {
    Quat from, to;
    float maxDeg;
    Quat want;
  } cases[] = {
      {Quat::Identity(), target, 30, Quat::AngleAxis(30, Vec3::Up())},
      {Quat::Identity(), target, 90, target},
      {Quat::Identity(), target, 500, target},
      {Quat::Identity(), Quat::AngleAxis(300, Vec3::Up()), 30, Quat::AngleAxis(-30, Vec3::Up())},
      {Quat::Identity(), target, -30, Quat::AngleAxis(-30, Vec3::Up())},  // unclamped: a negative step backs away
      {Quat::Identity(), target, 0, Quat::Identity()},
  };
  // A step of 30 out of 90 degrees goes a third of the way, and 500 stops at the target. A target
  // of 300 is 60 degrees away in the negative direction, so a step of 30 gives -30.
  for (auto c : cases) EXPECT_TRUE(SameRotation(RotateTowards(c.from, c.to, c.maxDeg), c.want, kTol)) << c.maxDeg;

  // No angle between them: the target itself, sign and all.
  Quat q = Quat::Euler(10, 20, 30), minusQ = Negated(q);
  // The components are compared exactly, not up to sign, to show that the target is returned as
  // passed in and not a rebuilt equivalent.
  Quat got = RotateTowards(q, minusQ, 5);
  EXPECT_EQ(got.x, minusQ.x);
  EXPECT_EQ(got.y, minusQ.y);
  EXPECT_EQ(got.z, minusQ.z);
  EXPECT_EQ(got.w, minusQ.w);
}

TEST(Quat, RotateTowardsNeverOvershoots) {
  Quat from = Quat::Euler(5, 10, 0), to = Quat::Euler(-30, 110, 20);
  float total = Angle(from, to), left = total;
  Quat q = from;
  // The limit of 40 steps at 7 degrees allows 280 degrees, more than the 180 that can separate two
  // rotations, so the loop is meant to end by arriving.
  for (int i = 0; i < 40 && left > 0; ++i) {
    q = RotateTowards(q, to, 7);
    float now = Angle(q, to);
    // The remaining angle may not grow. The small slack covers rounding in the angle, which is
    // least precise when the rotations almost coincide.
    EXPECT_LE(now, left + 1e-3f) << "step " << i;
    // Measured from the start as well, so a step past the target cannot go unnoticed.
    EXPECT_LE(Angle(from, q), total + 1e-2f) << "step " << i;
    left = now;
  }
  // Arrival is exact because Angle reports 0 for rotations that are almost equal; the same fact
  // lets the loop condition stop.
  EXPECT_EQ(left, 0.0f);
  EXPECT_TRUE(SameRotation(q, to, kTol));
}
