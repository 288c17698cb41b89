// Trigger enter / stay / exit timing, step by step, for the ways volumes meet in the
// game, and the silent end of a pair whose volume is deactivated or destroyed.
#include <functional>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// A mover crosses a unit box centred at the origin along x, 0.1 per step from
// x = -2, with a sphere of radius 0.25: it overlaps while |x| < 0.75, so after
// step 13 (x = -0.7) until step 27 (x = 0.7).
struct Crossing {
  const char* name;
  // Builds the pair; returns how to place the moving side before step n.
  std::function<std::function<void(int)>(PhysicsTest&, Entity& box, Entity& mover)> build;
};

float CrossX(int step) { return -2.0f + 0.1f * step; }

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<Crossing> {};

const Crossing kCrossings[] = {
    {"DynamicSolidThroughStaticTrigger",
     [](PhysicsTest& t, Entity& box, Entity& mover) -> std::function<void(int)> {
       t.AddBox(box, {1, 1, 1}, true);
       t.AddSphere(mover, 0.25f, false);
       t.AddBody(mover).velocity = {5, 0, 0};
       return [](int) {};
     }},
    {"KinematicTriggerMovedThroughStaticTrigger",
     [](PhysicsTest& t, Entity& box, Entity& mover) -> std::function<void(int)> {
       t.AddBox(box, {1, 1, 1}, true);
       t.AddSphere(mover, 0.25f, true);
       Rigidbody* rb = &t.AddBody(mover, true);
       return [rb](int n) { rb->MovePosition({CrossX(n), 0, 0}); };
     }},
    {"StaticTriggerCarriedPastKinematicTrigger",
     [](PhysicsTest& t, Entity& box, Entity& mover) -> std::function<void(int)> {
       // The road carries the stall's volume past the standing character.
       t.AddBox(box, {1, 1, 1}, true);
       t.AddSphere(mover, 0.25f, true);
       t.AddBody(mover, true);
       mover.transform().SetPosition({});
       Entity* carried = &box;
       return [carried](int n) { carried->transform().SetPosition({-CrossX(n), 0, 0}); };
     }},
};

TEST_P(TriggerCrossing, EnterStayExitOnTheStepsOfOverlap) {
  Entity& box = Make("box", {});
  Entity& mover = Make("mover", {CrossX(0), 0, 0});
  Listen(box);
  Listen(mover);
  auto place = GetParam().build(*this, box, mover);
  for (int n = 1; n <= 32; ++n) {
    place(n);
    Lines got = Step();
    Lines want;
    if (n == 13)
      want = {"box enter mover", "mover enter box"};
    else if (n > 13 && n < 28)
      want = {"box stay mover", "mover stay box"};
    else if (n == 28)
      want = {"box exit mover", "mover exit box"};
    ASSERT_EQ(got, want) << "step " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerCrossing, ::testing::ValuesIn(kCrossings),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger volume and a dynamic sphere resting inside it.
class TriggerInside : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    AddBox(zone, {2, 2, 2}, true);
    Listen(zone);
    AddSphere(visitor, 0.25f, false);
    AddBody(visitor);
    ASSERT_EQ(Step(), (Lines{"zone enter visitor"}));
    ASSERT_EQ(Step(), (Lines{"zone stay visitor"}));
  }
  Entity& zone = Make("zone", {});
  Entity& visitor = Make("visitor", {0.5f, 0, 0});
};

TEST_F(TriggerInside, DeactivatedVolumeSendsNoExitEvenWhenMovedOut) {
  visitor.SetActive(false);
  EXPECT_EQ(Step(), Lines{});
  visitor.transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Step(), Lines{});
  visitor.SetActive(true);
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerInside, ReactivatedInsideEntersAgain) {
  visitor.SetActive(false);
  EXPECT_EQ(Step(), Lines{});
  visitor.SetActive(true);
  EXPECT_EQ(Step(), (Lines{"zone enter visitor"}));
  EXPECT_EQ(Step(), (Lines{"zone stay visitor"}));
}

TEST_F(TriggerInside, DisabledColliderEndsThePairSilently) {
  visitor.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Step(), Lines{});
  visitor.GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"zone enter visitor"}));
}

