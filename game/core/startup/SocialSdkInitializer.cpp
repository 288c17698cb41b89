// Social SDK start-up and its visibility handler.
#include "game/core/startup/SocialSdkInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

using namespace engine;

// Activates the app at once if the SDK is already up; otherwise the init callback does it.
void SocialSdkInitializer::Awake() {
  SocialSdk& sdk = Services::Social();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(&SocialSdkInitializer::InitCallback, &SocialSdkInitializer::OnHideGame);
}

void SocialSdkInitializer::InitCallback() {
  SocialSdk& sdk = Services::Social();
  // The callback receives no result, so success is read back from the SDK.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  Log::Warning("SocialSdkInitializer: the social SDK failed to initialise");
}

// At scale 0 the scaled frame time is 0, so Initializer's timer stands still.
void SocialSdkInitializer::OnHideGame(bool isGameShown) { Time::timeScale = isGameShown ? 1.0f : 0.0f; }
