// The start-up scene: the services' initialisers, the A/B holder and the start screen
// with its blinking loading label; Initializer opens "Main" once the remote configuration is in.
#include "content/scenes/Scenes.h"
#include "content/ui/ScreenParts.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/startup/ABTestManager.h"
#include "game/core/startup/AnalyticsInitializer.h"
#include "game/core/startup/Initializer.h"
#include "game/core/startup/SocialSdkInitializer.h"

using namespace engine;

namespace {

void BuildStartup(World& world) {
  Entity& services = world.CreateEntity("Initializer");
  services.AddComponent<SocialSdkInitializer>();
  services.AddComponent<AnalyticsInitializer>();
  services.AddComponent<Initializer>();
  world.CreateEntity("ABTestManager").AddComponent<ABTestManager>();

  ui::BuildStartScreen(world);
}

}  // namespace

void RegisterStartupScene() { Scenes::Register(kStartupSceneName, BuildStartup); }
