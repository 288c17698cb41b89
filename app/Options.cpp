// Command-line parsing with CLI11: options, their checks, and the usage text.
#include "app/Options.h"

#include <CLI/CLI.hpp>

ParseResult ParseOptions(int argc, const char* const* argv, Options& out) {
  CLI::App app{"Market Road: buy low, sell high on a moving road.", "marketroad"};
  app.add_flag("--headless", out.headless, "Run without a window on a fixed 1/60 s clock");
  uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed every random source (reproducible runs)");
  int frames = 0;
  auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames");
  std::string style;
  auto* autoplay = app.add_flag("--autoplay{careful}", style, "Let the autoplayer steer and tap (=careless: random drags)")
                       ->check(CLI::IsMember({"careful", "careless"}));
  app.add_option("--levels", out.levels, "With --autoplay: levels to play")->check(CLI::PositiveNumber);
  app.add_option("--script", out.script, "Timed pointer input, one event a line")
      ->check(CLI::ExistingFile)
      ->excludes(autoplay);
  app.add_option("--data-dir", out.dataDir, "Where the store, event log and remote configuration live");
  auto* shot = app.add_option("--screenshot", out.screenshot, "Write a PNG of frame --at-frame");
  auto* at = app.add_option("--at-frame", out.atFrame, "Frame of the screenshot (the first is 0)")->check(CLI::NonNegativeNumber);
  shot->needs(at);
  at->needs(shot);
  app.add_option("--width", out.width, "Game width in pixels")->check(CLI::Range(64, 8192));
  app.add_option("--height", out.height, "Game height in pixels")->check(CLI::Range(64, 8192));
  app.add_option("--scene", out.scene, "Start a registered scene other than the start-up one");
  app.add_option("--record-audio", out.recordAudio,
                 "Write the run's sound to FILE (raw 32-bit float, mono, 48 kHz) instead of the sound device");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {0, app.help()};
  } catch (const CLI::ParseError& e) {
    return {2, std::string(e.what()) + "\n" + app.help()};
  }
  if (*framesOpt && frames < 0) return {2, "--frames: must not be negative\n" + app.help()};
  if (*seedOpt) out.seed = seed;
  out.autoplay = autoplay->count() > 0;
  if (style == "careless") out.autoplayStyle = AutoplayStyle::Careless;
  if (*framesOpt) out.frames = frames;
  return {};
}
