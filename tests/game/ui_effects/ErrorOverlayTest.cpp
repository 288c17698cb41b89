// The error overlay: which log messages it takes, the text it shows, the fade along its
// curve, and its background drawn from one texture however long it runs.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/World.h"
#include "game/behaviours/ExceptionHandler.h"
#include "game/devpanel/DevHost.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Sends messages to the overlay through the log or straight to HandleLog, steps the world and
// reads back the text, opacity and label style. The text changes as soon as a message is taken,
// while the opacity is read after a step and depends on the time since the latest error, running
// out after 3 s. The constructor runs one frame so the overlay is up before a test logs anything.
struct ErrorOverlay : ::testing::Test {
  ErrorOverlay() {
    Time::timeScale = 1;
    overlay = &world.CreateEntity("ExceptionHandler").AddComponent<ExceptionHandler>();
    Step(1);
  }
  // The editor flag is static and would carry over into later tests; resetting it here also covers
  // a test that returns early.
  ~ErrorOverlay() override { DevHost::isEditor = false; }
  // Frames of 0.1 s.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(0.1f);
  }
  // Declared before the world, so it is destroyed after it and still captures what the world logs
  // while being torn down.
  LogCapture log;  // keeps the messages off stderr
  World world;
  ExceptionHandler* overlay;
};

TEST_F(ErrorOverlay, StartsFadedOutAndIgnoresWarningsAndLines) {
  EXPECT_FLOAT_EQ(overlay->opacity(), 0);
  Log::Warning("careful");
  Log::Info("hello");
  Step(1);
  EXPECT_EQ(overlay->text(), "");
  EXPECT_FLOAT_EQ(overlay->opacity(), 0);
}

TEST_F(ErrorOverlay, ErrorShowsAtFullThenFadesAlongTheCurve) {
  overlay->HandleLog("boom", "at Stall.Pay", LogKind::Error);
  EXPECT_EQ(overlay->text(), "Error: boom\nat Stall.Pay");
  Step(1);  // dt 0.1 of 3
  EXPECT_NEAR(overlay->opacity(), overlay->curve.Evaluate(0.1f / 3), 1e-5f);
  EXPECT_GT(overlay->opacity(), 0.99f);
  // Fifteen frames in all make 1.5 s, half of the 3 s fade, where the curve gives 0.5. The next
  // fifteen reach its end.
  Step(14);  // 1.5 s
  EXPECT_NEAR(overlay->opacity(), 0.5f, 1e-4f);
  EXPECT_NEAR(overlay->labelStyle().textColor.a, 0.5f, 1e-4f);
  Step(15);
  EXPECT_NEAR(overlay->opacity(), 0, 1e-5f);
  Step(10);
  EXPECT_NEAR(overlay->opacity(), 0, 1e-5f) << "stays out from 3 s on";
  EXPECT_EQ(overlay->text(), "Error: boom\nat Stall.Pay") << "the text stays, unseen";
}

TEST_F(ErrorOverlay, NewerErrorsReplaceTheTextAndRestartTheFade) {
  Log::Error("first");
  Step(15);
  ASSERT_LT(overlay->opacity(), 0.6f);
  Log::Exception(std::runtime_error("second"));
  Log::Error("third");
  Step(1);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the trace after the newline open.
  EXPECT_EQ(overlay->text().rfind("Error: third\n", 0), 0u);
  EXPECT_GT(overlay->opacity(), 0.99f);
  overlay->HandleLog("odd", "", LogKind::Exception);
  EXPECT_EQ(overlay->text(), "Exception: odd\n");
}

TEST_F(ErrorOverlay, InsideTheEditorErrorsAreLeftToIt) {
  DevHost::isEditor = true;
  Log::Error("boom");
  Step(1);
  EXPECT_EQ(overlay->text(), "");
}

TEST_F(ErrorOverlay, BackgroundIsOneTextureRewrittenInPlace) {
  Log::Error("boom");
  Step(1);
  const Texture2D* first = overlay->labelStyle().background.get();
  ASSERT_NE(first, nullptr);
  // With the step above this makes 4.1 s, well past the fade. The address must stay the same while
  // the pixels change, so the texture is rewritten, not replaced.
  for (int i = 0; i < 40; ++i) Step(1);
  EXPECT_EQ(overlay->labelStyle().background.get(), first);
  EXPECT_EQ(first->GetPixels32()[0].a, 0) << "faded with the text";
}

// The error logged while disabled is not kept for later: after enabling, the text starts with the
// new one.
TEST_F(ErrorOverlay, StopsListeningWhenDisabled) {
  overlay->SetEnabled(false);
  Log::Error("boom");
  EXPECT_EQ(overlay->text(), "");
  overlay->SetEnabled(true);
  Log::Error("again");
  EXPECT_EQ(overlay->text().rfind("Error: again", 0), 0u);
}

}  // namespace
