// Random wandering: body set-up, headings and periods within their bounds, the
// clamped turn, and standing still (timers held) outside Playing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/characters/BotRandomMoveController.h"
#include "tests/game/characters/CharacterFixture.h"

using namespace engine;

namespace {

// Make builds a walker and runs its start; a test then sets State to Playing, steps frames of 1/60
// s and reads heading and timers from mover and the resulting velocity from body. State has to be
// set after Make, whose Step leaves it at Starting.
class Wander : public CharacterFixture {
 protected:
  // Both point into the current world, so after FreshWorld they are stale until Make runs again.
  BotRandomMoveController* mover = nullptr;
  Rigidbody* body = nullptr;

  // A walker, started (the GameController's own start sets the state to Starting).
  void Make(float rotSpeed = 5) {
    {
      World::BuildScope scope(*world);
      Entity& e = world->CreateEntity("Walker");
      body = &e.AddComponent<Rigidbody>();
      mover = &e.AddComponent<BotRandomMoveController>();
      mover->rotSpeed = rotSpeed;
    }
    Step();
  }
};

TEST_F(Wander, StartSwitchesGravityOffAndFreezesHeightAndRotation) {
  Make();
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(static_cast<int>(body->constraints), 4 | 112);
}

TEST_F(Wander, FirstPlayingFrameDrawsAHeadingAndEveryPeriodStaysInBounds) {
  Make();
  Step();
  EXPECT_EQ(mover->PeriodLength(), 0) << "nothing drawn while Starting";
  GameController::State = GameState::Playing;
  Step();
  EXPECT_EQ(mover->PeriodElapsed(), 0);
  int periods = 0;
  // No period has this length, so the first one is counted too. The loop takes a changed length as
  // the sign of a new period.
  float last = -1;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    if (mover->PeriodLength() != last) {
      last = mover->PeriodLength();
      ++periods;
      EXPECT_GE(mover->PeriodLength(), mover->minTime);
      EXPECT_LE(mover->PeriodLength(), mover->maxTime);
      EXPECT_GE(mover->TargetAngle(), 0);
      EXPECT_LE(mover->TargetAngle(), 360);
    }
    EXPECT_LE(mover->PeriodElapsed(), mover->PeriodLength() + 1e-4f);
    Step();
  }
  // 2400 frames are 40 s. Periods of at most 3 s need at least 14 (the integer 40 / 3 is 13), and
  // the upper bound, about 28.7 for periods of at least 1.5 s, allows 28.
  EXPECT_GT(periods, 40 / 3) << "a new heading at least every maxTime seconds";
  EXPECT_LT(periods, 40 / 1.5f + 2);
}

TEST_F(Wander, TurnTakesTheClampedShareOfTheRemainingAngle) {
  struct Case {
    float rotSpeed;
    float share;  // of the way from 0 to the target after one frame
  };
  // The share is rotSpeed times the frame time, clamped to 0..1: 30 / 60 = 0.5, 600 / 60 = 10
  // gives 1, and -5 gives 0 rather than a turn away from the target.
  const Case cases[] = {{0, 0}, {30, 0.5f}, {600, 1}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotSpeed);
    FreshWorld();
    Make(c.rotSpeed);
    GameController::State = GameState::Playing;
    Step();
    EXPECT_NEAR(mover->CurrentAngle(), mover->TargetAngle() * c.share, 1e-3f);
    EXPECT_EQ(mover->transform().rotation(), Quat::Euler(0, mover->CurrentAngle(), 0));
    // The velocity follows the heading after this frame's turn, not the one before it.
    EXPECT_EQ(body->velocity, mover->transform().forward() * mover->velocity);
  }
}

TEST_F(Wander, WalksAtItsVelocityOnTheGroundPlane) {
  Make();
  mover->velocity = 3;
  GameController::State = GameState::Playing;
  Step(90);
  const Vec3 v = body->velocity;
  EXPECT_NEAR(v.Magnitude(), 3, 1e-4f);
  EXPECT_NEAR(v.y, 0, 1e-5f);
  EXPECT_NEAR(body->transform().position().y, 0, 1e-4f) << "no gravity, height frozen";
  EXPECT_GT(Vec3(body->transform().position()).Magnitude(), 1) << "it got somewhere";
}

TEST_F(Wander, PauseStandsStillAndResumesWithTheSameHeadingAndTimers) {
  Make();
  GameController::State = GameState::Playing;
  Step(20);
  GameController::State = GameState::Pause;
  Step();  // the first paused frame stops the body
  const float cur = mover->CurrentAngle(), target = mover->TargetAngle();
  const float t = mover->PeriodLength(), dt = mover->PeriodElapsed();
  const Vec3 at = body->transform().position();
  Step(120);
  EXPECT_EQ(body->velocity, Vec3::Zero());
  EXPECT_EQ(mover->CurrentAngle(), cur);
  EXPECT_EQ(mover->TargetAngle(), target);
  EXPECT_EQ(mover->PeriodLength(), t);
  EXPECT_EQ(mover->PeriodElapsed(), dt);
  EXPECT_LT((body->transform().position() - at).Magnitude(), 1e-4f);
  GameController::State = GameState::Playing;
  Step();
  // The frame that draws a heading counts 0, so twenty frames gave 19/60 s; resuming adds one
  // frame to that same period instead of drawing a new one.
  EXPECT_NEAR(mover->PeriodElapsed(), dt + 1.0f / 60, 1e-5f);
}

}  // namespace
