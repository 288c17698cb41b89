// Haptics when no gamepad can rumble: each vibration becomes one log line, so runs
// without a device still show when the game would have vibrated.
#pragma once
#include <vector>

#include "engine/services/Services.h"

namespace engine {

// Lines read "vibrate 15 ms" and "vibrate pattern 20,20".
class LogHaptics final : public Haptics {
 public:
  void Vibrate(long milliseconds) override;
  void VibratePattern(const std::vector<long>& pattern) override;
};

}  // namespace engine
