// Registration of the game's scenes and templates.
#include "content/Content.h"

#include "content/demo/EngineDemo.h"
#include "content/scenes/Scenes.h"

void RegisterContent() {
  RegisterStartupScene();
  RegisterMainScene();
  RegisterEngineDemo();
}
