// A fresh project root under the temporary folder for one test, made the IO root, and
// the log lines written while it lives.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/IO.h"

// Gives a test an empty folder of its own as the IO root and gathers log messages until it is
// destroyed. The destructor removes the listener, the folder and its contents but does not reset
// the IO root.
struct TempRoot {
  std::filesystem::path dir;
  std::vector<std::string> logs;
  int listener = 0;

  TempRoot() {
    dir = std::filesystem::temp_directory_path() /
          ("mr-tools-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Resolves links, so that paths built from dir can be compared as text; the folder must exist
    // by now.
    dir = std::filesystem::canonical(dir);
    IO::SetRoot(dir.string());
    engine::Log::SetEcho(false);
    // The listener keeps this pointer, so the object must stay where it was built.
    listener = engine::Log::AddListener(
        [this](std::string_view m, std::string_view, engine::LogKind) { logs.emplace_back(m); });
  }
  ~TempRoot() {
    engine::Log::RemoveListener(listener);
    engine::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }
  std::string Path(const std::string& rel) const { return (dir / rel).string(); }
  bool Logged(const std::string& part) const {
    for (const std::string& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
};
