// Log: prints to stderr and fans messages out to listeners with a stack-trace text.
#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <execinfo.h>
#endif

#include <cstdio>
#include <exception>
#include <vector>

namespace engine::Log {
namespace {
struct Entry {
  int id;
  LogListener fn;
};
std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}
int nextId = 1;
bool echo = true;
bool inDispatch = false;

#ifdef __EMSCRIPTEN__
// The browser has no backtrace(): the JavaScript stack names the WebAssembly functions.
std::string StackTrace() {
  char text[4096];
  int n = emscripten_get_callstack(EM_LOG_JS_STACK, text, sizeof text);
  return n > 0 ? std::string(text) : std::string();
}
#else
std::string StackTrace() {
  void* frames[24];
  int n = backtrace(frames, 24);
  char** names = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 2; names && i < n; ++i) {  // skip Write and StackTrace themselves
    out += names[i];
    out += '\n';
  }
  free(names);
  return out;
}
#endif

const char* Prefix(LogKind kind) {
  switch (kind) {
    case LogKind::Error:
      return "error: ";
    case LogKind::Assert:
      return "assert: ";
    case LogKind::Warning:
      return "warning: ";
    case LogKind::Exception:
      return "exception: ";
    default:
      return "";
  }
}
}  // namespace

void Write(LogKind kind, std::string_view message) {
  if (echo) std::fprintf(stderr, "%s%.*s\n", Prefix(kind), static_cast<int>(message.size()), message.data());
  if (Listeners().empty() || inDispatch) return;  // a listener that logs does not recurse
  std::string trace = StackTrace();
  inDispatch = true;
  auto copy = Listeners();  // a listener may remove itself
  for (auto& e : copy) e.fn(message, trace, kind);
  inDispatch = false;
}

void Info(std::string_view message) { Write(LogKind::Log, message); }
void Warning(std::string_view message) { Write(LogKind::Warning, message); }
void Error(std::string_view message) { Write(LogKind::Error, message); }
void Exception(const std::exception& e) { Write(LogKind::Exception, e.what()); }

int AddListener(LogListener listener) {
  Listeners().push_back({nextId, std::move(listener)});
  return nextId++;
}

void RemoveListener(int id) {
  auto& l = Listeners();
  std::erase_if(l, [id](const Entry& e) { return e.id == id; });
}

void SetEcho(bool on) { echo = on; }

}  // namespace engine::Log
