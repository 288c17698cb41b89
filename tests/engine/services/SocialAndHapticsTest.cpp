// The local social SDK (settings from its file, the token never in a log line, start-up
// never blocked) and the logging haptics' lines.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/services/LocalSocialSdk.h"
#include "engine/services/LogHaptics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::LogKind;

TEST(LocalSocialSdk, InitialisesFromItsSettingsWithoutLoggingTheToken) {
  const std::string token = "tok-5ecr3t-91f0";
  struct Case {
    const char* name;
    std::optional<std::string> settings;  // nullopt: no file
    const char* appId;
    bool hasToken;
    int warnings;
  };
  // A token that is not a string counts as none, with a warning, while the appId is kept. The
  // malformed file breaks off inside the token: nothing is taken from it, not even the appId, and
  // an error message quoting the text would be caught by the token checks below.
  const Case cases[] = {
      {"complete", R"({"appId": "1234567", "clientToken": ")" + token + R"("})", "1234567", true, 0},
      {"no token", R"({"appId": "1234567"})", "1234567", false, 1},
      {"token of another type", R"({"appId": "1234567", "clientToken": 5})", "1234567", false, 1},
      {"missing file: a quiet line", std::nullopt, "", false, 0},
      {"malformed", R"({"appId": "1234567", "clientToken": ")" + token, "", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.settings) std::ofstream(dir / "social.json") << *c.settings;
    // Starts before the SDK is built, so lines logged by its constructor count too.
    LogCapture log;
    engine::LocalSocialSdk sdk(dir / "social.json");
    EXPECT_FALSE(sdk.IsInitialized());
    int completions = 0, hides = 0;
    // Adds 1 only if the SDK already reports itself initialised inside the callback, so a total of
    // 1 shows both the single call and the right order.
    sdk.Init([&] { completions += sdk.IsInitialized(); }, [&](bool) { ++hides; });
    sdk.ActivateApp();
    EXPECT_EQ(completions, 1);  // called once, synchronously, already initialised
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(sdk.AppId(), c.appId);
    EXPECT_EQ(sdk.HasClientToken(), c.hasToken);
    EXPECT_EQ(log.Count(LogKind::Warning), c.warnings);
    EXPECT_EQ(log.CountContaining("app activated"), 1);
    EXPECT_EQ(log.CountContaining(token), 0);
    // A piece from the middle, to catch a token that was only shortened or partly masked.
    EXPECT_EQ(log.CountContaining("5ecr3t"), 0);
    if (c.hasToken) {
      // The log may say that a token is there, but not what it is.
      EXPECT_EQ(log.CountContaining("client token: set"), 1);
    }
  }
}

TEST(LogHaptics, EachVibrationIsOneLogLine) {
  LogCapture log;
  engine::LogHaptics haptics;
  haptics.Vibrate(15);
  haptics.VibratePattern({20, 20});
  haptics.VibratePattern({0, 50, 100, 50});
  // An empty pattern still logs its line, which ends after the space.
  haptics.VibratePattern({});
  const char* expected[] = {"vibrate 15 ms", "vibrate pattern 20,20", "vibrate pattern 0,50,100,50",
                            "vibrate pattern "};
  // Fatal on a mismatch, because the loop indexes expected by log line.
  ASSERT_EQ(log.lines.size(), std::size(expected));
  for (size_t i = 0; i < log.lines.size(); ++i) {
    EXPECT_EQ(log.lines[i].message, expected[i]);
    EXPECT_EQ(log.lines[i].kind, LogKind::Log);
  }
}
