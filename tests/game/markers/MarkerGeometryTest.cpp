// The markers' numbers: icon scale by distance and type, the label text with its colour
// tag, the on-screen bounds, the edge point and the reference-resolution scaling.
#include <gtest/gtest.h>

#include "MarkerFixture.h"
#include "game/characters/HWPUtility.h"

using namespace engine;

namespace {

struct ScaleCase {
  HWPType type;
  float dist;
  float k;
};

TEST(MarkerScale, FollowsTypeAndDistance) {
  const ScaleCase cases[] = {
      {HWPType::Decreasing, 10, 2.26f}, {HWPType::Decreasing, 80, 3.7f}, {HWPType::Decreasing, 50, 3.7f},
      {HWPType::Increasing, 0, 1.9f},   {HWPType::Increasing, 50, 0.1f}, {HWPType::None, 10, 50},
  };
  for (const ScaleCase& c : cases)
    EXPECT_NEAR(HWPManager::HudScale(c.type, c.dist, 50, 50), c.k, 1e-5f) << int(c.type) << " at " << c.dist;
}

TEST(MarkerLabel, DistanceInBracketsUnderTheColourTag) {
  EXPECT_EQ(HWPManager::DistanceLabel("", 1234.4f, false), "<color=whitte>[1,234m]</color>");
  EXPECT_EQ(HWPManager::DistanceLabel("Ann", 12.5f, false), "Ann\n<color=whitte>[13m]</color>");
  EXPECT_EQ(HWPManager::DistanceLabel("Ann", 7, true), "Ann\n <color=whitte>[7m]</color>");
}

TEST(MarkerEdgePoint, LeavesThroughTheSideOrTopKeptHalfASizeInside) {
  // 540 × 960: slope 16/9. Straight right of the centre: the right edge, same height.
  Vec2 p = HWPUtility::EdgePoint(1000, 480, 30, 540, 960);
  EXPECT_NEAR(p.x, 525, 1e-3f);
  EXPECT_NEAR(p.y, 480, 1e-3f);
  // Straight above (GUI y down): the top edge.
  p = HWPUtility::EdgePoint(270, -500, 30, 540, 960);
  EXPECT_NEAR(p.x, 270, 1e-3f);
  EXPECT_NEAR(p.y, 15, 1e-3f);
  // Down and to the left, steeper than the diagonal: the bottom edge, on the line.
  p = HWPUtility::EdgePoint(170, 1480, 0, 540, 960);
  EXPECT_NEAR(p.y, 960, 1e-3f);
  EXPECT_NEAR(p.x, 270 - 100 * (480.0f / 1000), 1e-3f);
}

TEST(MarkerRotation, AddsAHalfTurnWhenPointingLeft) {
  EXPECT_NEAR(HWPUtility::GetRotation(0, 0, 1, 1), 45, 1e-4f);
  EXPECT_NEAR(HWPUtility::GetRotation(0, 0, -1, 1), 135, 1e-4f);
}

using MarkerScreen = MarkerFixture;

TEST_F(MarkerScreen, ViewportBoundsAreInclusiveAtPoint999) {
  Entity& ahead = world.CreateEntity("Ahead");
  ahead.transform().SetPosition({0, 0, 10});
  EXPECT_TRUE(HWPUtility::isOnScreen({0.999f, 0.5f, 10}, ahead.transform()));
  EXPECT_FALSE(HWPUtility::isOnScreen({0.9991f, 0.5f, 10}, ahead.transform()));
  EXPECT_TRUE(HWPUtility::isOnScreen({0.5f, 0.001f, 10}, ahead.transform()));
  ahead.transform().SetPosition({0, 0, -10});
  EXPECT_FALSE(HWPUtility::isOnScreen({0.5f, 0.5f, 10}, ahead.transform())) << "behind the camera";
}

TEST_F(MarkerScreen, AutoScaleLeavesRectanglesUnchanged) {
  manager->Update();
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(HWPUtility::ScalerRect(r), r);
  manager->AutoScale = false;
  manager->m_ReferenceResolution = {270, 480};
  EXPECT_EQ(HWPUtility::ScalerRect(r), (Rect{20, 40, 60, 80}));
}

}  // namespace
