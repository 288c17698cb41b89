// Gamepad haptics fall back to the given haptics when no gamepad is connected.
#include <gtest/gtest.h>

#include "engine/platform/Gamepad.h"

namespace engine {
namespace {

struct RecordingHaptics : Haptics {
  std::vector<long>* log;
  explicit RecordingHaptics(std::vector<long>* l) : log(l) {}
  void Vibrate(long ms) override { log->push_back(ms); }
  void VibratePattern(const std::vector<long>& p) override { log->insert(log->end(), p.begin(), p.end()); }
};

TEST(GamepadHaptics, WithoutAGamepadTheFallbackVibrates) {
  ASSERT_FALSE(GamepadConnected());
  std::vector<long> log;
  GamepadHaptics haptics(std::make_unique<RecordingHaptics>(&log));
  haptics.Vibrate(40);
  haptics.VibratePattern({0, 20, 10, 30});
  EXPECT_EQ(log, (std::vector<long>{40, 0, 20, 10, 30}));
  GamepadHaptics silent(nullptr);  // no fallback: nothing happens, nothing breaks
  silent.Vibrate(10);
}

}  // namespace
}  // namespace engine
