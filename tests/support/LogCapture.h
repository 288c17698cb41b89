// Collects every log message while in scope (and keeps them off stderr), so a test can
// check which lines a piece of code wrote and of which kind.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
 public:
  struct Line {
    engine::LogKind kind;
    std::string message;
  };
  std::vector<Line> lines;

  LogCapture() {
    engine::Log::SetEcho(false);
    id = engine::Log::AddListener([this](std::string_view message, std::string_view, engine::LogKind kind) {
      lines.push_back({kind, std::string(message)});
    });
  }
  ~LogCapture() {
    engine::Log::RemoveListener(id);
    engine::Log::SetEcho(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(engine::LogKind kind) const {
    int n = 0;
    for (const Line& line : lines) n += line.kind == kind;
    return n;
  }
  // Lines whose message contains the text.
  int CountContaining(std::string_view text) const {
    int n = 0;
    for (const Line& line : lines) n += line.message.find(text) != std::string::npos;
    return n;
  }

 private:
  int id = 0;
};