TEST_F(TriggerInside, DestroyedVolumeSendsNoExit) {
  world.Destroy(visitor);
  EXPECT_EQ(Step(), (Lines{"zone stay visitor"}));  // gone at the end of this frame, after its step
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerInside, DestroyedTriggerSendsNothingToTheVisitor) {
  Listen(visitor);
  world.Destroy(zone);
  Step();
  EXPECT_EQ(Step(), Lines{});
}

// Deactivating the other volume from inside a callback stops its pending events.
struct DeactivateOnEnter : Behaviour {
  void OnTriggerEnter(Collider& other) override { other.entity().SetActive(false); }
};

TEST_F(PhysicsTest, CallbackThatDeactivatesTheOtherStopsItsEvents) {
  Entity& zone = Make("zone", {});
  AddBox(zone, {2, 2, 2}, true);
  zone.AddComponent<DeactivateOnEnter>();
  Listen(zone);
  Entity& visitor = Make("visitor", {});
  AddSphere(visitor, 0.25f, false);
  AddBody(visitor);
  Listen(visitor);
  EXPECT_EQ(Step(), Lines{});  // the log comes after the deactivating behaviour
  EXPECT_FALSE(visitor.activeSelf());
  EXPECT_EQ(Step(), Lines{});
}

struct PairCase {
  const char* name;
  bool firstTrigger, secondTrigger;
  bool firstBody, secondBody;
  bool reports;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

const PairCase kPairs[] = {
    {"StaticTriggerAndStaticSolid", true, false, false, false, false},
    {"TwoStaticTriggers", true, true, false, false, false},
    {"TwoSolidBodies", false, false, true, true, false},
    {"StaticTriggerAndBody", true, false, false, true, true},
    {"BodyTriggerAndStaticSolid", true, false, true, false, true},
    {"BodyTriggerAndStaticTrigger", true, true, true, false, true},
    {"TwoBodyTriggers", true, true, true, true, true},
};

TEST_P(TriggerPairs, NeedATriggerAndARigidBody) {
  const PairCase& c = GetParam();
  Entity& first = Make("first", {});
  Entity& second = Make("second", {0.3f, 0, 0});
  AddBox(first, {1, 1, 1}, c.firstTrigger);
  AddBox(second, {1, 1, 1}, c.secondTrigger);
  if (c.firstBody) AddBody(first, true);
  if (c.secondBody) AddBody(second, true);
  Listen(first);
  Lines want = c.reports ? Lines{"first enter second"} : Lines{};
  EXPECT_EQ(Step(), want);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerPairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, VolumeThatStopsBeingATriggerAndGetsABodyStartsReporting) {
  // A stall's fruit: a body-less trigger inside the stall's volume, then bought.
  Entity& stall = Make("stall", {});
  AddBox(stall, {2, 2, 2}, true);
  Listen(stall);
  Entity& fruit = Make("fruit", {0.2f, 0, 0});
  BoxCollider& volume = AddBox(fruit, {0.3f, 0.3f, 0.3f}, true);
  EXPECT_EQ(Step(), Lines{});
  volume.isTrigger = false;
  AddBody(fruit).constraints = RigidbodyConstraints::FreezeRotation;
  EXPECT_EQ(Step(), (Lines{"stall enter fruit"}));
}

TEST_F(PhysicsTest, EveryBehaviourOnTheEntityHearsTheOtherVolume) {
  Entity& zone = Make("zone", {});
  AddBox(zone, {2, 2, 2}, true);
  Listen(zone);
  Listen(zone);
  Entity& visitor = Make("visitor", {});
  visitor.tag = "Buyer";
  AddSphere(visitor, 0.25f, false);
  AddBody(visitor);
  struct TagCheck : Behaviour {
    std::string seen;
    void OnTriggerEnter(Collider& other) override { seen = other.entity().tag; }
  };
  auto& check = zone.AddComponent<TagCheck>();
  EXPECT_EQ(Step(), (Lines{"zone enter visitor", "zone enter visitor"}));
  EXPECT_EQ(check.seen, "Buyer");
}

}  // namespace
}  // namespace engine::testing
