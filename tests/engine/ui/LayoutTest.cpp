// Rectangle layout from anchors, pivots, sizes and anchored positions; canvas scaling.
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace engine;

namespace {

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedRect;   // own local space
  Vec2 expectedPivot;  // in the parent's space
};

void ExpectRect(Rect a, Rect b, const char* name) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << name;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << name;
  EXPECT_NEAR(a.width, b.width, 1e-4f) << name;
  EXPECT_NEAR(a.height, b.height, 1e-4f) << name;
}

}  // namespace

TEST(RectLayout, AnchorsAndPivotsPlaceTheRectangle) {
  // Parent: 400×200 with its pivot at its centre.
  const Rect parent(-200, -100, 400, 200);
  const LayoutCase cases[] = {
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
      {"stretch wide, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {-200, -40, 400, 40}, {0, 100}},
      {"lower-left corner, pivot 0", {0, 0}, {0, 0}, {0, 0}, {50, 30}, {10, 5}, {0, 0, 50, 30}, {-190, -95}},
      {"upper-right corner, pivot 1", {1, 1}, {1, 1}, {1, 1}, {50, 30}, {-10, -5}, {-50, -30, 50, 30}, {190, 95}},
      {"centre, pivot 0.5", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 40}, {15, -5}, {-40, -20, 80, 40}, {15, -5}},
      {"centre, pivot 0", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, {0, 0}, {0, 0, 80, 40}, {0, 0}},
      {"centre, pivot 1", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {80, 40}, {0, 0}, {-80, -40, 80, 40}, {0, 0}},
      {"stretched x with pivot 0 keeps the left edge",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0, 0.5f},
       {0, 20},
       {0, 0},
       {0, -10, 200, 20},
       {-100, 0}},
  };
  for (const LayoutCase& c : cases) {
    RectLayout l = ComputeRectLayout(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
    ExpectRect(l.rect, c.expectedRect, c.name);
    EXPECT_NEAR(l.pivotInParent.x, c.expectedPivot.x, 1e-4f) << c.name;
    EXPECT_NEAR(l.pivotInParent.y, c.expectedPivot.y, 1e-4f) << c.name;
  }
}

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
  struct Case {
    Vec2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {{540, 960}, 0.5f, 1}, {{1080, 1920}, 0.5f, 2},          {{1080, 960}, 0, 2},
      {{1080, 960}, 1, 1},   {{1080, 960}, 0.5f, 1.41421356f}, {{270, 480}, 0.5f, 0.5f},
      {{0, 960}, 0.5f, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(CanvasScale(c.screen, {540, 960}, c.match), c.expected, 1e-5f);
}

using CanvasLayout = uitest::UiFixture;

TEST_F(CanvasLayout, NestedWidgetsLandAtScreenPixels) {
  Entity& panel = Widget("Panel", 270, 480, 300, 200);
  Entity& corner = world.CreateEntity("Corner", &panel.transform());
  auto& rt = corner.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {1, 0};  // lower-right corner of the panel
  rt.pivot = {1, 0};
  rt.sizeDelta = {40, 20};
  canvas->LayOut();
  // Panel spans x 120...420, y 380...580; the corner widget ends at its lower right.
  EXPECT_NEAR(corner.transform().position().x, 420, 1e-3f);
  EXPECT_NEAR(corner.transform().position().y, 380, 1e-3f);
  EXPECT_TRUE(rt.ContainsWorldPoint({400, 390, 0}));
  EXPECT_FALSE(rt.ContainsWorldPoint({370, 390, 0}));
  // The pivot is the local origin: a canvas point maps to coordinates from it.
  Vec3 local = corner.transform().InverseTransformPoint({410, 395, 0});
  EXPECT_NEAR(local.x, -10, 1e-3f);
  EXPECT_NEAR(local.y, 15, 1e-3f);
}

TEST_F(CanvasLayout, CanvasScalesWithTheScreen) {
  Screen::width = 1080;
  Screen::height = 1920;
  Entity& w = Widget("W", 100, 100, 50, 50);
  canvas->LayOut();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  EXPECT_NEAR(w.transform().position().x, 200, 1e-3f);
  EXPECT_TRUE(w.GetComponent<RectTransform>()->ContainsWorldPoint({245, 245, 0}));
}

// A phone's notch: the screen is taller than the canvas's reference by the insets, and
// the canvas lays out in what is left, so its top and bottom widgets stay clear of them.
TEST_F(CanvasLayout, CanvasKeepsInsideTheSafeInsets) {
  Screen::height = 960 + 90 + 30;
  Screen::safeTop = 90;
  Screen::safeBottom = 30;
  Entity& top = world.CreateEntity("Top", &canvasEntity->transform());
  auto& rt = top.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};  // centre top
  rt.sizeDelta = {100, 40};
  canvas->LayOut();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  EXPECT_NEAR(top.transform().position().y, 30 + 960, 1e-3f);  // just under the top inset
  EXPECT_TRUE(rt.ContainsWorldPoint({270, 30 + 960 - 20, 0}));
  EXPECT_FALSE(rt.ContainsWorldPoint({270, 30 + 960 + 20, 0}));
}

TEST_F(CanvasLayout, DirectLocalPositionMovesAreKept) {
  Entity& w = Widget("Dot", 100, 100, 10, 10);
  auto* rt = w.GetComponent<RectTransform>();
  canvas->LayOut();
  w.transform().SetLocalPosition({-170 + 95, -380, 0});  // relative to the canvas centre
  canvas->LayOut();
  EXPECT_NEAR(w.transform().localPosition().x, -75, 1e-3f);
  EXPECT_NEAR(rt->anchoredPosition.x, 195, 1e-3f);  // from the lower-left anchor at x -270
  rt->anchoredPosition.x = 10;                      // anchored position set afterwards wins
  canvas->LayOut();
  EXPECT_NEAR(w.transform().position().x, 10, 1e-3f);
}

TEST_F(CanvasLayout, GroupWithoutRectTransformPassesTheRectThrough) {
  Entity& group = world.CreateEntity("Group", &canvasEntity->transform());
  group.transform().SetLocalPosition({30, 0, 0});
  Entity& child = world.CreateEntity("Child", &group.transform());
  auto& rt = child.AddComponent<RectTransform>();
  rt.Stretch(10);
  canvas->LayOut();
  EXPECT_NEAR(rt.rect().width, 520, 1e-3f);
  EXPECT_NEAR(child.transform().position().x, 270, 1e-3f);
}
