// Registering, showing and hiding one entity's marker.
#include "game/characters/HWP.h"

#include "engine/core/Log.h"
#include "game/characters/HWPManager.h"

using namespace engine;

// Start hands the marker record to the manager's list, and Show and Hide later flip its Hide flag
// through the same manager. They work only after that registration, because the manager changes
// only records it finds in its list. Without a manager each of the three just logs.
void HWP::Start() {
  HWPManager* manager = HWPManager::instance();
  if (!manager) {
    Log::Error("Need have a Hud Manager in scene");
    return;
  }
  // A target chosen beforehand is kept; otherwise the marker points at its own entity.
  if (!info->m_Target) info->m_Target = &entity();
  // Such a marker starts hidden and waits for a call to Show.
  if (info->ShowDynamically) info->Hide = true;
  manager->CreateHud(info);
}

void HWP::Show() {
  if (HWPManager* manager = HWPManager::instance())
    manager->HideStateHud(info, false);
  else
    Log::Warning("the instance of HWPManager in scene wasn't found.");
}

void HWP::Hide() {
  if (HWPManager* manager = HWPManager::instance())
    manager->HideStateHud(info, true);
  else
    Log::Warning("the instance of HWPManager in scene wasn't found.");
}
