// The start-up scene: the services' initialisers, the A/B holder and a blinking
// loading label; Initializer opens "Main" once the remote configuration is in.
#include "content/scenes/Scenes.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/startup/ABTestManager.h"
#include "game/core/startup/AnalyticsInitializer.h"
#include "game/core/startup/Initializer.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/core/startup/SocialSdkInitializer.h"

using namespace engine;

namespace {

void BuildStartup(World& world) {
  Entity& services = world.CreateEntity("Initializer");
  services.AddComponent<SocialSdkInitializer>();
  services.AddComponent<AnalyticsInitializer>();
  services.AddComponent<Initializer>();
  world.CreateEntity("ABTestManager").AddComponent<ABTestManager>();

  Entity& loading = world.CreateEntity("LoadingScreen");
  Entity& label = world.CreateEntity("LoadingText", &loading.transform());
  Text& text = label.AddComponent<Text>();
  text.text = "Loading...";
  text.fontSize = 40;
  text.color = Color::White();
  loading.AddComponent<LoadingScreen>();
}

}  // namespace

void RegisterStartupScene() { Scenes::Register(kStartupSceneName, BuildStartup); }
