// marketroad: parses the command line and runs the game.
#include <cstdio>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  Options options;
  ParseResult parsed = ParseOptions(argc, argv, options);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  return RunGame(options);
}
