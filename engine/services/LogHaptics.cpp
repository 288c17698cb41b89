// The logging haptics: one informational line per vibration or pattern.
// The platform layer replaces it with gamepad rumble when a pad is connected.
#include "engine/services/LogHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void LogHaptics::Vibrate(long milliseconds) { Log::Info("vibrate " + std::to_string(milliseconds) + " ms"); }

void LogHaptics::VibratePattern(const std::vector<long>& pattern) {
  std::string line = "vibrate pattern ";
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (i > 0) line += ',';
    line += std::to_string(pattern[i]);
  }
  Log::Info(line);
}

}  // namespace engine
