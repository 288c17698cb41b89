// marketroad-dev: the game with the development-host tooling linked in and the
// development aids on. "setup" runs only the project set-up; "generate" the on-demand generators.
#include <cstdio>
#include <cstring>

#include "app/Options.h"
#include "app/Runner.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/devpanel/DevHost.h"
#include "tools/DebugLines.h"
#include "tools/Generators.h"
#include "tools/IO.h"
#include "tools/Setup.h"

namespace {

// The publishing fields of the game controller, as the player settings of a build.
void WritePlayerSettings() {
  const GameController& gc = A::GC();
  IO::CrtFile(IO::GetPsPath() + "PlayerSettings.txt",
              "companyName: " + gc.companyName + "\ncompanyWebSite: " + gc.companyWebSite +
                  "\nproductName: " + gc.productName + "\nversion: " + gc.version + "\n");
}

void TurnOnDevelopmentAids() {
  DevHost::isEditor = true;
  DevHost::onGameControllerCreated = [] { IO::ProjectSetup(A::SetGameViewScale); };
  DevHost::playerSettingsChange = WritePlayerSettings;
  DebugLines::Install();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "setup") == 0) {
    IO::ProjectSetup(A::SetGameViewScale);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "generate") == 0) {
    IO::Vector();
    IO::EditorMenuItem();
    return 0;
  }
  Options options;
  ParseResult parsed = ParseOptions(argc, argv, options);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  TurnOnDevelopmentAids();
  return RunGame(options);
}
