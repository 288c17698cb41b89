// Registration of the game's scenes and templates.
#include "content/Content.h"

#include "content/demo/EngineDemo.h"
#include "content/devpanel/SettingsPanelContent.h"
#include "content/markers/MarkersDemo.h"
#include "content/scenes/Scenes.h"
#include "content/toolkit_demo/ToolkitDemos.h"

// Delegates to one registration function per content area, before any scene loads by name; callers
// repeat it within a process, so each must tolerate rerunning.
void RegisterContent() {
  RegisterStartupScene();
  RegisterMainScene();
  RegisterEngineDemo();
  RegisterToolkitDemos();
  RegisterDevPanelScenes();
  RegisterMarkersDemo();
}
