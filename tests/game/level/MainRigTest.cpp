// The camera rig and the steering in the real main scene: the camera frames the
// character low and centred with the road's edges in view, the see-through volume lies
// between them, and the arrow keys and a drag move the character within the road.
#include <gtest/gtest.h>

#include "content/Tuning.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/A.h"
#include "game/run/TransparencyController.h"
#include "tests/support/game/GameHarness.h"

using namespace engine;

namespace {

class MainRig : public ::testing::Test {
 protected:
  GameHarness game;

  void SetUp() override {
    game.StartGame();
    game.Tap(270, 163);  // PLAY
    ASSERT_TRUE(A::IsPlaying());
  }
  Entity& Player() { return *game.world().Find("Player"); }
  float PlayerX() { return Player().transform().position().x; }
};

TEST_F(MainRig, CameraFramesTheCharacterLowAndCentredWithTheRoadInView) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  Vec3 feet = cam->WorldToViewportPoint(Player().transform().position());
  EXPECT_NEAR(feet.x, 0.5f, 0.01f);
  EXPECT_GT(feet.y, 0.1f);
  EXPECT_LT(feet.y, 0.4f);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 edge = cam->WorldToViewportPoint({side * tuning::kRoadHalfWidth, 0, 0});
    EXPECT_GT(edge.x, 0.0f);
    EXPECT_LT(edge.x, 1.0f);
  }
}

TEST_F(MainRig, SeeThroughVolumeStandsBetweenCameraAndCharacter) {
  auto* volume = game.world().FindObjectOfType<TransparencyController>();
  ASSERT_NE(volume, nullptr);
  Bounds box = volume->go().GetComponent<Collider>()->bounds();
  Vec3 eye = Camera::main()->transform().position(), head = Player().transform().position() + Vec3{0, 2, 0};
  Vec3 between = Lerp(eye, head, 0.6f);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GT(between[axis], box.min()[axis]);
    EXPECT_LT(between[axis], box.max()[axis]);
  }
  EXPECT_LT(box.max().z, head.z) << "the character itself stays outside";
}

TEST_F(MainRig, ArrowKeysAndDragsSteerWithinTheRoad) {
  Input::FeedKey(Key::Right, true);
  game.Step(60);
  EXPECT_NEAR(PlayerX(), tuning::kSteerHalfWidth, 1e-4f);
  Input::FeedKey(Key::Right, false);
  game.Step(2);
  Input::BeginFrame(GameHarness::kFrame);
  Input::FeedPointer(PointerEvent::Down, 300, 480);
  game.world().Step(GameHarness::kFrame);
  for (int x = 290; x >= 200; x -= 10) {
    Input::BeginFrame(GameHarness::kFrame);
    Input::FeedPointer(PointerEvent::Move, float(x), 480);
    game.world().Step(GameHarness::kFrame);
  }
  game.Step(2);
  EXPECT_NEAR(PlayerX(), tuning::kSteerHalfWidth - 2.0f, 1e-3f) << "100 pixels to the left: 2 units";
}

}  // namespace
