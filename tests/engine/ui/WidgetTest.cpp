// Widgets driven by scripted pointer and keyboard input: text input editing, slider drag,
// toggle, drop-down, and image fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// A text field spanning x 120 to 420 and y 450 to 510, so a tap at (270, 480) starts editing and
// one at (20, 20) falls outside. Its label is stretched over it and shows the text.
struct InputFieldFixture : uitest::UiFixture {
  InputFieldFixture() {
    Entity& e = Widget("PlayerName", 270, 480, 300, 60);
    e.AddComponent<Image>();
    field = &e.AddComponent<InputField>();
    Entity& label = Widget("Text", 0, 0, 0, 0, &e.transform());
    label.GetComponent<RectTransform>()->Stretch();
    field->textComponent = &label.AddComponent<Text>();
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }
  InputField* field;
  // The texts passed to the two events, oldest first. Setting the field's text from code adds
  // nothing to changes.
  std::vector<std::string> changes, ends;
};

}  // namespace

// Each step types its whole string in one frame and carries on from the text the step before left.
// Focusing puts the caret after the existing text, so "ex" is appended to "Al".
TEST_F(InputFieldFixture, TypingBackspaceAndEnter) {
  field->text = "Al";
  Tap(270, 480);
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(field->caretPosition(), 2);
  struct Step {
    const char* typed;
    const char* text;
    bool focused;
  };
  const Step steps[] = {
      {"ex", "Alex", true}, {"\b", "Ale", true},   {"\b\b\b\b\b", "", true},  // backspace at the start
      {"Bo", "Bo", true},   {"b\n", "Bob", false}, {"zz", "Bob", false},      // not editing any more
  };
  for (const Step& s : steps) {
    Frame({}, s.typed);
    EXPECT_EQ(field->text, s.text) << s.typed;
    EXPECT_EQ(field->isFocused(), s.focused) << s.typed;
  }
  // One call per frame that changed the text, not one per character: "ex" reports "Alex" alone,
  // and five backspaces on "Ale" report a single empty string. The newline reports "Bob" as a
  // change and as the end of editing, and "zz" reports nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"Alex", "Ale", "", "Bo", "Bob"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(field->textComponent->text, "Bob");
}

TEST_F(InputFieldFixture, PressElsewhereEndsEditingOnce) {
  Tap(270, 480);
  Frame({}, "Zoé");  // a two-byte letter
  Tap(20, 20);
  // Editing has already ended, so this second tap must not add another entry to ends.
  Tap(20, 20);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Zoé"}));
  Tap(270, 480);
  Frame({}, "\b");
  EXPECT_EQ(field->text, "Zo");  // the whole letter goes
}

TEST_F(InputFieldFixture, CharacterLimitAndControlCharacters) {
  field->characterLimit = 3;
  Tap(270, 480);
  // The literal is split because a hex escape takes in every hex digit after it, so "\x01cd" would
  // be read as one character. The tab and the control character are dropped without using up the
  // limit: a, b and c fill it, and d is refused.
  Frame({}, std::string("a\tb\x01") + "cd");
  EXPECT_EQ(field->text, "abc");
}

// Covers three states: empty and idle shows the placeholder, empty but focused hides it, and
// filled but idle hides it too, since the newline ends editing with "x" in the field.
TEST_F(InputFieldFixture, PlaceholderShowsOnlyWhenEmptyAndIdle) {
  Entity& ph = Widget("Placeholder", 0, 0, 0, 0, &field->entity().transform());
  field->placeholder = &ph.AddComponent<Text>();
  Frame();
  EXPECT_TRUE(field->placeholder->enabled());
  Tap(270, 480);
  EXPECT_FALSE(field->placeholder->enabled());
  Frame({}, "x\n");
  EXPECT_FALSE(field->placeholder->enabled());
}

