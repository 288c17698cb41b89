// The development aids: the hooks of game/devpanel/DevHost.h bound to the tooling, so
// the game itself never links it.
#include "tools/DevAids.h"

#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/devpanel/DevHost.h"
#include "tools/DebugLines.h"
#include "tools/IO.h"
#include "tools/Setup.h"

namespace DevAids {

namespace {

// The publishing fields of the game controller, as the player settings of a build.
void WritePlayerSettings() {
  const GameController& gc = A::GC();
  IO::CrtFile(IO::GetPsPath() + "PlayerSettings.txt",
              "companyName: " + gc.companyName + "\ncompanyWebSite: " + gc.companyWebSite +
                  "\nproductName: " + gc.productName + "\nversion: " + gc.version + "\n");
}

}  // namespace

void TurnOn() {
  DevHost::isEditor = true;
  DevHost::onGameControllerCreated = [] { IO::ProjectSetup(A::SetGameViewScale); };
  DevHost::playerSettingsChange = WritePlayerSettings;
  DebugLines::Install();
}

}  // namespace DevAids
