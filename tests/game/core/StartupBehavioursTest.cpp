// The start-up behaviours on their own, over fake services: the A/B holder's single
// instance, the social SDK start, and the loading label's blink.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/startup/ABTestManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/core/startup/SocialSdkInitializer.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using StartupBehaviours = CoreFixture;

// Adds each behaviour to an entity and reads its effect on the fixture's fake services, the log,
// the clock or a label. The social counters are read straight after AddComponent with no frame in
// between, so that start-up work has to run during the add. Removing the second A/B holder and
// blinking the label take frames, which Step supplies.
TEST_F(StartupBehaviours, SecondAbHolderDestroysItselfAndTheFirstKeepsItsValue) {
  LogCapture log;
  analytics.SetRemoteConfig({{"ab_test_key", "blue"}});
  ABTestManager& first = world->CreateEntity("AB1").AddComponent<ABTestManager>();
  first.Init();
  world->CreateEntity("AB2").AddComponent<ABTestManager>();
  Step();
  EXPECT_EQ(ABTestManager::Instance.Get(), &first);
  EXPECT_EQ(world->Find("AB2"), nullptr);
  EXPECT_EQ(first.TestABVariable(), "blue");
  EXPECT_EQ(log.CountContaining("AB:TestABVariable: blue"), 1);
}

TEST_F(StartupBehaviours, AbValueDefaultsWhenTheConfigurationNeverArrives) {
  LogCapture log;
  ABTestManager& ab = world->CreateEntity("AB").AddComponent<ABTestManager>();
  // The value is empty until Init runs; with no remote configuration set, Init then settles on
  // "default".
  EXPECT_EQ(ab.TestABVariable(), "");
  ab.Init();
  EXPECT_EQ(ab.TestABVariable(), "default");
}

TEST_F(StartupBehaviours, SocialSdkStartsOnceOrOnlyReportsActivation) {
  // Holding completion back separates the request from its result: S1 has asked for initialisation
  // but cannot activate until CompleteInit. S2 then finds the SDK up and goes straight to
  // activation, so the counters end at 1 and 2.
  social.completeOnInit = false;
  world->CreateEntity("S1").AddComponent<SocialSdkInitializer>();
  EXPECT_EQ(social.initCalls, 1);
  EXPECT_EQ(social.activateCalls, 0);
  social.CompleteInit();
  EXPECT_EQ(social.activateCalls, 1);
  world->CreateEntity("S2").AddComponent<SocialSdkInitializer>();
  EXPECT_EQ(social.initCalls, 1) << "already up: no second initialisation";
  EXPECT_EQ(social.activateCalls, 2);
}

TEST_F(StartupBehaviours, SocialSdkFailureIsOneLogLine) {
  LogCapture log;
  social.initSucceeds = false;
  world->CreateEntity("S").AddComponent<SocialSdkInitializer>();
  EXPECT_EQ(social.activateCalls, 0);
  EXPECT_EQ(log.CountContaining("social SDK failed to initialise"), 1);
}

TEST_F(StartupBehaviours, HidingTheGameStopsAndUncoveringRestartsTheClock) {
  world->CreateEntity("S").AddComponent<SocialSdkInitializer>();
  // The argument tells whether the game is visible: false sets the time scale to 0, true brings it
  // back to 1.
  social.HideGame(false);
  EXPECT_EQ(Time::timeScale, 0);
  social.HideGame(true);
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(StartupBehaviours, LoadingLabelBlinksWithAPeriodOfTwoSeconds) {
  Entity& screen = world->CreateEntity("Loading");
  Text& label = world->CreateEntity("Label", &screen.transform()).AddComponent<Text>();
  label.color = Color(0.2f, 0.4f, 0.6f, 1);
  screen.AddComponent<LoadingScreen>();
  // Each pair holds the frames to step and the alpha expected after them. At 60 frames a second
  // they end at 1 s, 2 s and 2.5 s: full, clear, then halfway up again.
  const std::pair<int, float> frames[] = {{60, 1}, {60, 0}, {30, 0.5f}};
  for (auto [n, alpha] : frames) {
    Step(n);
    EXPECT_NEAR(label.color.a, alpha, 1e-3f) << "at " << Time::time << " s";
  }
  EXPECT_FLOAT_EQ(label.color.r, 0.2f);
  EXPECT_FLOAT_EQ(label.color.b, 0.6f);
}

}  // namespace
