// Trigger overlap is exact for turned boxes and spheres: an axis-aligned bounding box
// overlap is not enough, touching is not inside, and the answers agree with geometry.
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

struct OverlapCase {
  const char* what;
  bool sphereVisitor;  // the moving volume: a sphere of radius 0.5, else a unit cube
  Vec3 position;       // of the visitor; the trigger is a 2×2×2 box turned 45° about y at the origin
  Vec3 visitorTurn;    // Euler angles of the visitor (boxes only)
  bool inside;
};

// The turned trigger reaches √2 ≈ 1.414 along x and z, 1 along y.
const OverlapCase kCases[] = {
    {"sphere at the centre", true, {0, 0, 0}, {}, true},
    {"sphere in the bounding box's corner, outside the turned box", true, {1.3f, 0, 1.3f}, {}, false},
    {"sphere just reaching the turned box's tip", true, {1.85f, 0, 0}, {}, true},
    {"sphere short of the tip", true, {1.95f, 0, 0}, {}, false},
    {"sphere above the top face", true, {0, 1.6f, 0}, {}, false},
    {"sphere dipping into the top face", true, {0, 1.4f, 0}, {}, true},
    {"cube face to the turned edge, apart", false, {1.95f, 0, 0}, {}, false},
    {"cube face crossing the turned edge", false, {1.85f, 0, 0}, {}, true},
    {"cube turned along, edge to edge, apart", false, {1.42f, 0, 1.42f}, {0, 45, 0}, false},
    {"cube turned along, overlapping faces", false, {1.0f, 0, 1.0f}, {0, 45, 0}, true},
    {"cube turned along, just apart", false, {1.1f, 0, 1.1f}, {0, 45, 0}, false},
    {"cube tilted, corner into the top", false, {0, 1.75f, 0}, {45, 0, 45}, true},
    {"cube tilted, corner above the top", false, {0, 1.9f, 0}, {45, 0, 45}, false},
};

class OverlapShapes : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapShapes, EnterFollowsTheTrueShapes) {
  const OverlapCase& c = GetParam();
  Entity& trigger = Make("Trigger", {0, 0, 0});
  trigger.transform().SetEulerAngles({0, 45, 0});
  AddBox(trigger, {2, 2, 2}, true);
  Listen(trigger);
  Entity& visitor = Make("Visitor", c.position);
  visitor.transform().SetEulerAngles(c.visitorTurn);
  if (c.sphereVisitor)
    AddSphere(visitor, 0.5f, false);
  else
    AddBox(visitor, {1, 1, 1}, false);
  AddBody(visitor, true);
  std::vector<std::string> heard = Step();
  bool entered = std::find(heard.begin(), heard.end(), "Trigger enter Visitor") != heard.end();
  EXPECT_EQ(entered, c.inside) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlapShapes, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace engine::testing
