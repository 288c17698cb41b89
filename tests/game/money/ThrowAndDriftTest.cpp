// The ballistic throw and the drifting, fading text on small scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/run/FadeAndMoveUp.h"
#include "game/run/ThrowSimulation.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ThrowAndDrift : public ::testing::Test {
 protected:
  LogCapture log;
  World world;
  // Time here is counted in fixed frames of 1/60 s: 30 frames make the 0.5 s wait before a throw,
  // and 120 make the 2 s life of the text.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // A thrower at the origin aiming at a target; the projectile starts elsewhere.
  Entity& Throw(Vec3 target, float angle) {
    Entity& thrower = world.CreateEntity("Thrower");
    Entity& goal = world.CreateEntity("Target");
    goal.transform().SetPosition(target);
    Entity& shot = world.CreateEntity("Shot");
    // Away from the origin, so a jump to the thrower can be told from a projectile that was never
    // touched.
    shot.transform().SetPosition({5, 5, 5});
    auto& t = thrower.AddComponent<ThrowSimulation>();
    t.Target = &goal;
    t.Projectile = &shot;
    t.firingAngle = angle;
    return shot;
  }
};

// At 45 degrees the peak is a quarter of the range, 10 / 4 = 2.5. The flight takes about 86 frames
// and the loop runs 94, so the position read after it is the resting one, which 30 more frames
// must leave exactly equal.
TEST_F(ThrowAndDrift, ThrowLandsNearATargetTenUnitsAwayAfterAboutOnePointFourSeconds) {
  Entity& shot = Throw({0, 0, 10}, 45);
  Step(30);
  EXPECT_EQ(shot.transform().position(), Vec3(5, 5, 5)) << "the throw waits 0.5 s";
  Step();
  EXPECT_LT(Distance(shot.transform().position(), {0, 0, 0}), 0.2f) << "then starts from the thrower";
  float highest = 0;
  for (int frame = 0; frame < 94; ++frame) {
    Step();
    highest = std::fmax(highest, shot.transform().position().y);
  }
  Vec3 mid = shot.transform().position();
  EXPECT_NEAR(mid.z, 10, 0.3f) << "after T = 1.43 s (86 frames) it is at the target";
  EXPECT_NEAR(mid.y, 0, 0.3f);
  EXPECT_NEAR(highest, 2.5f, 0.15f) << "the arc's top: Vy² / 2g";
  Step(30);
  EXPECT_EQ(shot.transform().position(), mid) << "nothing moves it after the flight";
}

// At 0 and 90 degrees sin(2 * angle) is 0, so no finite launch speed covers ten units, and the
// third case has no distance to cover. One second is well past the 0.5 s wait, so the projectile
// must have left (5, 5, 5) for the thrower and stayed there.
TEST_F(ThrowAndDrift, DegenerateThrowsOnlyPlaceTheProjectile) {
  struct Case {
    Vec3 target;
    float angle;
  };
  for (const Case& c : {Case{{0, 0, 10}, 0}, Case{{0, 0, 10}, 90}, Case{{0, 0, 0}, 45}}) {
    Entity& shot = Throw(c.target, c.angle);
    Step(60);
    Vec3 at = shot.transform().position();
    EXPECT_EQ(at, Vec3(0, 0, 0)) << c.angle;
  }
}

TEST_F(ThrowAndDrift, TextDriftsByItsOffsetFadesAndIsRemoved) {
  Entity& parent = world.CreateEntity("Parent");
  parent.transform().SetPosition({10, 0, 0});
  Entity& text = world.CreateEntity("Text", &parent.transform());
  text.transform().SetLocalPosition({1, 1, 0});
  TextMesh& label = text.AddComponent<TextMesh>();
  label.color = Color(0.2f, 0.4f, 0.6f, 1);
  auto& drift = text.AddComponent<FadeAndMoveUp>();
  drift.acMove = AnimationCurve::Linear(0, 0, 1, 2);  // clamped to 1 from half time on
  drift.acAlpha = AnimationCurve::Linear(0, 1, 1, 0);
  Ref<Entity> alive = &text;
  // The first frame adds no progress, so 31 frames count as 30: 0.5 s of 2 s is 0.25, the curve
  // reads 0.5, and y is 1 + 0.5 * 2 = 2.
  Step(31);
  EXPECT_NEAR(text.transform().localPosition().y, 2, 0.05f) << "a quarter of the time: the curve reads 0.5";
  Step(45);
  EXPECT_NEAR(text.transform().localPosition().y, 3, 1e-4f) << "from half time on the progress is clamped to 1";
  EXPECT_NEAR(label.color.a, 1 - 75 / 120.0f, 0.02f);
  EXPECT_EQ(label.color.r, 0.2f) << "only the alpha changes";
  Step(50);
  EXPECT_FALSE(alive) << "removed after its 2 s";
}

TEST_F(ThrowAndDrift, GlobalDriftGoesToTheWorldPoint) {
  Entity& parent = world.CreateEntity("Parent");
  parent.transform().SetPosition({10, 0, 0});
  Entity& text = world.CreateEntity("Text", &parent.transform());
  auto& drift = text.AddComponent<FadeAndMoveUp>();
  drift.isGlobal = true;
  drift.time = 0.5f;
  drift.acMove = AnimationCurve::Linear(0, 0, 1, 1);
  // The world point is (0, 2, 0), not an offset from the parent: x is 10 - 0.9 * 10 = 1 and y is
  // 0.9 * 2 = 1.8.
  Step(28);
  // 27 frames of 30 done: nine tenths of the way from (10, 0, 0) to the world point.
  EXPECT_NEAR(Distance(text.transform().position(), {1, 1.8f, 0}), 0, 0.01f);
}

}  // namespace
