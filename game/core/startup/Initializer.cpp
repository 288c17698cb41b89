// The start-up wait: every frame adds the frame's scaled duration, so the limit does
// not run out while the time scale is 0 (the social SDK covering the game). The
// configuration is logged as a bounded summary, never whole.
#include "game/core/startup/Initializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/services/RemoteConfigSummary.h"
#include "engine/services/Services.h"
#include "game/core/startup/ABTestManager.h"

using namespace engine;

void Initializer::Start() { Services::Analytics().Initialize(); }

void Initializer::Update() {
  if (proceeded) return;
  timer += Time::deltaTime;
  Analytics& analytics = Services::Analytics();
  const bool ready = analytics.IsRemoteConfigReady();
  if (!ready && timer < SecondsToWait) return;
  proceeded = true;
  Log::Info(std::string("Initializer: remote config ready: ") + (ready ? "True" : "False"));
  Log::Info("Initializer: remote config: " + DescribeRemoteConfig(analytics.GetRemoteConfigsContent()));
  if (ABTestManager* ab = ABTestManager::Instance.Get()) {
    ab->Init();
  } else {
    Log::Warning("Initializer: the start-up scene has no ABTestManager; the A/B value stays unset");
  }
  world().LoadScene("Main");
}
