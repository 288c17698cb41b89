// The example level script played by the built game, headless from seed 1, exactly as
// a player would run it: the level ends completed and the stored balance shows a profit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/DefaultServices.h"
#include "tests/support/TempDir.h"

using ::testing::Contains;
using ::testing::Not;

namespace {

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The command's output (stdout and stderr) and its exit status.
std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  status = pclose(pipe);
  return out;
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

TEST(LevelScript, PlaysTheFirstLevelToTheFinishWithAProfit) {
  TempDir dir;
  std::string source = getenv("MR_SOURCE_DIR"), build = getenv("MR_BUILD_DIR");
  int status = 0;
  std::string output =
      RunCommand("SDL_VIDEODRIVER=offscreen " + Quoted(build + "/marketroad") + " --headless --seed 1 --script " +
                     Quoted(source + "/examples/level.script") + " --data-dir " + Quoted(dir.path().string()),
                 status);
  ASSERT_EQ(status, 0) << output;

  std::vector<std::string> events = Events(dir);
  EXPECT_THAT(events, Contains("complete level_00001")) << output;
  EXPECT_THAT(events, Not(Contains("fail level_00001")));
  engine::ServiceSet services = engine::MakeDefaultServices(dir.path());
  EXPECT_GT(services.prefs->GetInt("Balance"), 0);
  EXPECT_EQ(services.prefs->GetInt("Level"), 2);
}

}  // namespace
