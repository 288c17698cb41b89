// Gamepads seen by the window display, and haptics that rumble the first connected one.
// Without a connected gamepad (and always in headless runs) the fallback haptics act.
#pragma once
#include <memory>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

class GamepadHaptics final : public Haptics {
 public:
  explicit GamepadHaptics(std::unique_ptr<Haptics> fallback);
  void Vibrate(long milliseconds) override;
  // A gamepad plays the pattern's on-times as one rumble of their total length (our
  // loop has no timers for the pauses); the fallback gets the pattern as given.
  void VibratePattern(const std::vector<long>& pattern) override;

 private:
  std::unique_ptr<Haptics> fallback_;
};

// True while at least one gamepad is open.
bool GamepadConnected();

}  // namespace engine
