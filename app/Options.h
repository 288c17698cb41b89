// The command line of marketroad and marketroad-dev: what a run is asked to do.
// Parsing never exits the process; it reports usage errors to the caller. All checks of
// option values live in ParseOptions, so any front end that maps its settings onto these
// options (as arguments) gets the same refusals.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// How the autoplayer plays: as a careful trader, or with random drags (for comparison).
enum class AutoplayStyle { Careful, Careless };

struct Options {
  bool headless = false;
  std::optional<uint64_t> seed;
  // Stop after this many frames; set to just past --at-frame for a headless screenshot
  // that nothing else makes go on.
  std::optional<int> frames;
  bool autoplay = false;
  AutoplayStyle autoplayStyle = AutoplayStyle::Careful;
  int levels = 1;          // with autoplay: levels to play
  std::string script;      // timed pointer input
  std::string dataDir;     // empty: the default data directory
  std::string screenshot;  // PNG path
  int atFrame = -1;        // frame of the screenshot
  int width = 540, height = 960;
  std::string scene;        // empty: the start-up scene
  std::string recordAudio;  // raw float samples of the run's sound, instead of the sound device
};

struct ParseResult {
  int exitCode = -1;    // -1: go on and run; otherwise exit with it (0 after --help, 2 on error)
  std::string message;  // the help text, or one line naming the option at fault and a usage line
};

ParseResult ParseOptions(int argc, const char* const* argv, Options& out);
