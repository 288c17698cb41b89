// The facade's small operations: the centring offset and the vibration gate.
#include <gtest/gtest.h>

#include "game/core/A.h"
#include "tests/game/core/CoreFixture.h"

namespace {

// The offset is (1 - n) / 2, the first position of n items one unit apart around 0: four start at
// -1.5 and go on at -0.5, 0.5 and 1.5. Zero items get no special case, just the formula's 0.5.
TEST(FacadeStart, CentresNItems) {
  const std::pair<int, float> cases[] = {{1, 0}, {2, -0.5f}, {4, -1.5f}, {0, 0.5f}};
  for (auto [n, expected] : cases) EXPECT_EQ(A::Start(n), expected) << n;
}

using FacadeVibrate = CoreFixture;

TEST_F(FacadeVibrate, KindsPlayTheirPatternsWhileVibrationIsOn) {
  struct Case {
    Vib kind;
    std::vector<long> pattern;  // empty: a single vibration of `ms`
    long ms;
  };
  const Case cases[] = {{Vib::Success, {20, 20}, 0}, {Vib::Warning, {10, 10}, 0}, {Vib::Error, {20, 20, 20}, 0},
                        {Vib::Light, {}, 10},        {Vib::Medium, {}, 15},       {Vib::Heavy, {}, 20}};
  GameController::IsVibration = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Cleared per case, so the comparisons below also rule out a second pattern or vibration for
    // one kind.
    haptics.patterns.clear();
    haptics.vibrations.clear();
    A::Vibrate(c.kind);
    if (c.pattern.empty()) {
      EXPECT_TRUE(haptics.patterns.empty());
      EXPECT_EQ(haptics.vibrations, std::vector<long>{c.ms});
    } else {
      EXPECT_TRUE(haptics.vibrations.empty());
      EXPECT_EQ(haptics.patterns, std::vector<std::vector<long>>{c.pattern});
    }
  }
}

// The switch gates the overload taking a Vib; the one taking milliseconds reaches the haptics
// either way.
TEST_F(FacadeVibrate, SwitchedOffKindsDoNothingButMillisecondsStillVibrate) {
  GameController::IsVibration = false;
  for (Vib kind : {Vib::Success, Vib::Medium, Vib::Heavy}) A::Vibrate(kind);
  EXPECT_TRUE(haptics.patterns.empty());
  EXPECT_TRUE(haptics.vibrations.empty());
  A::Vibrate(15);
  EXPECT_EQ(haptics.vibrations, std::vector<long>{15});
}

}  // namespace
