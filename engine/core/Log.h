// The log: lines, warnings and errors to stderr, and listeners that get every message
// with its kind and a stack-trace text. Listeners run on the main loop's thread.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(std::string_view message, std::string_view stackTrace, LogKind kind)>;

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& e);
void Write(LogKind kind, std::string_view message);

// Returns an id for RemoveListener.
int AddListener(LogListener listener);
void RemoveListener(int id);
// When false, messages still reach listeners but are not printed (tests, benchmarks).
void SetEcho(bool echo);
}  // namespace Log

}  // namespace engine
