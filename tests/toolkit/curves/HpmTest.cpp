// Launch solutions: each flight, worked out here from the kinematics alone, lands on its
// target and peaks where asked; impossible launches give NaN; gravity comes from the
// current world's physics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "tests/toolkit/curves/VecChecks.h"
#include "toolkit/curves/Hpm.h"

using engine::Vec3;

namespace {

// Where a body launched from a with v0 is after t seconds under vertical gravity g.
Vec3 Flight(Vec3 a, Vec3 v0, float g, float t) { return a + v0 * t + Vec3{0, 0.5f * g * t * t, 0}; }

// No world exists until UseGravity makes one, so a test can also check the values used without a
// world.
class HpmTest : public ::testing::Test {
 protected:
  // The world is made once and reused, so a later call only changes its gravity. g is the signed y
  // component, negative for a downward pull.
  void UseGravity(float g) {
    if (!world_) world_ = std::make_unique<engine::World>();
    engine::PhysicsWorld::Of(*world_).SetGravity({0, g, 0});
  }
  std::unique_ptr<engine::World> world_;
};

TEST_F(HpmTest, GravityComesFromThePhysicsOrItsDefault) {
  EXPECT_FLOAT_EQ(Hpm::G(), -9.81f);
  UseGravity(-20);
  EXPECT_FLOAT_EQ(Hpm::G(), -20);
  // With the world gone, the default must come back rather than the last value set, -20.
  world_.reset();
  EXPECT_FLOAT_EQ(Hpm::G(), -9.81f);
}

TEST_F(HpmTest, FlightPoints) {
  UseGravity(-10);
  // With gravity -10 the body peaks after 1 second and is back at its launch height after 2,
  // having moved by 2 * 2 in x and -1 * 2 in z.
  const Vec3 a{1, 2, 3}, v0{2, 10, -1};
  EXPECT_TRUE(Near(Hpm::Pnt(a, v0, 0), a));
  EXPECT_TRUE(Near(Hpm::Pnt(a, v0, 2), {5, 2, 1}));  // up 20, down 20
  // Four steps over 2 seconds give five points, 0.5 seconds apart, with both ends included.
  std::vector<Vec3> pnts = Hpm::Pnts(a, v0, 2, 4);
  ASSERT_EQ(pnts.size(), 5u);
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(Near(pnts[i], Flight(a, v0, -10, i * 0.5f))) << "point " << i;
  // Zero steps must give just one point, without a division by the step count.
  EXPECT_EQ(Hpm::Pnts(a, v0, 2, 0).size(), 1u);
}

TEST_F(HpmTest, LaunchByPeakHeightLandsOnTargetAndPeaksAtHeight) {
  struct Case {
    const char* name;
    float g;
    Vec3 a, b;
    float h;
  };
  // h is measured from the launch point: the flight from y = 3 with h = 2 peaks at y = 5. In the
  // last case the target is the peak itself, so the flight has no falling part.
  const Case cases[] = {
      {"level ground", -9.81f, {0, 0, 0}, {10, 0, 0}, 5},
      {"down to a lower target", -9.81f, {0, 3, 0}, {4, 0, -6}, 2},
      {"up to a target below the peak", -9.81f, {1, 0, 1}, {-5, 3, 5}, 4},
      {"stronger gravity", -20, {2, 1, 2}, {-3, 1, 7}, 1.5f},
      {"peak exactly at the target", -9.81f, {0, 0, 0}, {3, 2, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseGravity(c.g);
    // Starting at -1 makes an output that was never written stand out in the checks below.
    float time = -1, ang = -1;
    Vec3 v0 = Hpm::H(c.a, c.b, c.h, time, ang);
    // Flight is this file's own formula, so the launch is not checked against the code under test.
    EXPECT_TRUE(Near(Flight(c.a, v0, c.g, time), c.b, 1e-3f));
    // The peak is where the vertical speed v0.y + g * t reaches zero.
    float tPeak = v0.y / -c.g;
    EXPECT_NEAR(Flight(c.a, v0, c.g, tPeak).y, c.a.y + c.h, 1e-4f);
    float horizontal = std::hypot(v0.x, v0.z);
    EXPECT_NEAR(ang, std::atan2(v0.y, horizontal) * 180 / 3.14159265f, 1e-3f);
    // The short overload must give the same velocity as the one with outputs.
    EXPECT_TRUE(Near(Hpm::H(c.a, c.b, c.h), v0));
  }
}

TEST_F(HpmTest, LaunchByPeakHeightOnLevelGroundHasTheKnownValues) {
  UseGravity(-9.81f);
  float time = 0, ang = 0;
  Vec3 v0 = Hpm::H({0, 0, 0}, {10, 0, 0}, 5, time, ang);
  // Rising to 5 takes sqrt(2 * 5 / 9.81), about 1.01 seconds, and on level ground the fall takes
  // as long.
  EXPECT_NEAR(time, 2 * std::sqrt(10 / 9.81f), 1e-5f);
  // The rise needs a vertical speed of sqrt(2 * 9.81 * 5), about 9.9, and covering 10 in 2.02
  // seconds needs about 4.95 along x.
  EXPECT_TRUE(Near(v0, {10 / time, std::sqrt(98.1f), 0}));
  EXPECT_TRUE(Near(Hpm::Pnt({0, 0, 0}, v0, time), {10, 0, 0}, 1e-4f));
}

TEST_F(HpmTest, StraightUpLaunchHasElevationNinety) {
  UseGravity(-9.81f);
  float time = 0, ang = 0;
  // The target is straight below, so there is no horizontal speed and the elevation must come out
  // as 90 despite the zero run.
  Vec3 v0 = Hpm::H({0, 0, 0}, {0, -1, 0}, 3, time, ang);
  EXPECT_FLOAT_EQ(v0.x, 0);
  EXPECT_FLOAT_EQ(v0.z, 0);
  EXPECT_FLOAT_EQ(ang, 90);
  EXPECT_TRUE(Near(Flight({0, 0, 0}, v0, -9.81f, time), {0, -1, 0}, 1e-3f));
}

TEST_F(HpmTest, LaunchByPeakHeightWithoutSolutionIsNaN) {
  UseGravity(-9.81f);
  struct Case {
    const char* name;
    Vec3 b;
    float h;
  };
  // In the first case the fall from the peak would be 3 - 4 = -1, in the second the rise itself is
  // -1; neither has a real fall or rise time.
  const Case cases[] = {{"target above the peak", {5, 4, 0}, 3}, {"negative height", {5, 0, 0}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float time = 0, ang = 0;
    Vec3 v0 = Hpm::H({0, 0, 0}, c.b, c.h, time, ang);
    EXPECT_TRUE(AnyNaN(v0));
    // The time is NaN too, so a caller has to test with isnan; ordinary comparisons with NaN are
    // false.
    EXPECT_TRUE(std::isnan(time));
  }
}

TEST_F(HpmTest, LaunchByElevationLandsOnTarget) {
  struct Case {
    const char* name;
    float g;
    Vec3 a, b;
    float ang;
  };
  // Angles are in degrees above the horizontal, negative for a throw downward.
  const Case cases[] = {
      {"level ground at 45", -9.81f, {0, 0, 0}, {10, 0, 0}, 45},
      {"diagonal heading, lower target", -9.81f, {0, 0, 0}, {6, -2, 8}, 30},
      {"higher target, steep", -9.81f, {1, 0, 1}, {-2, 2, -3}, 60},
      {"stronger gravity", -20, {0, 5, 0}, {0, 5, -12}, 20},
      {"thrown downward from a height", -9.81f, {0, 10, 0}, {8, 0, 0}, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseGravity(c.g);
    float time = -1, h = -1;
    Vec3 v0 = Hpm::Ang(c.a, c.b, c.ang, time, h);
    ASSERT_FALSE(AnyNaN(v0));
    EXPECT_TRUE(Near(Flight(c.a, v0, c.g, time), c.b, 1e-3f));
    EXPECT_NEAR(Hpm::V0Ang(v0), c.ang, 1e-3f);
    // Squaring drops the sign of v0.y, so a downward throw also reports a positive h.
    EXPECT_NEAR(h, v0.y * v0.y / (-2 * c.g), 1e-4f);
    // A body thrown downward never rises, so its h is no height above the launch and the peak
    // check is skipped.
    if (c.ang > 0) {
      EXPECT_NEAR(Flight(c.a, v0, c.g, v0.y / -c.g).y, c.a.y + h, 1e-4f);
    }
    // Height is dropped from both vectors, so a dot product of 1 means the launch points towards
    // the target and not away from it.
    Vec3 heading = Vec3{c.b.x - c.a.x, 0, c.b.z - c.a.z}.Normalized();
    EXPECT_NEAR(engine::Dot(Vec3{v0.x, 0, v0.z}.Normalized(), heading), 1, 1e-5f);
    EXPECT_TRUE(Near(Hpm::Ang(c.a, c.b, c.ang), v0));
  }
}

TEST_F(HpmTest, LaunchByElevationAtFortyFiveHasTheKnownValues) {
  UseGravity(-9.81f);
  // At 45 degrees both components are equal and the level range is 2 * v * v / 9.81, so a range of
  // 10 needs about 7.0 each.
  const float vh = std::sqrt(9.81f * 10 / 2);
  EXPECT_TRUE(Near(Hpm::Ang({0, 0, 0}, {10, 0, 0}, 45), {vh, vh, 0}));
  // Raising both ends by 2 changes nothing: only the height difference counts.
  EXPECT_TRUE(Near(Hpm::Ang({0, 2, 0}, {10, 2, 0}, 45), {vh, vh, 0}));
}

TEST_F(HpmTest, LaunchByElevationTooShallowIsNaN) {
  UseGravity(-9.81f);
  struct Case {
    const char* name;
    Vec3 b;
    float ang;
  };
  // tan 45 = 1, so a 45-degree launch over 10 reaches at most height 10.
  const Case cases[] = {{"target above the line of aim", {10, 12, 0}, 45},
                        {"target on the line of aim", {10, 10, 0}, 45},
                        {"flat launch to a higher target", {10, 1, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float time = 0, h = 0;
    EXPECT_TRUE(AnyNaN(Hpm::Ang({0, 0, 0}, c.b, c.ang, time, h)));
  }
}

TEST_F(HpmTest, ElevationAndPeakOfAVelocity) {
  UseGravity(-9.81f);
  struct Case {
    Vec3 v0;
    float ang;
  };
  // The velocity {3, 0, 4} has two horizontal parts and still counts as level. The last two have
  // no horizontal part at all.
  const Case cases[] = {{{1, -1, 0}, -45}, {{1, 1, 0}, 45}, {{3, 0, 4}, 0}, {{0, 2, 0}, 90}, {{0, -2, 0}, -90}};
  for (const Case& c : cases) EXPECT_NEAR(Hpm::V0Ang(c.v0), c.ang, 1e-4f) << c.v0;
  // 9.81 * 9.81 / (2 * 9.81) = 4.905; the horizontal parts play no role.
  EXPECT_NEAR(Hpm::V0H({3, 9.81f, -1}), 4.905f, 1e-5f);
  EXPECT_NEAR(Hpm::V0H({0, -9.81f, 0}), 4.905f, 1e-5f);
}

}  // namespace
