// What a routed frame leaves laid out when it ends (no drawing): changes made by code
// before the frame, by a widget's own refresh (a slider's fill) and by a click handler
// all show in the widgets' rectangles after that one frame.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

struct FrameLayout : uitest::UiFixture {
  FrameLayout() {
    Entity& bar = Widget("Slider", 270, 300, 400, 40);
    bar.AddComponent<Image>();
    slider = &bar.AddComponent<Slider>();
    Entity& fill = Widget("Fill", 0, 0, 0, 0, &bar.transform());
    fill.GetComponent<RectTransform>()->Stretch();
    slider->fillRect = fill.GetComponent<RectTransform>();
    grow = &MakeButton("Grow", 270, 700, 100, 50);
    grow->onClick.AddListener([this] { grow->entity().GetComponent<RectTransform>()->sizeDelta = {160, 50}; });
    Frame();
  }
  float FillWidth() const { return slider->fillRect->rect().width; }
  float GrowWidth() const { return grow->entity().GetComponent<RectTransform>()->rect().width; }
  Slider* slider;
  Button* grow;
};

}  // namespace

TEST_F(FrameLayout, CodeRefreshAndClickChangesShowAfterOneFrame) {
  EXPECT_FLOAT_EQ(FillWidth(), 0);
  slider->value = 0.5f;  // code changes the value; the fill follows in the slider's refresh
  Frame();
  EXPECT_FLOAT_EQ(FillWidth(), 200);

  grow->entity().GetComponent<RectTransform>()->sizeDelta = {120, 50};  // by code, pointer idle
  Frame();
  EXPECT_FLOAT_EQ(GrowWidth(), 120);

  Tap(270, 700);  // the click handler resizes the button within the frame
  EXPECT_FLOAT_EQ(GrowWidth(), 160);
}

// Routed frames lay out hidden widgets only when the hierarchy changed (a hidden widget
// made this frame has its rectangle after it); one moved and resized while hidden still
// answers at its new place from the frame it is shown in.
TEST_F(FrameLayout, HiddenWidgetsAreLaidOutWhenMadeAndWhenShown) {
  int clicks = 0;
  Button& later = MakeButton("Later", 100, 100, 60, 40, &clicks);
  later.entity().SetActive(false);
  Frame();
  auto* rt = later.entity().GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->rect().width, 60);
  Frame();  // nothing changes in the hierarchy: hidden widgets wait
  rt->anchoredPosition = {400, 500};
  rt->sizeDelta = {80, 60};
  Frame();
  later.entity().SetActive(true);
  Tap(435, 525);  // inside the new rectangle only
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(rt->rect().width, 80);
  Tap(100, 100);  // the old place
  EXPECT_EQ(clicks, 1);
}
