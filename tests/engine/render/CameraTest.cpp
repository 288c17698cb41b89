// Camera projection of known points and the viewport/screen/world conversions.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "tests/support/VecExpect.h"

namespace engine {
namespace {

constexpr float kTol = 1e-3f;  // viewport and world units after a projection

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::width = 540;
    Screen::height = 960;
    cam = &world.CreateEntity("Cam").AddComponent<Camera>();
    cam->entity().tag = "MainCamera";
    cam->fieldOfView = 90;
  }
  World world;
  Camera* cam = nullptr;
};

TEST_F(CameraTest, ProjectsCentreCornersAndPointsBehind) {
  float aspect = 540.0f / 960.0f;
  struct Case {
    Vec3 world, viewport;
  };
  // fov 90: at depth d the view spans ±d vertically and ±d·aspect horizontally.
  const Case cases[] = {
      {{0, 0, 10}, {0.5f, 0.5f, 10}},   {{10 * aspect, 10, 10}, {1, 1, 10}}, {{-10 * aspect, -10, 10}, {0, 0, 10}},
      {{-5 * aspect, 5, 5}, {0, 1, 5}}, {{0, 5, 10}, {0.5f, 0.75f, 10}},     {{0, 0, -4}, {0.5f, 0.5f, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.z);
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, kTol);
    ExpectNear(cam->WorldToScreenPoint(c.world), {c.viewport.x * 540, c.viewport.y * 960, c.viewport.z}, 0.05f);
  }
  // Behind the camera the depth is negative and the picture point mirrors.
  Vec3 behind = cam->WorldToViewportPoint({1, 1, -2});
  EXPECT_LT(behind.z, 0);
  EXPECT_LT(behind.x, 0.5f);
  EXPECT_LT(behind.y, 0.5f);
}

TEST_F(CameraTest, FollowsItsTransformAndInvertsItsProjection) {
  cam->transform().SetPosition({1, 2, 3});
  cam->transform().SetRotation(Quat::Euler(0, 90, 0));  // looking along +x
  ExpectNear(cam->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, kTol);
  EXPECT_LT(cam->WorldToViewportPoint({11, 2, 3 + 5}).x, 0.5f);  // +z is to the camera's left now
  for (Vec3 vp : {Vec3{0.5f, 0.5f, 7}, Vec3{0, 0, 2}, Vec3{0.9f, 0.2f, 30}}) {
    Vec3 w = cam->ViewportToWorldPoint(vp);
    ExpectNear(cam->WorldToViewportPoint(w), vp, kTol);
    Vec3 s = cam->ViewportToScreenPoint(vp);
    ExpectNear(cam->ScreenToWorldPoint(s), w, kTol);
  }
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlaneThroughThePoint) {
  Ray centre = cam->ScreenPointToRay({270, 480, 0});
  ExpectNear(centre.origin, {0, 0, cam->nearClipPlane}, kTol);
  ExpectNear(centre.direction, {0, 0, 1}, kTol);
  Ray corner = cam->ScreenPointToRay({540, 960, 0});
  Vec3 far = corner.GetPoint(100);
  Vec3 vp = cam->WorldToViewportPoint(far);
  EXPECT_NEAR(vp.x, 1, 1e-3f);
  EXPECT_NEAR(vp.y, 1, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  auto& other = world.CreateEntity("Other").AddComponent<Camera>();
  other.depth = -1;
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(Camera::allCameras().front(), &other);  // drawing order by depth
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), &other);  // no tagged one left: the first enabled
  other.entity().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
  EXPECT_EQ(cam->pixelWidth(), 540);
}

TEST_F(CameraTest, OrthographicViewSpansItsSize) {
  cam->orthographic = true;
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToViewportPoint({0, 5, 3}), {0.5f, 1, 3}, kTol);
  ExpectNear(cam->WorldToViewportPoint({-5 * cam->aspect(), -5, 8}), {0, 0, 8}, kTol);
  ExpectNear(cam->ScreenPointToRay({270, 960, 0}).direction, {0, 0, 1}, kTol);
}

}  // namespace
}  // namespace engine
