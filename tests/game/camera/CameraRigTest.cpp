// The camera rig: the placement while playing, the shake within the rig, the timed zoom
// and offset zoom; CamRot and Follow.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/camera/CamRot.h"
#include "game/camera/CameraController.h"
#include "game/camera/Follow.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/VecExpect.h"

using namespace engine;

namespace {

// Fifty frames make one second, so zoom and shake times convert to frame counts: a 2 s zoom takes
// 100 frames.
constexpr float kFrame = 0.02f;
constexpr Vec3 kRigStart{0, 6, -7};

class CameraRig : public CoreFixture {
 protected:
  // The world owns these, so a pointer is dead once its entity is destroyed. The camera hangs
  // under the rig: a shake shows in its local position, placements and zooms in the rig's world
  // position.
  Entity* rig = nullptr;
  Entity* cam = nullptr;
  Entity* followed = nullptr;
  CameraController* controller = nullptr;

  void SetUp() override {
    CoreFixture::SetUp();
    CameraController::IsZoom = true;  // left over from an earlier rig: cleared on start
    rig = &world->CreateEntity("CameraController");
    rig->transform().SetPosition(kRigStart);
    controller = &rig->AddComponent<CameraController>();
    cam = &world->CreateEntity("Main Camera", &rig->transform());
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    followed = &world->CreateEntity("Player");
    // The controller records its start place on this first step, so the rig must already stand at
    // kRigStart. Moving the rig later does not change the recorded offset.
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame(kFrame);
      world->Step(kFrame);
    }
  }
  Vec3 RigAt() const { return rig->transform().position(); }
  // Placement needs both the Playing state and a followed entity; one alone leaves the rig where
  // it is.
  void Play() {
    GameController::State = GameState::Playing;
    controller->followTf = followed;
  }
};

TEST_F(CameraRig, StartRecordsThePlaceAndClearsTheZoomFlag) {
  EXPECT_FALSE(CameraController::IsZoom);
  EXPECT_EQ(controller->Offset(), kRigStart);
  EXPECT_EQ(controller->DeltaOffset(), Vec3{});
}

TEST_F(CameraRig, PlayingHoldsTheRigAtItsStart) {
  Play();
  followed->transform().SetPosition({3, 0, 9});  // the followed position is not used
  rig->transform().SetPosition({1, 1, 1});
  Frames(1);
  EXPECT_EQ(RigAt(), kRigStart);
}

TEST_F(CameraRig, NotPlacedOutsidePlayingOrWithoutAFollowedEntity) {
  rig->transform().SetPosition({1, 1, 1});
  controller->followTf = followed;
  Frames(2);
  EXPECT_EQ(RigAt(), (Vec3{1, 1, 1}));
  GameController::State = GameState::Playing;
  controller->followTf = nullptr;
  Frames(2);
  EXPECT_EQ(RigAt(), (Vec3{1, 1, 1}));
}

TEST_F(CameraRig, SmoothPlacementClosesTheGapByFrameTimeTimesSpeed) {
  Play();
  controller->isSmooth = true;
  rig->transform().SetPosition(kRigStart + Vec3{10, 0, 0});
  Frames(1);
  // One frame covers 0.02 × 5 = 0.1 of the 10-unit gap and leaves 9. At speed 1000 the factor
  // would be 20, far past the target, without the clamp.
  ExpectNear(RigAt(), kRigStart + Vec3{10 * (1 - kFrame * 5), 0, 0});
  controller->smoothSpeed = 1000;  // clamped to a full step
  Frames(1);
  ExpectNear(RigAt(), kRigStart);
}

TEST_F(CameraRig, ShakeJittersTheCameraWithinTheMagnitudeThenReturnsToTheOrigin) {
  controller->shakeDuration = 0.45f;  // 23 jitters at 0.02 s a frame
  controller->shakeMagnitude = 0.3f;
  // A place other than zero shows that the shake ends at the local origin, not where the camera
  // stood before.
  cam->transform().SetLocalPosition({1, 2, 3});
  controller->Shake();
  bool moved = false;
  // Shake sets the first jitter inside the call, so each pass reads before it steps. 0.45 / 0.02 =
  // 22.5 rounds up to 23 jitters: after 22 steps the last one still shows, and step 23 clears it.
  for (int frame = 0; frame < 22; ++frame) {
    Vec3 p = cam->transform().localPosition();
    EXPECT_LE(std::fabs(p.x), 0.3f);
    EXPECT_LE(std::fabs(p.y), 0.3f);
    EXPECT_FLOAT_EQ(p.z, 0);
    moved |= p.x != 0 || p.y != 0;
    Frames(1);
  }
  EXPECT_TRUE(moved);
  EXPECT_NE(cam->transform().localPosition(), Vec3{}) << "still shaking after 22 frames";
  Frames(1);
  EXPECT_EQ(cam->transform().localPosition(), Vec3{});
  EXPECT_EQ(RigAt(), kRigStart);
}

