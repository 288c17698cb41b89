// Command-line parsing with CLI11 for the forms, and our own checks of every value, so
// that each refusal is one line naming its option (and any front end reuses them here).
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <string_view>

namespace {

const char* const kUsage = "Usage: marketroad [OPTIONS] (--help lists them)\n";

ParseResult Refuse(const std::string& line) { return {2, line + "\n" + kUsage}; }

// Empty when `text` is a whole number in [min, max] (stored in `out`), else what is wrong.
// Every option here counts from 0 or more, so any negative number is below its least value.
template <typename Int>
std::string CheckWhole(const std::string& name, const std::string& text, Int min, Int max, Int& out) {
  const std::string got = ", got '" + text + "'";
  const bool negative = text.starts_with('-');
  const size_t first = negative ? 1 : 0;
  if (text.size() == first || text.find_first_not_of("0123456789", first) != std::string::npos)
    return name + ": must be a whole number" + got;
  if (negative) return name + ": must be at least " + std::to_string(min) + got;
  Int value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc() || value > max)
    return name + ": must be at most " + std::to_string(max) + got;
  if (value < min) return name + ": must be at least " + std::to_string(min) + got;
  out = value;
  return {};
}

struct Texts {
  std::string seed, frames, levels, atFrame, width, height;
};

// Every value check, in the order of the options. Empty when all are good.
std::string CheckValues(const CLI::App& app, const Texts& t, Options& out) {
  auto given = [&app](const char* name) { return app.count(name) > 0; };
  std::string error;
  auto whole = [&](const char* name, const std::string& text, int min, int max, int& target) {
    if (error.empty() && given(name)) error = CheckWhole<int>(name, text, min, max, target);
  };
  if (given("--seed")) {
    uint64_t seed = 0;
    error = CheckWhole<uint64_t>("--seed", t.seed, 0, UINT64_MAX, seed);
    if (error.empty()) out.seed = seed;
  }
  int frames = 0;
  whole("--frames", t.frames, 0, INT_MAX, frames);
  if (error.empty() && given("--frames")) out.frames = frames;
  whole("--levels", t.levels, 1, INT_MAX, out.levels);
  whole("--at-frame", t.atFrame, 0, INT_MAX - 1, out.atFrame);
  whole("--width", t.width, 64, 8192, out.width);
  whole("--height", t.height, 64, 8192, out.height);
  if (!error.empty()) return error;
  const std::pair<const char*, const std::string*> paths[] = {{"--script", &out.script},
                                                              {"--data-dir", &out.dataDir},
                                                              {"--screenshot", &out.screenshot},
                                                              {"--scene", &out.scene}};
  for (const auto& [name, value] : paths)
    if (given(name) && value->empty()) return std::string(name) + ": must not be empty";
  if (out.frames && given("--at-frame") && out.atFrame >= *out.frames)
    return "--at-frame: frame " + t.atFrame + " is never reached, --frames " + t.frames + " stops the run before it";
  return {};
}

}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv, Options& out) {
  CLI::App app{"Market Road: buy low, sell high on a moving road.", "marketroad"};
  Texts t;
  app.add_flag("--headless", out.headless, "Run without a window on a fixed 1/60 s clock");
  app.add_option("--seed", t.seed, "Seed every random source (reproducible runs), 0 to 18446744073709551615");
  app.add_option("--frames", t.frames, "Stop after N frames");
  std::string style;
  auto* autoplay =
      app.add_flag("--autoplay{careful}", style, "Let the autoplayer steer and tap (=careless: random drags)");
  app.add_option("--levels", t.levels, "With --autoplay: levels to play (at least 1)");
  app.add_option("--script", out.script, "Timed pointer input, one event a line")
      ->check(CLI::ExistingFile)
      ->excludes(autoplay);
  app.add_option("--data-dir", out.dataDir, "Where the store, event log and remote configuration live");
  auto* shot = app.add_option("--screenshot", out.screenshot, "Write a PNG of frame --at-frame");
  auto* at = app.add_option("--at-frame", t.atFrame, "Frame of the screenshot (the first is 0)");
  shot->needs(at);
  at->needs(shot);
  app.add_option("--width", t.width, "Game width in pixels (64 to 8192)");
  app.add_option("--height", t.height, "Game height in pixels (64 to 8192)");
  app.add_option("--scene", out.scene, "Start a registered scene other than the start-up one");
  // CLI11 reads "--autoplay=" as the flag's default; an empty style is a mistake, not "careful".
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--autoplay=") return Refuse("--autoplay: must be careful or careless, got ''");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {0, app.help()};
  } catch (const CLI::ParseError& e) {
    return Refuse(e.what());
  }
  if (std::string error = CheckValues(app, t, out); !error.empty()) return Refuse(error);
  out.autoplay = autoplay->count() > 0;
  if (out.autoplay && style != "careful" && style != "careless")
    return Refuse("--autoplay: must be careful or careless, got '" + style + "'");
  if (style == "careless") out.autoplayStyle = AutoplayStyle::Careless;
  // A headless screenshot with nothing else deciding the length ends the run at its frame.
  if (out.headless && !out.screenshot.empty() && !out.frames && !out.autoplay && out.script.empty())
    out.frames = out.atFrame + 1;
  return {};
}
