// marketroad-dev: the game with the development-host tooling linked in and the
// development aids on. "setup" runs only the project set-up; "generate" the on-demand generators.
#include <cstdio>
#include <cstring>

#include "app/Options.h"
#include "app/Runner.h"
#include "game/devpanel/DevHost.h"
#include "tools/DevAids.h"
#include "tools/Generators.h"
#include "tools/Setup.h"

namespace {

void GenerateOnDemand() {
  IO::ExtensionEntityTf();
  IO::ExtensionEntity();  // the forwarding families mirror the transform section
  IO::Vector();
  IO::EditorMenuItem();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "setup") == 0) {
    IO::ProjectSetup(A::SetGameViewScale);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "generate") == 0) {
    GenerateOnDemand();
    return 0;
  }
  Options options;
  ParseResult parsed = ParseOptions(argc, argv, options);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  DevAids::TurnOn();
  return RunGame(options);
}
