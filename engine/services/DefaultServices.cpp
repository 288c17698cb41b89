// Builds the default service set; the platform layer may swap the haptics for
// gamepad rumble before installing it.
#include "engine/services/DefaultServices.h"

#include "engine/services/JsonlAnalytics.h"
#include "engine/services/LocalSocialSdk.h"
#include "engine/services/LogHaptics.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {

ServiceSet MakeDefaultServices(const std::filesystem::path& dataDir) {
  ServiceSet set;
  set.prefs = std::make_unique<SqlitePreferenceStore>(dataDir);
  set.analytics = std::make_unique<JsonlAnalytics>(dataDir);
  set.social = std::make_unique<LocalSocialSdk>(dataDir / LocalSocialSdk::kSettingsFileName);
  set.haptics = std::make_unique<LogHaptics>();
  return set;
}

}  // namespace engine
