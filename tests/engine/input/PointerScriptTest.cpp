// The pointer script reader: a good script, each malformed kind with its line, replay.
#include <gtest/gtest.h>

#include "engine/input/PointerScript.h"

namespace engine {
namespace {

using K = ScriptEvent::Kind;

// Parses small text scripts into frame-stamped pointer and key events, then plays one through the
// static Input state. Parsing yields either a list of events or an error with its line number.
// Replay walks that list with a cursor owned by the caller, and each frame must begin on Input
// before its events are fed, so that presses and releases count for that frame alone.
TEST(PointerScript, ReadsEventsCommentsAndBlankLines) {
  auto s = ParsePointerScript(
      "# a tap then a drag\n"
      "\n"
      "3 down 270 100\n"
      "3   up 270.5 100   # same frame\r\n"
      "10 move 1e2 -5\n"
      "12 key left\n"
      "12 keydown Right\n"
      "14 keyup RIGHT\n"
      "20 end");
  ASSERT_TRUE(s.ok()) << s.error;
  // Nine lines, less one comment and one blank, leave seven events.
  ASSERT_EQ(s.events.size(), 7u);
  EXPECT_EQ(s.events[0].frame, 3);
  EXPECT_EQ(s.events[0].kind, K::Down);
  EXPECT_FLOAT_EQ(s.events[1].x, 270.5f);
  EXPECT_EQ(s.events[1].kind, K::Up);
  EXPECT_FLOAT_EQ(s.events[2].x, 100);
  EXPECT_FLOAT_EQ(s.events[2].y, -5);
  EXPECT_EQ(s.events[3].key, Key::Left);
  EXPECT_EQ(s.events[4].kind, K::KeyDown);
  EXPECT_EQ(s.events[5].key, Key::Right);
  EXPECT_EQ(s.events[6].kind, K::End);
}

TEST(PointerScript, MalformedLinesAreErrorsNamingTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* mentions;
  };
  const Case cases[] = {
      {"1 down 1 2\nx down 1 2", 2, "frame"},
      {"-1 down 1 2", 1, "frame"},
      {"1 tap 1 2", 1, "unknown event"},
      {"# c\n1 down 1", 2, "needs X and Y"},
      {"1 move a 2", 1, "numbers"},
      {"1 up 1 2 3", 1, "needs X and Y"},
      {"1 key", 1, "key name"},
      {"1 key Shift", 1, "unknown key"},
      {"1 end now", 1, "end"},
      {"5 down 1 2\n\n4 up 1 2", 3, "comes after"},
      {"7", 1, "expected"},
      {"1 move nan 2", 1, "numbers"},
  };
  for (const Case& c : cases) {
    auto s = ParsePointerScript(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.errorLine, c.line);
    EXPECT_NE(s.error.find("line " + std::to_string(c.line)), std::string::npos) << s.error;
    EXPECT_NE(s.error.find(c.mentions), std::string::npos) << s.error;
    EXPECT_TRUE(s.events.empty());
  }
}

TEST(PointerScript, MissingFileIsAnError) {
  auto s = LoadPointerScript("/nonexistent/dir/script.txt");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.error.find("/nonexistent/dir/script.txt"), std::string::npos);
}

TEST(PointerScript, FeedsEachFrameItsEventsAndReportsEnd) {
  Input::SetScreenSize(540, 960);
  // Input is shared by the whole process, so anything held by an earlier test has to be cleared.
  Input::Reset();
  auto s = ParsePointerScript("1 down 10 20\n1 up 10 20\n3 down 5 5\n4 move 25 5\n6 end\n");
  ASSERT_TRUE(s.ok());
  // Carries the position in the event list from one call to the next, so frames are fed in rising
  // order.
  size_t cursor = 0;
  struct Expect {
    bool down, held, up, ended;
    float mouseX;
  };
  // One row per frame from 0. In frame 4 the pointer moves from x 5 to 25, hence 20 times the
  // scale. The end event in frame 6 does not release the press, so held stays true.
  const Expect frames[] = {{false, false, false, false, 0},
                           {true, false, true, false, 0},
                           {false, false, false, false, 0},
                           {true, true, false, false, 0},
                           {false, true, false, false, 20 * Input::kMouseAxisScale},
                           {false, true, false, false, 0},
                           {false, true, false, true, 0}};
  for (int f = 0; f < 7; ++f) {
    Input::BeginFrame(1 / 60.0f);
    bool ended = FeedScriptFrame(s, cursor, f);
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(Input::GetMouseButtonDown(0), frames[f].down);
    EXPECT_EQ(Input::GetMouseButton(0), frames[f].held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), frames[f].up);
    EXPECT_EQ(ended, frames[f].ended);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), frames[f].mouseX);
  }
}

}  // namespace
}  // namespace engine
