// The two pointer-driven movement controllers under scripted input: the chase of a
// dragged ground point with its slow-down and snap, the sideways slide by "Mouse X",
// and both standing still outside Playing unless told to run.
#include <cmath>
#include <string>

#include "engine/math/Quat.h"
#include "game/behaviours/PlayerCollectCubesController.h"
#include "game/behaviours/PlayerHoleIoController.h"
#include "tests/game/behaviours/ControllerFixture.h"

using namespace engine;

namespace {
constexpr float kTol = 1e-3f;  // velocities and positions after a few fixed steps
}  // namespace

TEST_F(ControllerTest, CollectCubesStartsWithoutGravityOnTheGroundPlane) {
  MakeBody<PlayerCollectCubesController>({0, 0, 0});
  Play("", 1);
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(static_cast<int>(body->constraints), 4 + 112);
}

TEST_F(ControllerTest, CollectCubesHeadsForTheOriginBeforeAnyDrag) {
  struct Case {
    Vec3 start;
    Vec3 velocity;  // after the first frame: toward the origin, slower inside disTh
  };
  const Case cases[] = {
      {{20, 0, 0}, {-10, 0, 0}},
      {{0, 0, 5}, {0, 0, -5}},  // 5 units away with disTh 10 and speed 10: speed 5
      {{-3, 0, -4}, {3, 0, 4}},
  };
  for (const Case& tc : cases) {
    Fresh();
    MakeBody<PlayerCollectCubesController>(tc.start);
    Play("", 1);
    ExpectNear(body->velocity, tc.velocity, kTol);
    ExpectNear(body->entity().transform().forward(), tc.velocity.Normalized(), kTol);
  }
}

TEST_F(ControllerTest, CollectCubesDragMapsScreenUpToWorldForward) {
  MakeBody<PlayerCollectCubesController>({2, 0, 1});
  // Drag 100 px right and 250 px up: the target is the press-time position + (2, 0, 5).
  Play("0 down 100 100\n1 move 200 350\n", 2);
  Vec3 v = body->velocity;
  ExpectNear(v.Normalized(), Vec3{2, 0, 5}.Normalized(), kTol);
  EXPECT_NEAR(v.Magnitude(), std::sqrt(29.0f), 0.05f);  // top speed 10 is reached only at 10 units

  Play("", 600);  // still held: the body closes in and snaps onto the target
  ExpectNear(body->position(), {4, 0, 6}, kTol);
  ExpectNear(body->velocity, {0, 0, 0}, kTol);
}

TEST_F(ControllerTest, CollectCubesTargetStaysWhereTheDragLeftIt) {
  MakeBody<PlayerCollectCubesController>({0, 0, 0});
  Play("0 down 100 100\n1 move 100 200\n2 up 100 200\n", 3);  // target (0, 0, 2)
  Play("", 600);
  ExpectNear(body->position(), {0, 0, 2}, kTol);
}

TEST_F(ControllerTest, ControllersStandStillOutsidePlayingUnlessTold) {
  struct Case {
    GameState state;
    bool isPlaying;
    bool moves;
  };
  const Case cases[] = {
      {GameState::Pause, false, false},
      {GameState::Starting, false, false},
      {GameState::Pause, true, true},
      {GameState::Playing, false, true},
  };
  for (const Case& tc : cases) {
    GameController::State = tc.state;
    {
      Fresh();
      MakeBody<PlayerCollectCubesController>({10, 0, 0}).isPlaying = tc.isPlaying;
      Play("", 1);
      body->velocity = {1, 1, 1};
      Play("", 1);
      EXPECT_EQ(body->velocity.SqrMagnitude() > 1, tc.moves) << "collect cubes";
    }
    {
      Fresh();
      MakeBody<PlayerHoleIoController>({0, 0, 0}).isPlaying = tc.isPlaying;
      Play("", 1);
      body->velocity = {0, 0, 0};
      Play(std::to_string(frame) + " down 100 100\n" + std::to_string(frame + 1) + " move 140 100\n", 2);
      EXPECT_EQ(body->velocity.SqrMagnitude() > 1, tc.moves) << "hole io";
    }
  }
}

TEST_F(ControllerTest, HoleIoStartsWithOnlySidewaysMotionFree) {
  MakeBody<PlayerHoleIoController>({0, 0, 0});
  Play("", 1);
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(static_cast<int>(body->constraints), 4 + 8 + 112);
}

TEST_F(ControllerTest, HoleIoFollowsThisFramesPointerTravelFrameByFrame) {
  PlayerHoleIoController& c = MakeBody<PlayerHoleIoController>({0, 0, 0});
  c.speed = 10;
  // "Mouse X" is the frame's travel in pixels × 0.05, so 20 px gives 1 and speed 10.
  const std::string script =
      "0 down 270 480\n"
      "1 move 290 480\n"
      "3 move 250 480\n"
      "5 up 250 480\n";
  const float expectedX[] = {0, 10, 0, -20, 0, 0};
  for (float x : expectedX) {
    Play(script, 1);
    ExpectNear(body->velocity, {x, 0, 0}, kTol);
  }
}

TEST_F(ControllerTest, HoleIoSlidesAlongItsOwnRightDirection) {
  PlayerHoleIoController& c = MakeBody<PlayerHoleIoController>({0, 0, 0});
  c.speed = 10;
  body->entity().transform().SetRotation(Quat::Euler(0, 90, 0));  // right is now -z
  Play("0 down 270 480\n1 move 290 480\n", 2);
  ExpectNear(body->velocity, {0, 0, -10}, kTol);
}

TEST_F(ControllerTest, HoleIoStopsOnAReleaseThatComesWithMotion) {
  MakeBody<PlayerHoleIoController>({0, 0, 0});
  Play("0 down 270 480\n1 move 290 480\n2 move 300 480\n2 up 300 480\n", 3);
  ExpectNear(body->velocity, {0, 0, 0}, kTol);
}
