// Rigid bodies: gravity, frozen axes, explosion pushes, run-time bodies, kinematic
// moves and sleep, checked on the real simulation.
#include "PhysicsFixture.h"
#include "engine/physics/Explosion.h"

namespace engine::testing {
namespace {

using RC = RigidbodyConstraints;

// Runs n fixed steps of the fixture. The expected values below rest on a step of 0.02 s, so 10
// steps are 0.2 s.
void Steps(PhysicsTest& t, int n) {
  for (int i = 0; i < n; ++i) t.Step();
}

TEST_F(PhysicsTest, GravityPullsBodiesUntilSwitchedOff) {
  EXPECT_EQ(physics.gravity(), Vec3(0, -9.81f, 0));
  Entity& falling = Make("falling", {0, 10, 0});
  AddSphere(falling, 0.5f, false);
  // The last flag turns gravity on, the one before it makes the body kinematic.
  Rigidbody& rb = AddBody(falling, false, true);
  Entity& floating = Make("floating", {5, 10, 0});
  AddSphere(floating, 0.5f, false);
  AddBody(floating, false, false);
  Steps(*this, 10);
  EXPECT_NEAR(rb.velocity.y, -9.81f * 0.2f, 1e-3f);
  // Velocity first, then position: the drop is g·dt²·(1 + 2 + … + 10).
  EXPECT_NEAR(falling.transform().position().y, 10 - 9.81f * 0.0004f * 55, 1e-3f);
  EXPECT_EQ(floating.transform().position(), Vec3(5, 10, 0));

  physics.SetGravity({0, 0, 0});
  Vec3 before = falling.transform().position();
  // Without gravity the body would coast on at its old speed, so the velocity is cleared to check
  // that nothing pulls any more.
  rb.velocity = {};
  Steps(*this, 5);
  EXPECT_EQ(falling.transform().position(), before);
  physics.SetGravity({2, 0, 0});
  Steps(*this, 5);
  EXPECT_NEAR(rb.velocity.x, 2 * 0.1f, 1e-4f);
}

// One freeze setting and what it must hold still. The flags and the expectations are written by
// hand and have to change together; name becomes the test suffix, so it must be unique and valid
// there.
struct FreezeCase {
  const char* name;
  RC constraints;
  Vec3 frozenPosition;  // 1 where the position must not change
  bool rotationFrozen;
};

// Adds the parameter through WithParamInterface because the tests need the PhysicsTest fixture;
// TestWithParam would bring a second ::testing::Test base.
class FrozenAxes : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

const FreezeCase kFreezes[] = {
    {"VerticalAndForward", RC::FreezePositionY | RC::FreezePositionZ | RC::FreezeRotation, {0, 1, 1}, true},
    {"AllPosition", RC::FreezePosition, {1, 1, 1}, false},
    {"AllRotation", RC::FreezeRotation, {0, 0, 0}, true},
    {"Everything", RC::FreezeAll, {1, 1, 1}, true},
};

TEST_P(FrozenAxes, StayPutUnderGravityAndForces) {
  const FreezeCase& c = GetParam();
  Entity& e = Make("body", {1, 2, 3});
  e.transform().SetRotation(Quat::Euler(10, 20, 30));
  AddBox(e, {1, 1, 1}, false);
  Rigidbody& rb = AddBody(e, false, true);
  rb.constraints = c.constraints;
  Vec3 p0 = e.transform().position();
  Quat r0 = e.transform().rotation();
  // At the start the push (30, 40, -50) at offset (0.5, 0.5, 0.5) gives a torque of (-45, 40, 5),
  // so no rotation axis is left undriven.
  for (int i = 0; i < 20; ++i) {
    // Off-centre pushes on every axis, so both position and rotation are driven.
    rb.AddForceAtPosition({30, 40, -50}, p0 + Vec3(0.5f, 0.5f, 0.5f));
    Step();
  }
  Vec3 p = e.transform().position();
  for (int axis = 0; axis < 3; ++axis) {
    // Frozen axes must match exactly, so even slow drift fails; the free ones must have moved,
    // which shows that the body was really driven.
    if (c.frozenPosition[axis] == 1)
      EXPECT_EQ(p[axis], p0[axis]) << "axis " << axis;
    else
      EXPECT_NE(p[axis], p0[axis]) << "axis " << axis;
  }
  if (c.rotationFrozen)
    EXPECT_EQ(e.transform().rotation(), r0);
  else
    EXPECT_FALSE(e.transform().rotation() == r0);
}

INSTANTIATE_TEST_SUITE_P(Flags, FrozenAxes, ::testing::ValuesIn(kFreezes),
                         [](const auto& info) { return std::string(info.param.name); });

// These checks run at compile time, so a failing one stops the build. 42 is 101010 in binary,
// three separate bits for three flags.
TEST(RigidbodyConstraintsTest, FlagValues) {
  static_assert(static_cast<int>(RC::FreezePositionX | RC::FreezePositionZ | RC::FreezeRotationY) == 42);
  static_assert(static_cast<int>(RC::FreezePosition | RC::FreezeRotation) == static_cast<int>(RC::FreezeAll));
  static_assert(HasAll(RC::FreezeAll, RC::FreezeRotationZ) && !HasAll(RC::FreezePosition, RC::FreezeRotationX));
}

// Input and expected result for one explosion. nearest is the point of the volume closest to the
// centre, inside says that the centre lies within the volume; force3 and point are not compared
// when applies is false.
struct PushCase {
  const char* name;
  float force, radius;
  Vec3 nearest;
  bool inside;
  bool applies;
  Vec3 force3, point;
};

class ExplosionRule : public ::testing::TestWithParam<PushCase> {};

// Centre at the origin, centre of mass at (0, 3, 0).
const PushCase kPushes[] = {
    {"HalfWayLosesHalf", 100, 4, {2, 0, 0}, false, true, {50, 0, 0}, {2, 0, 0}},
    {"NearTheEdgeIsWeak", 100, 4, {0, 0, -3}, false, true, {0, 0, -25}, {0, 0, -3}},
    {"BeyondTheRadiusNothing", 100, 4, {0, 4.5f, 0}, false, false, {}, {0, 4.5f, 0}},
    {"RadiusZeroIsFullForceAnywhere", 100, 0, {0, 50, 0}, false, true, {0, 100, 0}, {0, 50, 0}},
    {"CentreInsideActsAtCentreOfMass", 100, 6, {0, 0, 0}, true, true, {0, 50, 0}, {0, 3, 0}},
};

// The force falls off linearly with the distance to the nearest point: 3 of radius 4 leaves 100 ×
// (1 - 3 / 4) = 25. Radius 0 means no fall-off. With the centre inside, distance and direction run
// to the centre of mass instead: 3 of 6 leaves 50.
TEST_P(ExplosionRule, DirectionAndFallOff) {
  const PushCase& c = GetParam();
  ExplosionPush p = ComputeExplosionPush(c.force, {0, 0, 0}, c.radius, c.nearest, c.inside, {0, 3, 0});
  EXPECT_EQ(p.applies, c.applies);
  if (!c.applies) return;
  EXPECT_NEAR((p.force - c.force3).Magnitude(), 0, 1e-4f);
  EXPECT_EQ(p.point, c.point);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplosionRule, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ExplosionPushesFromTheNearestPointWithFallOff) {
  // Sphere of radius 0.5 at x = 2: nearest point 1.5 from the centre, radius 5:
  // 100 × (1 − 1.5 / 5) = 70 N on 2 kg for one 0.02 s step.
  Entity& e = Make("ball", {2, 0, 0});
  AddSphere(e, 0.5f, false);
  Rigidbody& rb = AddBody(e);
  rb.mass = 2;
  rb.AddExplosionForce(100, {0, 0, 0}, 5);
  Step();
  EXPECT_NEAR(rb.velocity.x, 70.0f / 2 * 0.02f, 1e-4f);
  EXPECT_NEAR(rb.velocity.y, 0, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity.Magnitude(), 0, 1e-4f);

  rb.velocity = {};
  rb.AddExplosionForce(100, {-10, 0, 0}, 5);  // out of reach
  Step();
  EXPECT_EQ(rb.velocity, Vec3(0, 0, 0));
}

TEST_F(PhysicsTest, ExplosionOffCentreOfABoxSpinsIt) {
  Entity& e = Make("crate", {0, 0, 0});
  AddBox(e, {2, 2, 2}, false);
  Rigidbody& rb = AddBody(e);
  // Radius 0 gives the full push at this distance. It points along -x and acts one unit above the
  // centre, which makes a torque about z.
  rb.AddExplosionForce(10, {3, 1, 0}, 0, ForceMode::Impulse);  // nearest point (1, 1, 0), a corner edge
  Step();
  EXPECT_LT(rb.velocity.x, 0);
  EXPECT_GT(rb.angularVelocity.Magnitude(), 0.1f);
}

TEST_F(PhysicsTest, BodyAddedAtRunTimeStartsFalling) {
  Entity& e = Make("fruit", {0, 5, 0});
  AddBox(e, {0.3f, 0.3f, 0.3f}, false);
  Steps(*this, 5);
  EXPECT_EQ(e.transform().position(), Vec3(0, 5, 0));
  // Until here the collider stands alone and does not fall; adding the body must turn a volume
  // that has already been through several steps into a moving one.
  e.AddComponent<Rigidbody>();
  Steps(*this, 5);
  EXPECT_LT(e.transform().position().y, 5);
}

TEST_F(PhysicsTest, FallingBodyLandsOnStaticFloor) {
  Entity& floor = Make("floor", {0, -0.5f, 0});
  AddBox(floor, {10, 1, 10}, false);
  Entity& ball = Make("ball", {0, 2, 0});
  AddSphere(ball, 0.5f, false);
  AddBody(ball, false, true);
  // The floor's top is at 0, so the ball rests with its centre at 0.5. The drop of 1.5 takes about
  // 0.55 s of these 3 s; the rest lets it settle.
  Steps(*this, 150);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, KinematicMovePushesDynamicBody) {
  Entity& pusher = Make("pusher", {-2, 0, 0});
  AddBox(pusher, {1, 1, 1}, false);
  Rigidbody& kin = AddBody(pusher, true);
  Entity& crate = Make("crate", {0, 0, 0});
  AddBox(crate, {1, 1, 1}, false);
  AddBody(crate);
  for (int n = 1; n <= 20; ++n) {
    // The pusher starts with a gap of one unit, meets the crate after about 10 steps and would end
    // up exactly on the crate's starting place.
    kin.MovePosition({-2 + 0.1f * n, 0, 0});
    Step();
    EXPECT_NEAR(pusher.transform().position().x, -2 + 0.1f * n, 1e-5f);
  }
  EXPECT_GT(crate.transform().position().x, 0.2f);
}

TEST_F(PhysicsTest, SetPositionTeleportsAndVelocityCarriesOn) {
  Entity& e = Make("ball", {0, 0, 0});
  AddSphere(e, 0.5f, false);
  Rigidbody& rb = AddBody(e);
  rb.velocity = {0, 0, 1};
  Step();
  // A teleport shows at once, and the jump of 10 must not count as motion: the next step adds just
  // 1 × 0.02 along z.
  rb.SetPosition({10, 0, 0});
  EXPECT_EQ(rb.position(), Vec3(10, 0, 0));
  Step();
  EXPECT_NEAR(Distance(rb.position(), {10, 0, 0.02f}), 0, 1e-5f);
}

TEST_F(PhysicsTest, BodyFollowsItsParentWhenFrozen) {
  // Bought fruit rides in the character's holder with every axis frozen.
  Entity& holder = Make("holder", {0, 1, 0});
  Entity& fruit = Make("fruit", {});
  fruit.transform().SetParent(&holder.transform(), false);
  fruit.transform().SetLocalPosition({0.45f, 0.4f, 0});
  AddBox(fruit, {0.3f, 0.3f, 0.3f}, false);
  AddBody(fruit, false, true).constraints = RC::FreezeAll;
  for (int n = 1; n <= 10; ++n) {
    // The parent moves by its transform, not by physics. If the step wrote the body's old world
    // position back, the local position would be off by 0.1.
    holder.transform().SetPosition({0.1f * n, 1, 0});
    Step();
    EXPECT_EQ(fruit.transform().localPosition(), Vec3(0.45f, 0.4f, 0)) << "step " << n;
  }
}

TEST_F(PhysicsTest, SleepStopsAndWakeUpResumes) {
  Entity& e = Make("ball", {0, 10, 0});
  AddSphere(e, 0.5f, false);
  Rigidbody& rb = AddBody(e, false, true);
  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());
  Steps(*this, 5);
  EXPECT_TRUE(rb.IsSleeping());
  EXPECT_EQ(e.transform().position(), Vec3(0, 10, 0));
  rb.WakeUp();
  Steps(*this, 5);
  EXPECT_FALSE(rb.IsSleeping());
  EXPECT_LT(e.transform().position().y, 10);
}

// A body whose only volume is a trigger touches nothing and is moved outside the
// Bullet world; it must still fall, feel forces and drag, keep frozen axes and sleep
// like a body with a solid volume.
TEST_F(PhysicsTest, BodyWithOnlyATriggerMovesLikeASolidOne) {
  struct Pair {
    Rigidbody* solid;
    Rigidbody* lone;
  };
  // Makes two bodies that differ in the trigger flag and sit 50 apart so that they do not touch.
  // Equal impulse and drag then have to give the same path, shifted by 50.
  auto make = [&](float x, RC constraints) {
    Pair p{};
    for (int i = 0; i < 2; ++i) {
      Entity& e = Make(i ? "lone" : "solid", {x + 50.0f * i, 10, 0});
      AddSphere(e, 0.5f, i == 1);
      Rigidbody& rb = AddBody(e, false, true);
      rb.drag = 0.5f;
      rb.constraints = constraints;
      rb.AddForce({3, 4, 0}, ForceMode::Impulse);
      (i ? p.lone : p.solid) = &rb;
    }
    return p;
  };
  Pair free = make(0, RC::None), frozen = make(200, RC::FreezePositionX);
  Steps(*this, 25);
  for (Pair p : {free, frozen}) {
    EXPECT_NEAR(Distance(p.lone->velocity, p.solid->velocity), 0, 1e-3f);
    Vec3 offset = p.lone->position() - p.solid->position();
    EXPECT_NEAR(Distance(offset, {50, 0, 0}), 0, 1e-3f);
  }
  EXPECT_LT(free.lone->velocity.y, 0);  // gravity has turned the throw
  // The start was 200 + 50: the x part of the impulse must leave a frozen axis exactly there.
  EXPECT_EQ(frozen.lone->position().x, 250);
  free.lone->Sleep();
  Vec3 resting = free.lone->position();
  Steps(*this, 5);
  EXPECT_TRUE(free.lone->IsSleeping());
  EXPECT_EQ(free.lone->position(), resting);
  free.lone->WakeUp();
  Steps(*this, 5);
  EXPECT_FALSE(free.lone->IsSleeping());
  EXPECT_LT(free.lone->position().y, resting.y);
}

TEST_F(PhysicsTest, ScaledCollidersReportScaledBounds) {
  Entity& e = Make("stall", {1, 2, 3});
  e.transform().SetLocalScale({2, 3, 4});
  BoxCollider& box = AddBox(e, {1, 1, 1}, true);
  // The centre is in local units and is scaled with the box: 1 + 2 × 0.5 = 2.
  box.center = {0.5f, 0, 0};
  Bounds b = box.bounds();
  EXPECT_EQ(b.center, Vec3(2, 2, 3));
  EXPECT_EQ(b.size(), Vec3(2, 3, 4));
  e.transform().SetRotation(Quat::Euler(0, 90, 0));
  // The bounds follow the transform without a step in between. A quarter turn about y swaps the x
  // and z sizes.
  EXPECT_EQ(box.bounds().size(), Vec3(4, 3, 2));
  SphereCollider& s = AddSphere(e, 0.5f, true);
  // A sphere stays a sphere and takes the largest scale: 0.5 × 4 = 2 on each axis.
  EXPECT_EQ(s.bounds().extents, Vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine::testing