namespace {

// The value follows the pointer's x as min + (x - 70) / 400 * (max - min), limited to the range.
// The tests work out their pointer positions from this.
struct SliderFixture : uitest::UiFixture {
  SliderFixture() {
    Entity& e = Widget("Slider", 270, 480, 400, 40);  // x 70 ... 470
    e.AddComponent<Image>();
    slider = &e.AddComponent<Slider>();
    Entity& fill = Widget("Fill", 0, 0, 0, 0, &e.transform());
    fill.GetComponent<RectTransform>()->Stretch();
    slider->fillRect = fill.GetComponent<RectTransform>();
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Slider* slider;
  std::vector<float> values;
};

}  // namespace

TEST_F(SliderFixture, PressAndDragSetTheValue) {
  slider->minValue = 0;
  slider->maxValue = 10;
  Down(170, 480);  // a quarter along
  EXPECT_NEAR(slider->value, 2.5f, 1e-4f);
  Move(370, 480);  // dragged to three quarters
  EXPECT_NEAR(slider->value, 7.5f, 1e-4f);
  // The drag goes on although the pointer has left the slider on both axes: (900 - 70) / 400 is
  // about 2.1, which is held at 1 and gives 10.
  Move(900, 100);  // far outside: clamped to the end
  EXPECT_NEAR(slider->value, 10, 1e-4f);
  Up(900, 100);
  Move(70, 480);  // released: moving no longer drags
  EXPECT_NEAR(slider->value, 10, 1e-4f);
  // One call each for the press and the two moves; neither the release nor the later move adds
  // one.
  EXPECT_EQ(values.size(), 3u);
  // The fill shows the value through its right anchor, here at the full width of the slider.
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 1, 1e-5f);
}

TEST_F(SliderFixture, WholeNumbersRoundAndNotifyOnlyOnChange) {
  slider->minValue = 1;
  slider->maxValue = 5;
  slider->wholeNumbers = true;
  Down(70 + 400 * 0.30f, 480);  // 2.2 -> 2
  EXPECT_FLOAT_EQ(slider->value, 2);
  Move(70 + 400 * 0.33f, 480);  // 2.32 -> 2: no change, no call
  Move(70 + 400 * 0.40f, 480);  // 2.6 -> 3
  // The release point is not taken as a drag: x 0 would give 1, and values would then end with a
  // third entry.
  Up(0, 0);
  EXPECT_EQ(values, (std::vector<float>{2, 3}));
  // Rounding gives 10 and the range limits it to 5. The calls were checked above, so this step
  // tests the value alone.
  slider->value = 9.7f;  // set from code out of range: kept in range at the next frame
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 5);
}

using ToggleAndDropdown = uitest::UiFixture;

// The toggle starts on, so the first tap turns it off. The check mark is hidden by disabling its
// graphic, not its entity.
TEST_F(ToggleAndDropdown, ToggleFlipsAndShowsItsCheckMark) {
  Entity& e = Widget("Toggle", 100, 100, 60, 60);
  e.AddComponent<Image>();
  Toggle& t = e.AddComponent<Toggle>();
  Entity& check = Widget("Check", 100, 100, 40, 40, &e.transform());
  t.graphic = &check.AddComponent<Image>();
  std::vector<bool> seen;
  t.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap(100, 100);
  EXPECT_FALSE(t.isOn);
  EXPECT_FALSE(t.graphic->enabled());
  Tap(100, 100);
  EXPECT_TRUE(t.isOn);
  EXPECT_TRUE(t.graphic->enabled());
  t.SetIsOn(true);  // no change, no call
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToggleAndDropdown, DropdownOpensChoosesAndCloses) {
  // Row 0 spans y 625 to 675, row 1 y 575 to 625 and row 2 y 525 to 575. Row 1 matches the area of
  // the button behind, so a tap at y 600 tells which of them is on top.
  Entity& e = Widget("Dropdown", 270, 700, 200, 50);  // y 675 ... 725; rows of 50 below
  e.AddComponent<Image>();
  Dropdown& d = e.AddComponent<Dropdown>();
  d.options = {"Easy", "Normal", "Hard"};
  Entity& caption = Widget("Label", 0, 0, 0, 0, &e.transform());
  d.captionText = &caption.AddComponent<Text>();
  std::vector<int> chosen;
  d.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  int behind = 0;
  MakeButton("Behind", 270, 600, 200, 50, &behind);  // under the open list's second row

  Frame();
  EXPECT_EQ(d.captionText->text, "Easy");
  Tap(270, 700);
  // The next tap means something else if the list is closed, so the test stops here on failure.
  ASSERT_TRUE(d.expanded());
  Tap(270, 600);  // second row: over the button behind, but the list is on top
  EXPECT_FALSE(d.expanded());
  EXPECT_EQ(d.value, 1);
  EXPECT_EQ(d.captionText->text, "Normal");
  EXPECT_EQ(behind, 0);

  Tap(270, 700);
  Tap(20, 900);  // outside: closes, nothing chosen, the press is taken
  EXPECT_FALSE(d.expanded());
  EXPECT_TRUE(EventSystem::pointerConsumedThisFrame());
  Tap(270, 700);
  Tap(270, 700);  // the drop-down itself again: closes
  EXPECT_FALSE(d.expanded());
  Tap(270, 600);  // closed: the button behind gets it
  EXPECT_EQ(behind, 1);
  // Just the choice of row 1 is reported; closing by a tap outside or on the drop-down itself
  // makes no call.
  EXPECT_EQ(chosen, (std::vector<int>{1}));
}

