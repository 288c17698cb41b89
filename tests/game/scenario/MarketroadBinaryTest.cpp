// The built game itself, run headless over a new data directory twice: the first run
// leaves "LevelZero" = 1 in the store (read with the sqlite3 tool) and the three
// first-start events; the second run adds only the start of level 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

using ::testing::ElementsAre;

namespace {

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The command's standard output, and its exit status.
std::string Run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  status = pclose(pipe);
  return out;
}

std::string GameBinary() {
  const char* dir = getenv("MR_BUILD_DIR");
  return dir ? std::string(dir) + "/marketroad" : std::string();
}

void RunGame(const TempDir& dir) {
  int status = 0;
  std::string command = "SDL_VIDEODRIVER=offscreen " + Quoted(GameBinary()) +
                        " --headless --frames 200 --data-dir " + Quoted(dir.path().string()) + " 2>&1";
  std::string output = Run(command, status);
  ASSERT_EQ(status, 0) << output;
}

std::vector<std::string> Events(const TempDir& dir) {
  std::vector<std::string> out;
  std::ifstream in(dir / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line);
    out.push_back(e["status"].get<std::string>() + " " + e["name"].get<std::string>());
  }
  return out;
}

std::string StoreQuery(const TempDir& dir, const std::string& sql) {
  int status = 0;
  std::string out = Run("sqlite3 -readonly " + Quoted((dir / "prefs.sqlite3").string()) + " \"" + sql + "\"", status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

TEST(MarketroadBinary, FirstRunMarksLevelZeroAndSecondRunOnlyStartsLevelOne) {
  ASSERT_FALSE(GameBinary().empty()) << "MR_BUILD_DIR is not set";
  TempDir dir;
  RunGame(dir);
  EXPECT_EQ(StoreQuery(dir, "SELECT typeof(value), value FROM prefs WHERE key = 'LevelZero'"), "integer|1\n");
  EXPECT_THAT(Events(dir), ElementsAre("start level_00000", "complete level_00000", "start level_00001"));

  RunGame(dir);
  EXPECT_THAT(Events(dir), ElementsAre("start level_00000", "complete level_00000", "start level_00001",
                                       "start level_00001"));
}

}  // namespace
