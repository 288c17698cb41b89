// Runs shell commands and the built marketroad binary from a test: quoting, the output
// read through a pipe, the exit code, and the event log's lines as "status name".
#pragma once
#include <stdio.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct ShellResult {
  int exitCode = -1;   // -1 when the command could not start or ended on a signal
  std::string output;  // what it wrote to standard output (add "2>&1" for stderr too)
};

// A single-quoted shell word; a quote inside is closed, escaped and reopened.
inline std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline ShellResult RunShell(const std::string& command) {
  ShellResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// $MR_BUILD_DIR/marketroad (empty when the variable is not set).
inline std::string BuiltGamePath() {
  const char* dir = std::getenv("MR_BUILD_DIR");
  return dir ? std::string(dir) + "/marketroad" : std::string();
}

// The shell command that runs the built game with these arguments on the offscreen
// video driver; the caller appends any redirections.
inline std::string GameCommand(const std::string& args) {
  return "SDL_VIDEODRIVER=offscreen " + Quoted(BuiltGamePath()) + " " + args;
}

// The data directory's events.jsonl, one "status name" a line.
inline std::vector<std::string> EventNames(const std::filesystem::path& dataDir) {
  std::vector<std::string> out;
  std::ifstream in(dataDir / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line);
    out.push_back(e["status"].get<std::string>() + " " + e["name"].get<std::string>());
  }
  return out;
}