// Parts are fractions of a unit square. Origin 1 fills from the far side, so a vertical 0.6 starts
// at 1 - 0.6 = 0.4. Amounts outside 0 to 1 are limited, and NaN must give an empty part, which a
// plain std::clamp would not do.
TEST(ImageFill, LinearPartsByMethodAndOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect part;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, 0, 0.6f, {0, 0, 1, 0.6f}},
      {FillMethod::Vertical, 1, 0.6f, {0, 0.4f, 1, 0.6f}},
      {FillMethod::Horizontal, 0, 1.7f, {0, 0, 1, 1}},
      {FillMethod::Horizontal, 0, -2, {0, 0, 0, 1}},
      {FillMethod::Horizontal, 0, std::nanf(""), {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Rect r = LinearFillPart(c.method, c.origin, c.amount);
    EXPECT_NEAR(r.x, c.part.x, 1e-6f);
    EXPECT_NEAR(r.y, c.part.y, 1e-6f);
    EXPECT_NEAR(r.width, c.part.width, 1e-6f);
    EXPECT_NEAR(r.height, c.part.height, 1e-6f);
  }
}

// Four times the amount splits into whole quarters and a rest: 0.6 gives 2.4, so two full quarters
// and 0.4 * 90 = 36 degrees in quarter 2, counted from 0. With no rest the partial quarter is -1.
TEST(ImageFill, RadialSweepInQuarters) {
  struct Case {
    float amount;
    int full;
    int partial;
    float degrees;
  };
  const Case cases[] = {{0, 0, -1, 0},    {0.1f, 0, 0, 36}, {0.25f, 1, -1, 0},
                        {0.6f, 2, 2, 36}, {1, 4, -1, 0},    {3, 4, -1, 0}};
  for (const Case& c : cases) {
    RadialSweep s = RadialFillSweep(c.amount);
    EXPECT_EQ(s.fullQuarters, c.full) << c.amount;
    EXPECT_EQ(s.partialQuarter, c.partial) << c.amount;
    EXPECT_NEAR(s.partialDegrees, c.degrees, 1e-3f) << c.amount;
  }
}

TEST(ImageSlice, CutsKeepBordersAtTheirSizeAndShrinkWhenTheyDoNotFit) {
  struct Case {
    float size, scale, sprite, low, high;
    // Cuts as fractions of the drawn size (at) and of the sprite (uv). For size 200 and borders of
    // 15, at is 15 / 200 and 1 - 15 / 200. On size 20 the borders need 30, so each shrinks to 10
    // and both cuts meet at 0.5, while uv stays the same.
    float at1, at2, uv1, uv2;
  };
  const Case cases[] = {
      {200, 1, 31, 15, 15, 0.075f, 0.925f, 15 / 31.0f, 16 / 31.0f},  // a wide panel: the middle stretches
      {400, 2, 31, 15, 15, 0.075f, 0.925f, 15 / 31.0f, 16 / 31.0f},  // a doubled canvas doubles the borders
      {20, 1, 31, 15, 15, 0.5f, 0.5f, 15 / 31.0f, 16 / 31.0f},       // too small: borders halve, no middle
      {80, 1, 80, 40, 40, 0.5f, 0.5f, 0.5f, 0.5f},                   // an unstretched axis
      {100, 1, 31, 0, 10, 0, 0.9f, 0, 21 / 31.0f},                   // one border only
      {0, 1, 31, 15, 15, 0, 1, 0, 1},                                // nothing on the screen: no cuts
  };
  for (const Case& c : cases) {
    SliceAxis a = SliceAlong(c.size, c.scale, c.sprite, c.low, c.high);
    EXPECT_NEAR(a.at[1], c.at1, 1e-5f) << c.size;
    EXPECT_NEAR(a.at[2], c.at2, 1e-5f) << c.size;
    EXPECT_NEAR(a.uv[1], c.uv1, 1e-5f) << c.size;
    EXPECT_NEAR(a.uv[2], c.uv2, 1e-5f) << c.size;
    // The cuts may meet but not cross, or the middle part would have a negative size.
    EXPECT_LE(a.at[1], a.at[2]);
  }
}
