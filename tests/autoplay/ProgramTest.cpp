// The built game autoplayed from the command line: --levels N plays N levels through
// the real scenes, one line each and a summary, and the careful player out-trades the
// careless one from the same seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// What one run of the built game left behind. Play starts the program through the shell with its
// own data directory, sends its output to a file there, and then turns each level line into a
// profit and a completed count; the tests judge just these numbers. An exitCode of -1 stands for a
// run that did not exit normally.
struct Played {
  int exitCode = -1;
  std::vector<std::string> lines;
  std::vector<int> profits;
  int completed = 0;
  double meanProfit() const {
    double sum = 0;
    for (int p : profits) sum += p;
    // Without the empty check a run with no level lines would divide zero by zero and give NaN.
    return profits.empty() ? 0 : sum / profits.size();
  }
};

Played Play(const std::string& style, int levels, int seed) {
  TempDir dir;
  const char* build = std::getenv("MR_BUILD_DIR");
  std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(build ? build : ".") + "/marketroad --headless --seed " +
                    std::to_string(seed) + " --autoplay=" + style + " --levels " + std::to_string(levels) +
                    " --data-dir " + dir.path().string() + " >" + (dir / "out").string() + " 2>/dev/null";
  Played p;
  int status = std::system(cmd.c_str());
  p.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(dir / "out");
  // Group 1 is the profit, which may be negative, and group 2 the result. The summary line doesn't
  // match, so three levels give four lines but three profits.
  const std::regex level(
      R"(^level \d+: budget -?\d+ -> -?\d+, profit (-?\d+), bought \d+, sold \d+, (completed|game over)$)");
  for (std::string line; std::getline(in, line);) {
    p.lines.push_back(line);
    std::smatch m;
    if (std::regex_match(line, m, level)) {
      p.profits.push_back(std::stoi(m[1]));
      p.completed += m[2] == "completed";
    }
  }
  return p;
}

}  // namespace

TEST(AutoplayProgram, PlaysTheAskedLevelsAndSumsThemUp) {
  Played p = Play("careful", 3, 5);
  ASSERT_EQ(p.exitCode, 0);
  ASSERT_EQ(p.lines.size(), 4u);
  EXPECT_EQ(p.profits.size(), 3u);
  // Searching backwards from position 0 can match just at the start, so this is a prefix check.
  EXPECT_EQ(p.lines[0].rfind("level 1: budget 100 -> ", 0), 0u) << p.lines[0];
  EXPECT_EQ(p.lines[3].rfind("summary: 3 levels, ", 0), 0u) << p.lines[3];
}

TEST(AutoplayProgram, CarefulPlayerOutTradesTheCarelessOne) {
  Played careful = Play("careful", 10, 21), careless = Play("careless", 10, 21);
  // Both runs must have all ten levels before their means are compared.
  ASSERT_EQ(careful.profits.size(), 10u);
  ASSERT_EQ(careless.profits.size(), 10u);
  EXPECT_GE(careful.completed, 9);
  EXPECT_GT(careful.meanProfit(), 30);
  EXPECT_GT(careful.meanProfit(), careless.meanProfit() + 30);
}
