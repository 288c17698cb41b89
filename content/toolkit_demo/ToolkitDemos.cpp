// Registration of the toolkit demos and the "Main/Effect" template.
#include "content/toolkit_demo/ToolkitDemos.h"

#include "content/toolkit_demo/DemoParts.h"
#include "engine/scene/Registry.h"

void RegisterToolkitDemos() {
  engine::Scenes::Register(toolkit_demo::kRoadSceneName, toolkit_demo::BuildRoadDemo);
  engine::Scenes::Register(toolkit_demo::kLevelSceneName, toolkit_demo::BuildLevelDemo);
  engine::Templates::Register(toolkit_demo::kEffectTemplatePath, toolkit_demo::BuildEffect);
}