TEST_F(CameraRig, ShakeOffsetIsTheRigsXyTurnedIntoWorldAxes) {
  rig->transform().SetRotation(Quat::Euler(0, 90, 0));
  controller->shakeMagnitude = 0.5f;
  for (int frame = 0; frame < 10; ++frame) {
    controller->Shake();
    Vec3 p = cam->transform().localPosition();
    // With the rig turned 90 degrees about y, its x axis lies along world z, so the sideways
    // jitter lands in z and x stays near zero.
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_LE(std::fabs(p.z), 0.5f);
  }
}

TEST_F(CameraRig, ZoomMovesTheRigLinearlyOverDistanceOverMagnitudeTimesDuration) {
  Vec3 target = kRigStart + Vec3{0, 0, 20};  // 2 s at 10 units a second
  controller->Zoom(target);
  EXPECT_TRUE(CameraController::IsZoom);
  Frames(50);
  ExpectNear(RigAt(), kRigStart + Vec3{0, 0, 10}, 1e-3f);
  controller->Zoom(kRigStart);  // ignored while one runs
  Frames(49);
  EXPECT_TRUE(CameraController::IsZoom);
  // After 99 of 100 frames about one frame's travel, 0.2 units, is left, which the tolerance
  // allows for. The two frames below include a spare for rounding in the summed time.
  ExpectNear(RigAt(), target, 0.25f);
  Frames(2);
  EXPECT_EQ(RigAt(), target);
  EXPECT_FALSE(CameraController::IsZoom);
}

TEST_F(CameraRig, ZoomOverNoDistanceEndsAtOnce) {
  rig->transform().SetPosition({4, 4, 4});
  controller->Zoom({4, 4, 4});
  EXPECT_FALSE(CameraController::IsZoom);
  EXPECT_EQ(RigAt(), (Vec3{4, 4, 4}));
}

TEST_F(CameraRig, ZoomPlacementComesAfterThePlayingPlacement) {
  Play();
  controller->Zoom(kRigStart + Vec3{10, 0, 0});  // 1 s
  // Playing alone would put the rig back at kRigStart; 25 of 50 frames give 5 of the 10 units
  // because the zoom writes its position last.
  Frames(25);
  ExpectNear(RigAt(), kRigStart + Vec3{5, 0, 0}, 1e-3f);
  Frames(26);
  EXPECT_FALSE(CameraController::IsZoom);
  Frames(1);
  EXPECT_EQ(RigAt(), kRigStart) << "pulled back to the held place once the zoom is over";
}

TEST_F(CameraRig, OffsetZoomMovesTheHeldPlaceToThePoint) {
  Play();
  Vec3 target = kRigStart + Vec3{0, -2, 5};  // about 0.54 s
  controller->OffsetZoom(target);
  // The distance is sqrt(4 + 25) = 5.39 units, about 27 frames. Ten frames fall inside the move
  // and 30 lie past its end, where the rig stays because DeltaOffset has shifted the held place.
  Frames(10);
  Vec3 mid = RigAt();
  EXPECT_GT(mid.z, kRigStart.z + 0.5f);
  EXPECT_LT(mid.z, target.z);
  Frames(20);
  ExpectNear(RigAt(), target, 1e-3f);
  ExpectNear(controller->DeltaOffset(), target - kRigStart, 1e-3f);
}

TEST_F(CameraRig, OffsetZoomOverNoDistanceJumpsAtOnce) {
  rig->transform().SetPosition({2, 2, 2});
  controller->OffsetZoom({2, 2, 2});
  EXPECT_EQ(RigAt(), (Vec3{2, 2, 2}));
}

TEST_F(CameraRig, CamRotFacesTheMainCameraEveryFrame) {
  Entity& label = world->CreateEntity("Label");
  label.AddComponent<CamRot>();
  cam->transform().SetLocalRotation(Quat::Euler(30, 10, 0));
  Frames(1);
  EXPECT_EQ(label.transform().rotation(), Quat::Euler(30, 10, 0));
  // Just the parent turns here, so the label must take the camera's world rotation, not its local
  // one.
  rig->transform().SetRotation(Quat::Euler(0, 45, 0));
  Frames(1);
  EXPECT_EQ(label.transform().rotation(), cam->transform().rotation());
  world->Destroy(*cam);
  Frames(1);
  label.transform().SetRotation(Quat::Euler(0, 0, 5));
  Frames(1);
  EXPECT_EQ(label.transform().rotation(), Quat::Euler(0, 0, 5)) << "no camera: left alone";
}

TEST_F(CameraRig, FollowCopiesThePositionOnly) {
  Entity& name = world->CreateEntity("FollowName");
  name.transform().SetRotation(Quat::Euler(0, 30, 0));
  Follow& follow = name.AddComponent<Follow>();
  Frames(1);
  EXPECT_EQ(name.transform().position(), Vec3{}) << "nothing followed: stays";
  follow.followTf = followed;
  followed->transform().SetPositionAndRotation({1, 2, 3}, Quat::Euler(0, 90, 0));
  Frames(1);
  EXPECT_EQ(name.transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(name.transform().rotation(), Quat::Euler(0, 30, 0));
  world->Destroy(*followed);
  Frames(1);
  // followTf was set to an entity that is now destroyed; Follow must notice this and leave the new
  // position alone.
  name.transform().SetPosition({5, 5, 5});
  Frames(1);
  EXPECT_EQ(name.transform().position(), (Vec3{5, 5, 5}));
}

}  // namespace
