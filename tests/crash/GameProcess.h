// The built game as a child process: started with fork/exec (headless drivers set, its
// output to a log file), its event log watched while it runs, and either waited for or
// killed with SIGKILL once it has used a given amount of CPU time. CPU time is the game's
// own clock here: headless frames are CPU-bound, so it tracks frames on a busy machine
// where wall time does not.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The path of the built marketroad ($MR_BUILD_DIR/marketroad).
std::filesystem::path GameBinary();

struct GameRun {
  std::vector<std::string> args;
  std::filesystem::path log;     // stdout and stderr
  std::filesystem::path events;  // the data directory's events.jsonl, watched from its size at the start
};

struct GameEnd {
  bool killed = false;  // our SIGKILL ended it
  int exitCode = -1;    // when it ended on its own
  // CPU seconds the game had used by its end, by the first level-start event of this
  // run (negative when it wrote none), and by each level-end event (complete or fail).
  double cpuAtEnd = 0, cpuAtLevelStart = -1;
  std::vector<double> cpuAtLevelEnds;
};

// killAtCpu < 0: wait for the natural end.
GameEnd RunGame(const GameRun& run, double killAtCpu);
