// Ray casts: the nearest volume, length limit, layer mask and trigger skipping.
#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// Lines up three boxes along +z and checks which one a ray from the origin reports. Each test gets
// a freshly built row, and Hit() folds an answer into one string, so a wrong collider and a wrong
// distance fail in the same comparison. No test here calls Step(), so a cast has to answer from
// the colliders and transforms as they stand.
class Raycasts : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Along +z: a trigger at 5 (layer 2), a dynamic body at 10, a wall at 15.
    AddBox(Make("gate", {0, 0, 5}), {1, 1, 1}, true).entity().layer = 2;
    Entity& crate = Make("crate", {0, 0, 10});
    AddBox(crate, {1, 1, 1}, false);
    AddBody(crate, false, false);
    AddBox(Make("wall", {0, 0, 15}), {4, 4, 1}, false);
  }
  std::string Hit(float maxDistance, uint32_t mask, bool triggers) {
    RaycastHit hit;
    // The direction has length 2, yet distances are expected in world units: the gate's near face
    // at 5 - 0.5 = 4.5 becomes 45 tenths.
    if (!physics.Raycast({0, 0, 0}, {0, 0, 2}, hit, maxDistance, mask, triggers)) return "none";
    return hit.collider->entity().name + "@" + std::to_string(static_cast<int>(std::lround(hit.distance * 10)));
  }
};

TEST_F(Raycasts, NearestHitWithinLimitsAndMask) {
  struct Case {
    float maxDistance;
    uint32_t mask;
    bool triggers;
    const char* want;
  } cases[] = {
      {1000, kAllLayers, true, "gate@45"}, {1000, kAllLayers, false, "crate@95"}, {1000, ~(1u << 2), true, "crate@95"},
      {9, ~(1u << 2), true, "none"},       {1000, 1u << 2, true, "gate@45"},      {1000, 1u << 5, true, "none"},
  };
  // With the gate masked out the nearest face is the crate's at 9.5, so a limit of 9 finds
  // nothing.
  for (const Case& c : cases)
    EXPECT_EQ(Hit(c.maxDistance, c.mask, c.triggers), c.want) << c.maxDistance << " " << c.mask << " " << c.triggers;
}

TEST_F(Raycasts, HitCarriesPointAndNormal) {
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(Distance(hit.point, {0, 0, 4.5f}), 0, 1e-3f);
  EXPECT_NEAR(Distance(hit.normal, {0, 0, -1}), 0, 1e-3f);
}

TEST_F(Raycasts, SeesTransformsMovedSinceTheLastStep) {
  world.Find("gate")->transform().SetPosition({0, 0, 2});
  EXPECT_EQ(Hit(1000, kAllLayers, true), "gate@15");
  world.Find("gate")->SetActive(false);
  EXPECT_EQ(Hit(1000, kAllLayers, true), "crate@95");
}

TEST_F(Raycasts, ZeroDirectionHitsNothing) {
  RaycastHit hit;
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

}  // namespace
}  // namespace engine::testing
