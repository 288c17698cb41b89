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
  auto prefs = std::make_unique<SqlitePreferenceStore>(dataDir);
  // Events pass through the store's outbox, so each lands with the results it reports.
  set.analytics = std::make_unique<JsonlAnalytics>(dataDir, prefs.get());
  set.prefs = std::move(prefs);
  set.social = std::make_unique<LocalSocialSdk>(dataDir / LocalSocialSdk::kSettingsFileName);
  set.haptics = std::make_unique<LogHaptics>();
  return set;
}

}  // namespace engine
