// The drag steering: relative drags move the body by posScl per pixel within the clamp
// corners, the model leans toward the drag, the label eases above and behind, and the
// keyboard arrows steer as a drag.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/game/steering/SteeringFixture.h"

using namespace engine;

namespace {

struct DragCase {
  const char* name;
  float startX;     // the body's x before the drag
  float from, to;   // pointer x, pixels
  float expectedX;  // the body's x after it
};

class DragMovesBody : public SteeringFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragMovesBody, ByPosSclPerPixelWithinTheCorners) {
  const DragCase& c = GetParam();
  body->transform().SetPosition({c.startX, 0, 0});
  Frames(1);
  Drag(c.from, c.to);
  Frames(3);
  EXPECT_NEAR(X(), c.expectedX, 1e-4f);
  EXPECT_FLOAT_EQ(body->transform().position().y, 0);
  EXPECT_FLOAT_EQ(body->transform().position().z, 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragMovesBody,
                         ::testing::Values(DragCase{"Right100", -1, 200, 300, 1}, DragCase{"Left100", 1, 300, 200, -1},
                                           DragCase{"WhereverItBegins", -1, 20, 120, 1},
                                           DragCase{"StoppedByUpperCorner", 0.5f, 100, 200, 1.5f},
                                           DragCase{"StoppedByLowerCorner", 0, 400, 100, -1.5f},
                                           DragCase{"NoTravel", 0.25f, 250, 250, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteeringFixture, DragsAddUpAndBackAndForthCancels) {
  Drag(100, 150);
  Drag(400, 425);
  EXPECT_NEAR(X(), 1.5f, 1e-4f);
  Drag(300, 250);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  Press(300);
  MoveTo(320);
  MoveTo(260);
  MoveTo(300);
  Release(300);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

// Travel in frames without a physics step is kept for the next step, and a press in
// such a frame is still the start of the drag (no jump from the previous drag's end).
TEST_F(SteeringFixture, FramesWithoutAPhysicsStepLoseNothing) {
  Drag(100, 150);
  ASSERT_NEAR(X(), 1.0f, 1e-4f);
  Frame([] { Input::FeedPointer(PointerEvent::Down, 400, 300); }, 0.0f);
  Frame([] { Input::FeedPointer(PointerEvent::Move, 380, 300); }, 0.0f);
  Frames(2);
  EXPECT_NEAR(X(), 0.6f, 1e-4f);
}

TEST_F(SteeringFixture, ModelLeansTowardTheDragTwoDegreesAStep) {
  Press(300);
  for (int i = 1; i <= 5; ++i) {
    MoveTo(300 - i);
    EXPECT_NEAR(Yaw(), -2.0f * i, 1e-3f) << "step " << i;
  }
  MoveTo(310);  // reversed: toward +40
  EXPECT_NEAR(Yaw(), -8.0f, 1e-3f);
  for (int i = 0; i < 30; ++i) MoveTo(320 + i);
  EXPECT_NEAR(Yaw(), 40.0f, 1e-3f);
  Frames(3);  // held still: back toward straight ahead
  EXPECT_NEAR(Yaw(), 34.0f, 1e-3f);
  Release(350);
  Frames(2);
  EXPECT_NEAR(Yaw(), 28.0f, 1e-3f);
  Frames(20);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(SteeringFixture, WithoutBothCornersTheModelTurnsButTheBodyStays) {
  steering->clamps.resize(1);
  Press(200);
  MoveTo(250);
  MoveTo(300);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_NEAR(Yaw(), 4.0f, 1e-3f);
  steering->clamps = {&Corner({-1, -1, -1}), nullptr};
  MoveTo(350);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(SteeringFixture, OutsidePlayingTheBodyIsHeldAndTheLabelUntouched) {
  GameController::State = GameState::Starting;
  label->transform().SetLocalRotation(Quat::Euler(0, 30, 0));
  Press(200);
  body->GetComponent<Rigidbody>()->velocity = {3, 0, 0};
  MoveTo(300);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(body->GetComponent<Rigidbody>()->velocity, Vec3{});
  EXPECT_EQ(label->transform().localPosition(), (Vec3{0, 2.2f, 0}));
  EXPECT_EQ(label->transform().localRotation(), Quat::Euler(0, 30, 0));
  Release(300);

  steering->isPlaying = true;  // steers in any state
  Drag(200, 250);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

TEST_F(SteeringFixture, FirstActivationLeavesOnlySidewaysMotion) {
  Frames(1);
  const Rigidbody& rb = *body->GetComponent<Rigidbody>();
  EXPECT_FALSE(rb.useGravity);
  EXPECT_EQ(int(rb.constraints), 4 + 8 + 16 + 32 + 64);
}

TEST_F(SteeringFixture, LabelEasesAboveAndBehindAndStaysInItsBounds) {
  SetClamps(-5, 5);
  body->transform().SetRotation(Quat::Euler(0, 20, 0));
  label->transform().SetLocalRotation(Quat::Euler(10, 0, 0));
  Press(100);
  for (int i = 1; i <= 150; ++i) {
    MoveTo(100 + i * 2);
    Vec3 p = label->transform().position();
    EXPECT_LE(std::fabs(p.x), 1.5f + 1e-5f) << "step " << i;
    EXPECT_GE(p.z, -1.8f - 1e-5f);
    EXPECT_LE(p.z, -1.7f + 1e-5f);
    EXPECT_EQ(label->transform().rotation(), Quat::Identity());
  }
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
  EXPECT_NEAR(label->transform().position().x, 1.5f, 1e-4f);
  // Eased to the resting height (the body's y is 0).
  EXPECT_NEAR(label->transform().position().y, 1.6603628f, 1e-3f);
}

struct ArrowCase {
  Key key;
  float sign;
};

class ArrowKeysSteer : public SteeringFixture, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeysSteer, AsADragFromTheScreenCentre) {
  Input::SetScreenSize(540, 960);
  SetClamps(-10, 10);
  Frame([&] { Input::FeedKey(GetParam().key, true); });
  Frames(9);
  float travel = Input::mousePosition().x - 270;
  EXPECT_NEAR(travel, GetParam().sign * Input::kSteerSpeed * kStep * 9, 1e-2f);
  EXPECT_NEAR(X(), travel * steering->posScl, 1e-3f);
  Frame([&] { Input::FeedKey(GetParam().key, false); });
  float afterRelease = X();
  Frames(5);
  EXPECT_FLOAT_EQ(X(), afterRelease);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeysSteer, ::testing::Values(ArrowCase{Key::Right, 1}, ArrowCase{Key::Left, -1}));

}  // namespace
