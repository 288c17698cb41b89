// The small UI behaviours: skinning from a shared palette, the subtree fade and the
// scene-wide colour swap, the blinking text and the tutorial hand's path.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/ui/BlinkText.h"
#include "game/ui/FlexibleUI.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/UIChange.h"

using namespace engine;

namespace {

// Sets up small UI components in an otherwise empty world, then either calls their operation
// directly or steps frames of this length, and compares the resulting colours and positions. The
// skinning cases hold the palette through a shared pointer, so a change to it takes effect at the
// widget's next OnSkinUI. The fade, the blink and the hand advance with the world's steps, so
// their expected values follow from the frame count times this length.
constexpr float kFrame = 1.0f / 60;

struct Effects : ::testing::Test {
  // The time scale is global, so a value left behind by an earlier test would otherwise change how
  // far each step moves the animations.
  Effects() { Time::timeScale = 1; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  World world;
};

TEST_F(Effects, SkinIndexPastThePaletteUsesTheFirstEntry) {
  auto skin = std::make_shared<FlexibleUIData>();
  skin->colors = {Color::Red(), Color::Green(), Color::Blue()};
  skin->fonts = {Font::Default()};
  Entity& e = world.CreateEntity("Widget");
  e.AddComponent<Image>();
  auto& flex = e.AddComponent<FlexibleUIType>();
  flex.skinData = skin;
  // Index 5 in a palette of three falls back to entry 0, red. Wrapping round would give 5 % 3 = 2,
  // blue, so the check tells the two rules apart.
  flex.colorIdx = 5;
  flex.OnSkinUI();
  EXPECT_EQ(e.GetComponent<Image>()->color, Color::Red());
  flex.colorIdx = 2;
  flex.OnSkinUI();
  EXPECT_EQ(e.GetComponent<Image>()->color, Color::Blue());
  skin->isUpdate = false;
  // Index 1 would turn the image green if the skin were still applied.
  flex.colorIdx = 1;
  flex.OnSkinUI();
  EXPECT_EQ(e.GetComponent<Image>()->color, Color::Blue()) << "skinning off";
}

TEST_F(Effects, TextSkinsKeepAlphaWhenAskedAndShadowsTakeTheColour) {
  auto skin = std::make_shared<FlexibleUIData>();
  skin->colors = {Color{0.2f, 0.4f, 0.6f, 1}};
  Entity& e = world.CreateEntity("Caption");
  Text& text = e.AddComponent<Text>();
  text.color = {1, 1, 1, 0.3f};
  Shadow& shadow = e.AddComponent<Shadow>();
  auto& flex = e.AddComponent<FlexibleUIType>();
  flex.skinData = skin;
  flex.type = FlexibleUIType::UIType::TextColor;
  // With this flag the text takes red, green and blue from the palette but keeps its own alpha of
  // 0.3. Once it is cleared further down, the palette's alpha of 1 replaces it.
  flex.isAplha = true;
  flex.OnSkinUI();
  EXPECT_EQ(text.color, (Color{0.2f, 0.4f, 0.6f, 0.3f}));
  flex.type = FlexibleUIType::UIType::Shadow;
  flex.OnSkinUI();
  EXPECT_EQ(shadow.effectColor, (Color{0.2f, 0.4f, 0.6f, 1}));
  flex.type = FlexibleUIType::UIType::Text;  // the font set is empty: colour only, no crash
  flex.isAplha = false;
  flex.OnSkinUI();
  EXPECT_EQ(text.color.a, 1);
}

// Alpha records the subtree's current alphas, and each later frame writes recorded alpha times
// fade.alpha: 0.8 * 0.5 = 0.4. The factor 2 is clamped to 1 and brings back 0.8, which works only
// because the recorded value is scaled, not the 0.4 on screen.
TEST_F(Effects, SubtreeFadeScalesRecordedAlphasAndClamps) {
  Entity& root = world.CreateEntity("Panel");
  Entity& child = world.CreateEntity("Picture", &root.transform());
  Image& image = child.AddComponent<Image>();
  image.color.a = 0.8f;
  auto& fade = root.AddComponent<UIChange>();
  fade.alpha = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(image.color.a, 0.8f) << "nothing recorded yet";
  fade.Alpha();
  Step();
  EXPECT_FLOAT_EQ(image.color.a, 0.4f);
  fade.alpha = 2;
  Step();
  EXPECT_FLOAT_EQ(fade.alpha, 1);
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
}

// The swap reaches entities unrelated to the one holding UIChange, and decides per component: on
// entity B the image changes while the text, different only in its alpha of 0.99, stays.
TEST_F(Effects, ColourSwapTouchesOnlyExactMatches) {
  Entity& a = world.CreateEntity("A");
  Text& exact = a.AddComponent<Text>();
  exact.color = Color::Red();
  Entity& b = world.CreateEntity("B");
  Text& near = b.AddComponent<Text>();
  near.color = {1, 0, 0, 0.99f};
  Image& image = b.AddComponent<Image>();
  image.color = Color::Red();
  auto& change = world.CreateEntity("Change").AddComponent<UIChange>();
  change.color = Color::Red();
  change.color2 = Color::Blue();
  change.Color();
  EXPECT_EQ(exact.color, Color::Blue());
  EXPECT_EQ(image.color, Color::Blue());
  EXPECT_EQ(near.color, (Color{1, 0, 0, 0.99f}));
}

TEST_F(Effects, BlinkFadesOutForItsDurationThenBackIn) {
  Entity& e = world.CreateEntity("Blink");
  Text& text = e.AddComponent<Text>();
  auto& blink = e.AddComponent<BlinkText>();
  Step();  // Start, then the first frame's step down
  EXPECT_NEAR(text.color.a, 1 - kFrame, 1e-4f);
  float lowest = 1;
  int flipFrame = -1;
  // Frame 1 has already run above, so f counts frames from the start. The loop ends at 130 / 60,
  // about 2.17 s, long enough for the way down and the way back up.
  for (int f = 2; f <= 130; ++f) {
    const bool wasDown = blink.isAlphaDown;
    Step();
    lowest = std::min(lowest, text.color.a);
    if (wasDown && !blink.isAlphaDown) flipFrame = f;
  }
  // Alpha moves by one frame's length at a time, so the lowest value seen may miss 0 by up to that
  // much.
  EXPECT_NEAR(lowest, 0, kFrame + 1e-3f);
  // t leaves [0, 1] on the first frame it goes below 0: frame 61 (t = 1 - 61/60).
  EXPECT_EQ(flipFrame, 61);
  EXPECT_GT(text.color.a, 0.9f) << "back near full after two seconds";
}

TEST_F(Effects, TutorialHandWalksTheClosedPath) {
  Entity& e = world.CreateEntity("Tutorial");
  e.transform().SetPosition({100, 0, 0});
  Entity& hand = world.CreateEntity("Hand");
  auto& tut = e.AddComponent<TutorialHand>();
  tut.handTf = &hand;
  tut.points = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}};
  tut.speed = 0;
  Step(3);
  ASSERT_FALSE(tut.path().empty());
  // Path samples are relative to the tutorial entity, so its position of 100 on x is added to get
  // the hand's world position.
  const Vec3 first = tut.path()[0] + Vec3{100, 0, 0};
  EXPECT_LT(Distance(hand.transform().position(), first), 1e-3f) << "speed 0 rests on the first sample";
  const auto& lis = tut.path();
  // One and a half spacings along lies halfway between samples 1 and 2, so GetPoint must
  // interpolate between them and not snap to one.
  const float mid = tut.spacing * 1.5f;
  EXPECT_LT(Distance(tut.GetPoint(mid), (lis[1] + lis[2]) * 0.5f), 1e-3f);
  // A lap has as many gaps as samples, because the stretch from the last sample back to the first
  // counts too. Distances past a lap wrap, so lap + 1 is the same place as 1.
  const float lap = tut.spacing * lis.size();
  EXPECT_LT(Distance(tut.GetPoint(lap + 1), tut.GetPoint(1)), 1e-3f) << "one lap later, the same place";
}

// A hand is assigned but no points are, so stepping must leave it where it was put.
TEST_F(Effects, TutorialHandWithoutAPathStaysPut) {
  Entity& hand = world.CreateEntity("Hand");
  hand.transform().SetPosition({5, 5, 5});
  auto& tut = world.CreateEntity("Tutorial").AddComponent<TutorialHand>();
  tut.handTf = &hand;
  Step(2);
  EXPECT_EQ(hand.transform().position(), (Vec3{5, 5, 5}));
}

}  // namespace
