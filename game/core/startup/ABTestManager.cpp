// Single surviving instance and the remote A/B value.
#include "game/core/startup/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"

using namespace engine;

void ABTestManager::Awake() {
  ABTestManager* live = Instance.Get();
  if (live && live != this) {
    world().Destroy(entity());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(entity());
}

void ABTestManager::Init() {
  testABVariable = Services::Analytics().GetRemoteConfigValue(kKey, kDefault);
  Log::Info("AB:TestABVariable: " + Printable(testABVariable, 80));  // a remote value: escaped and cut
}
