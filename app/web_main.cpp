// marketroad in the browser: the options come from the page address's query, the data
// directory is the page's IndexedDB file system (/data, mounted by web/pre.js), and the
// browser calls one step of the run per frame. A query that means nothing valid shows
// its message on the page and the game does not start.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/QueryOptions.h"
#include "app/Runner.h"
#include "engine/services/Services.h"

namespace {

void ShowPageMessage(const std::string& text) {
  EM_ASM({ Module.showMessage(UTF8ToString($0)); }, text.c_str());
}

struct WebLoop {
  GameRun* run = nullptr;  // lives as long as the page
  double lastMs = 0;
};

void Frame(void* arg) {
  WebLoop& loop = *static_cast<WebLoop*>(arg);
  double now = emscripten_get_now();
  float dt = loop.lastMs > 0 ? float((now - loop.lastMs) / 1000.0) : 1.0f / 60.0f;
  loop.lastMs = now;
  bool goesOn = StepGame(*loop.run, dt);
  EM_ASM({ Module.frames = (Module.frames || 0) + 1; });  // the page's tests count frames
  if (goesOn) return;
  emscripten_cancel_main_loop();
  int code = EndGame(*loop.run);
  EM_ASM({ Module.gameEnded($0); }, code);
}

}  // namespace

// Read back by the page's tests: the stored int of a key (the store stays open after a run ends).
extern "C" EMSCRIPTEN_KEEPALIVE int MarketRoadStoredInt(const char* key) {
  return engine::Services::Prefs().GetInt(key, 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE float MarketRoadStoredFloat(const char* key) {
  return engine::Services::Prefs().GetFloat(key, 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* MarketRoadStoredText(const char* key) {
  static std::string text;
  text = engine::Services::Prefs().GetString(key, "");
  return text.c_str();
}

int main() {
  char* search = emscripten_run_script_string("location.search");
  std::string error;
  std::optional<std::vector<std::string>> args = QueryToArguments(search ? search : "", error);
  if (!args) {
    ShowPageMessage(error);
    return 2;
  }
  std::vector<std::string> all{"marketroad", "--data-dir", "/data"};
  all.insert(all.end(), args->begin(), args->end());
  std::vector<const char*> argv;
  for (const std::string& a : all) argv.push_back(a.c_str());
  Options options;
  ParseResult parsed = ParseOptions(int(argv.size()), argv.data(), options);
  if (parsed.exitCode >= 0) {
    // CLI11's first line names the problem; the rest is the usage.
    ShowPageMessage(parsed.message.substr(0, parsed.message.find('\n')));
    return parsed.exitCode;
  }
  int exitCode = 0;
  auto* loop = new WebLoop{StartGame(options, {}, exitCode).release()};  // lives as long as the page
  if (!loop->run) {
    ShowPageMessage("the game could not start (exit code " + std::to_string(exitCode) + "); see the console");
    return exitCode;
  }
  emscripten_set_main_loop_arg(&Frame, loop, 0, false);
  return 0;
}
