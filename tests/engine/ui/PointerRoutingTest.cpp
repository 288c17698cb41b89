// Pointer routing: the top-most active widget under the pointer takes the press; a click
// needs both the press and the release over the same widget.
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace engine;
using Routing = uitest::UiFixture;

// Both buttons span y 430 to 530; the lower covers x 170 to 370 and the upper x 200 to 400, so x
// 260 hits both and x 180 just the lower.
TEST_F(Routing, OverlappingButtonsLaterSiblingOnTop) {
  int under = 0, over = 0;
  MakeButton("Under", 270, 480, 200, 100, &under);
  Button& top = MakeButton("Over", 300, 480, 200, 100, &over);
  Tap(260, 480);  // inside both
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  Tap(180, 480);  // only inside the lower one
  EXPECT_EQ(under, 1);
  // The counters run on: this tap takes the lower button from 1 to 2 while the upper stays at 1,
  // so sibling order decides who is on top, not creation order.
  top.entity().transform().SetAsFirstSibling();  // now drawn first, so below
  Tap(260, 480);
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);
}

// The buttons cover the same area, so a tap the upper one does not take must reach the lower one.
// Each change is undone before the next case to test one cause at a time, and three cases leave
// three clicks below.
TEST_F(Routing, InactiveDisabledAndNonTargetWidgetsAreSkipped) {
  int under = 0, over = 0;
  MakeButton("Under", 270, 480, 200, 100, &under);
  Button& top = MakeButton("Over", 270, 480, 200, 100, &over);
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"inactive entity", [&] { top.entity().SetActive(false); }, [&] { top.entity().SetActive(true); }},
      {"disabled graphic", [&] { top.entity().GetComponent<Image>()->SetEnabled(false); },
       [&] { top.entity().GetComponent<Image>()->SetEnabled(true); }},
      {"not a raycast target", [&] { top.entity().GetComponent<Image>()->raycastTarget = false; },
       [&] { top.entity().GetComponent<Image>()->raycastTarget = true; }},
  };
  for (const Case& c : cases) {
    c.change();
    Tap(270, 480);
    c.undo();
    EXPECT_EQ(over, 0) << c.name;
  }
  EXPECT_EQ(under, 3);
}

// Unlike a skipped widget, the button still has an image that is a raycast target, so it takes the
// press and the lower button gets nothing.
TEST_F(Routing, NonInteractableButtonBlocksButDoesNotClick) {
  int under = 0, over = 0;
  MakeButton("Under", 270, 480, 200, 100, &under);
  Button& top = MakeButton("Over", 270, 480, 200, 100, &over);
  top.interactable = false;
  Tap(270, 480);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 0);
  EXPECT_TRUE(EventSystem::pointerConsumedThisFrame());
}

TEST_F(Routing, ClickNeedsPressAndReleaseInside) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {270, 480}, {280, 470}, 1},
      {"release outside", {270, 480}, {500, 900}, 0},
      {"press outside, release inside", {500, 900}, {270, 480}, 0},
      {"both outside", {10, 10}, {12, 12}, 0},
  };
  for (const Case& c : cases) {
    int clicks = 0;
    Button& b = MakeButton(c.name, 270, 480, 100, 50, &clicks);
    Down(c.down.x, c.down.y);
    EXPECT_EQ(clicks, 0) << c.name << ": nothing on the press frame";
    Move(c.up.x, c.up.y);
    Up(c.up.x, c.up.y);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // The listener holds a pointer to this pass's local counter. Deactivating the button keeps
    // later presses at the same place from reaching it once that counter is out of scope.
    b.entity().SetActive(false);
  }
}

TEST_F(Routing, FrameByFramePressState) {
  int clicks = 0;
  Button& b = MakeButton("B", 270, 480, 100, 50, &clicks);
  struct Step {
    const char* name;
    std::initializer_list<Ev> events;
    SelectionState state;
    // A running total, since one button goes through all the steps in order.
    int clicks;
    // True just for frames with a press on the button; holding, releasing and hovering leave it
    // false, as does a press on empty canvas.
    bool consumed;
  };
  const Step steps[] = {
      {"hover", {{PointerEvent::Move, 270, 480}}, SelectionState::Highlighted, 0, false},
      {"press", {{PointerEvent::Down, 270, 480}}, SelectionState::Pressed, 0, true},
      {"held", {}, SelectionState::Pressed, 0, false},
      {"release", {{PointerEvent::Up, 270, 480}}, SelectionState::Highlighted, 1, false},
      {"away", {{PointerEvent::Move, 10, 10}}, SelectionState::Normal, 1, false},
      {"tap in one frame",
       {{PointerEvent::Down, 270, 480}, {PointerEvent::Up, 270, 480}},
       SelectionState::Highlighted,
       2,
       true},
      {"press outside", {{PointerEvent::Down, 10, 10}}, SelectionState::Normal, 2, false},
  };
  for (const Step& s : steps) {
    Frame(s.events);
    EXPECT_EQ(b.state(), s.state) << s.name;
    EXPECT_EQ(clicks, s.clicks) << s.name;
    EXPECT_EQ(EventSystem::pointerConsumedThisFrame(), s.consumed) << s.name;
  }
}

TEST_F(Routing, PointerOverWidgetIncludesPlainImages) {
  Entity& panel = Widget("Panel", 270, 200, 200, 100);
  panel.AddComponent<Image>();
  Frame({{PointerEvent::Move, 270, 200}});
  EXPECT_TRUE(EventSystem::IsPointerOverWidget());
  Frame({{PointerEvent::Move, 270, 600}});
  EXPECT_FALSE(EventSystem::IsPointerOverWidget());
}

TEST_F(Routing, ClickOnChildLabelReachesTheButton) {
  int clicks = 0;
  Button& b = MakeButton("B", 270, 480, 200, 80, &clicks);
  Entity& label = Widget("Label", 270, 480, 200, 80, &b.entity().transform());
  // Widget measures 270, 480 from the button's lower-left corner at (170, 440), which would put
  // the label far from the tap; stretching makes it cover the button.
  label.GetComponent<RectTransform>()->Stretch();
  label.AddComponent<Image>();  // a graphic on top, inside the button
  Tap(270, 480);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, ListenerThatDeactivatesItsButtonIsSafe) {
  int clicks = 0;
  Button& b = MakeButton("B", 270, 480, 100, 50, &clicks);
  // Runs while this button's click is being delivered. The second tap then finds no active widget,
  // so the count stays at 1.
  b.onClick.AddListener([&] { b.entity().SetActive(false); });
  Tap(270, 480);
  Tap(270, 480);
  EXPECT_EQ(clicks, 1);
}
