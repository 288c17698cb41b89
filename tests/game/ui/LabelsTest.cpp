// The number, countdown and frame-rate labels.
#include <gtest/gtest.h>

#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/HudTime.h"
#include "tests/game/ui/UiFixture.h"

namespace {

class Labels : public UiFixture {};

// Numbers are shown with up to seven significant digits, and larger ones switch to an exponent:
// 12345678 becomes 1.234568E+07, its last digits rounded.
TEST_F(Labels, FormatTxtWritesTheNumberIntoItsFormat) {
  struct Case {
    const char* format;
    float data;
    const char* shown;
  };
  const Case cases[] = {
      {"(data)", 120, "120"},
      {"(data)", 2.5f, "2.5"},
      {"x(data)y(data)", 7, "x7y7"},             // every occurrence
      {"SCORE\n(data) pts", 3, "SCORE\n3 pts"},  // the rest kept around it
      {"BEST ", 4, "BEST 4"},                    // no placeholder: appended
      {"(data)", 12345678, "1.234568E+07"},
  };
  engine::Text& text = NewText();
  FormatTxt& label = world->CreateEntity("Label").AddComponent<FormatTxt>();
  label.txt = &text;
  // One label serves all cases, so each also shows that the new text replaces the old one
  // entirely.
  for (const Case& c : cases) {
    label.format = c.format;
    label.Data(c.data);
    EXPECT_EQ(text.text, c.shown) << c.format;
  }
}

// There is nothing to read back; the test passes if neither call fails with txt unset.
TEST_F(Labels, LabelsWithoutATextDoNothing) {
  world->CreateEntity("A").AddComponent<FormatTxt>().Data(1);
  world->CreateEntity("B").AddComponent<HudTime>().Data(1);
}

// Seconds are cut, not rounded: 59.5 stays 00:59 instead of becoming 01:00, and 125.9 is 2 minutes
// and 5.9 seconds, shown as 02:05.
TEST_F(Labels, HudTimeShowsWholeMinutesAndSeconds) {
  const std::pair<float, const char*> cases[] = {{59.5f, "00:59"}, {0, "00:00"}, {125.9f, "02:05"}, {119.99f, "01:59"}};
  engine::Text& text = NewText();
  HudTime& label = world->CreateEntity("Time").AddComponent<HudTime>();
  label.txt = &text;
  for (auto [seconds, shown] : cases) {
    label.Data(seconds);
    EXPECT_EQ(text.text, shown) << seconds;
  }
}

// The counter writes through a FormatTxt label into the text, so these tests read the end of that
// chain.
class FpsLabel : public UiFixture {
 protected:
  engine::Text* text = nullptr;
  FpsCounter* counter = nullptr;
  void SetUp() override {
    // Must come first: the lines below use the world the base fixture provides.
    UiFixture::SetUp();
    text = &NewText();
    FormatTxt& label = world->CreateEntity("Fps").AddComponent<FormatTxt>();
    label.txt = text;
    counter = &world->CreateEntity("Counter").AddComponent<FpsCounter>();
    counter->fps = &label;
  }
};

TEST_F(FpsLabel, SteadySixtyFramesShowSixtyOnceASecond) {
  Step(59);
  EXPECT_EQ(text->text, "") << "not yet a second";
  Step(1);
  EXPECT_EQ(text->text, "60");
  EXPECT_EQ(counter->n, 0);
  // Cleared so that the second "60" has to be a new write and not the one left from the first
  // second.
  text->text = "";
  Step(59);
  EXPECT_EQ(text->text, "");
  Step(1);
  EXPECT_EQ(text->text, "60");
}

// Frames are still counted, 300 of them, but the scaled time stays at 0, so the second that would
// write the label and reset n never completes.
TEST_F(FpsLabel, StoppedTimeNeverUpdatesTheLabel) {
  engine::Time::timeScale = 0;
  Step(300);
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(counter->dt, 0);
  EXPECT_EQ(counter->n, 300);
}

}  // namespace
