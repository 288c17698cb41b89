// The command line: accepted forms fill the options; malformed ones exit with 2.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Options.h"

namespace {
// Feeds argument lists to ParseOptions through a helper that puts a program name in front, as a
// real argv has, and works on its own copy of the list. The tests then check the exit code
// together with either the filled options or the message. An exit code of -1 means the run may go
// on, 0 that help was asked for, and 2 that the line was refused.
ParseResult Parse(std::vector<const char*> args, Options& o) {
  args.insert(args.begin(), "marketroad");
  return ParseOptions(static_cast<int>(args.size()), args.data(), o);
}
}  // namespace

TEST(Options, AcceptedFormsFillTheOptions) {
  Options o;
  ParseResult r =
      Parse({"--headless", "--seed", "7", "--frames", "120", "--data-dir", "/tmp/x", "--screenshot", "a.png",
             "--at-frame", "0", "--width", "270", "--height", "480", "--scene", "Main", "--record-audio", "/tmp/s.f32"},
            o);
  EXPECT_EQ(r.exitCode, -1);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.screenshot, "a.png");
  // Frame 0 is a valid screenshot frame, so zero must not be taken for a missing value.
  EXPECT_EQ(o.atFrame, 0);
  EXPECT_EQ(o.width, 270);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.recordAudio, "/tmp/s.f32");
}

TEST(Options, DefaultsWhenNothingIsGiven) {
  Options o;
  EXPECT_EQ(Parse({}, o).exitCode, -1);
  EXPECT_FALSE(o.headless);
  // Seed and frames stay empty instead of taking a default number, so a caller can tell "not
  // given" from a given 0.
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
}

TEST(Options, MalformedOrUnknownOptionsExitWithUsage) {
  // The rows cover values that are not numbers or are out of range, missing values, unknown names,
  // a stray word and an unreadable script. The screenshot options are refused in both directions,
  // each without the other.
  const std::vector<std::vector<const char*>> cases = {
      {"--frames", "x"},
      {"--frames", "-3"},
      {"--bogus"},
      {"--seed"},
      {"--screenshot", "a.png"},  // needs --at-frame
      {"--at-frame", "3"},
      {"--width", "10"},
      {"--levels", "0"},
      {"--script", "/nonexistent/file.script"},
      {"stray"},
      {"--record-audio"},
  };
  for (auto& args : cases) {
    // Fresh options for each row keep one row's values from affecting the next.
    Options o;
    ParseResult r = Parse(args, o);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.message.find("Usage"), std::string::npos) << args[0];
  }
}

TEST(Options, HelpExitsWithZero) {
  Options o;
  ParseResult r = Parse({"--help"}, o);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.message.find("--headless"), std::string::npos);
}

// A headless screenshot ends the run at its frame unless --frames, a script or the
// autoplayer decides the length; the window keeps running for its player.
TEST(Options, HeadlessScreenshotAloneStopsAfterItsFrame) {
  struct Case {
    std::vector<const char*> args;
    std::optional<int> frames;
  };
  // Frames count from 0, so a picture at frame 5 needs six frames, 0 to 5. An explicit 50 wins
  // over that, and the last two rows leave the length open.
  const Case cases[] = {
      {{"--headless", "--screenshot", "a.png", "--at-frame", "5"}, 6},
      {{"--headless", "--screenshot", "a.png", "--at-frame", "5", "--frames", "50"}, 50},
      {{"--headless", "--screenshot", "a.png", "--at-frame", "5", "--autoplay"}, std::nullopt},
      {{"--screenshot", "a.png", "--at-frame", "5"}, std::nullopt},
  };
  for (const Case& c : cases) {
    Options o;
    ASSERT_EQ(Parse(c.args, o).exitCode, -1);
    // The argument count names the failing row, as the four rows have 5, 7, 6 and 4 arguments.
    EXPECT_EQ(o.frames, c.frames) << c.args.size();
  }
}
