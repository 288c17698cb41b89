// The built game killed (SIGKILL) at random moments of played levels, 200 times, in one
// data directory that keeps its history from kill to kill as a player's would. After
// each kill the store must open read-only and through SqlitePreferenceStore, hold every
// key in its kind, and hold a level's results whole: Level raised by one exactly when
// Balance moved by that level's profit and IsWin became 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/services/SqlitePreferenceStore.h"
#include "tests/crash/GameProcess.h"
#include "tests/crash/StoreView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;
constexpr const char* kFrames = "3000";  // the example level ends by frame 2768

// A seeded level's moments in the game's CPU seconds, as the runs so far showed them
// (the machine's load moves them by a fifth from run to run, so every run adds to them).
struct LevelPlay {
  uint64_t seed = 0;
  int profit = 0;
  std::vector<double> starts, completes;

  static double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  }
  double StartAt() const { return Median(starts); }
  double CompleteAt() const { return Median(completes); }
  void Observe(const GameEnd& end) {
    if (end.cpuAtLevelStart > 0) starts.push_back(end.cpuAtLevelStart);
    if (end.cpuAtLevelComplete > 0) completes.push_back(end.cpuAtLevelComplete);
  }
};

// The level is played by the example pointer script, which finishes it from any seed.
std::vector<std::string> LevelArgs(uint64_t seed, const fs::path& dataDir) {
  std::string script = std::string(std::getenv("MR_SOURCE_DIR")) + "/examples/level.script";
  return {"--headless", "--seed", std::to_string(seed), "--script", script,
          "--frames", kFrames, "--data-dir", dataDir.string()};
}

// Three uninterrupted runs from fresh directories: each finishes the level with the same
// profit, since a seeded level plays the same every time.
LevelPlay Calibrate(uint64_t seed) {
  LevelPlay play;
  play.seed = seed;
  for (int i = 0; i < 3; ++i) {
    TempDir dir;
    GameEnd end = RunGame({LevelArgs(seed, dir.path()), dir / "game.log", dir / "events.jsonl"}, -1);
    StoreView view = ReadStore(dir.path());
    EXPECT_EQ(end.exitCode, 0) << "seed " << seed;
    EXPECT_EQ(view.Int("Level", 1), 2) << "the level script no longer finishes the level from seed " << seed;
    EXPECT_GT(end.cpuAtLevelComplete, end.cpuAtLevelStart) << "seed " << seed;
    EXPECT_GT(end.cpuAtLevelStart, 0) << "seed " << seed;
    if (i > 0) {
      EXPECT_EQ(view.Int("Balance", 0), play.profit) << "seed " << seed;
    }
    play.profit = static_cast<int>(view.Int("Balance", 0));
    play.Observe(end);
  }
  EXPECT_NE(play.profit, 0) << "seed " << seed << ": a level without profit cannot show a Balance left unpaid";
  return play;
}

// The results that a completed level writes together, as the store holds them.
struct Results {
  long long isWin = 1, level = 1, balance = 0;
};
Results ResultsOf(const StoreView& v) { return {v.Int("IsWin", 1), v.Int("Level", 1), v.Int("Balance", 0)}; }

// Empty when after is before with nothing of the level stored, or with all of it.
std::string HalfStored(const Results& before, const Results& after, int profit) {
  const bool raised = after.level == before.level + 1;
  const bool paid = after.balance == before.balance + profit;
  const bool won = after.isWin == 1;
  if (raised && paid && won) return "";
  if (after.level == before.level && after.balance == before.balance && after.isWin == before.isWin) return "";
  return "Level " + std::to_string(before.level) + " -> " + std::to_string(after.level) + ", Balance " +
         std::to_string(before.balance) + " -> " + std::to_string(after.balance) + " (profit " +
         std::to_string(profit) + "), IsWin " + std::to_string(before.isWin) + " -> " + std::to_string(after.isWin);
}

// The store as the game opens it (creating it when the kill came before the game did):
// persistent, nothing set aside or logged, and the same values the read-only view saw. Marks the last run lost (IsWin 0), so that the next
// completed level shows in IsWin too.
void CheckThroughStore(const fs::path& dir, const StoreView& view, std::vector<std::string>& damage) {
  LogCapture log;
  {
    engine::SqlitePreferenceStore store(dir);
    if (!store.IsPersistent()) damage.push_back("the store fell back to memory");
    for (const auto& [key, row] : view.rows) {
      std::string seen = row.kind == 0   ? std::to_string(store.GetInt(key, -12345))
                         : row.kind == 2 ? store.GetString(key, "<absent>")
                                         : "";
      if (row.kind == 1 && store.GetFloat(key, -12345.f) != static_cast<float>(std::stod(row.value)))
        damage.push_back(key + " reads differently through the store");
      if (row.kind != 1 && seen != row.value) damage.push_back(key + " reads " + seen + ", stored " + row.value);
    }
    store.SetInt("IsWin", 0);
  }
  for (const LogCapture::Line& line : log.lines) damage.push_back("store said: " + line.message);
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      damage.push_back("set aside " + entry.path().filename().string());
}

// Every line of the event log is a whole JSON object; returns the "complete" count.
int CompleteEvents(const fs::path& dir, std::vector<std::string>& damage) {
  std::ifstream in(dir / "events.jsonl");
  int completes = 0;
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object()) {
      damage.push_back("torn event line: " + line);
      continue;
    }
    completes += event.value("status", "") == "complete" && event.value("name", "") != "level_00000";
  }
  return completes;
}

// A random moment of the run, as the game's CPU time: a tenth in the start-up (the store
// opened and the installation's first writes), the rest half anywhere in the level up to
// a little past its end and half close around its end, where its results are written.
double KillMoment(std::mt19937& rng, const LevelPlay& play) {
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const double start = play.StartAt(), complete = play.CompleteAt(), spread = 0.1 * complete;
  const double draw = uniform(0, 1);
  if (draw < 0.1) return uniform(0, start);
  if (draw < 0.55) return uniform(start, complete + spread);
  return uniform(complete - spread, complete + spread);
}

TEST(CrashSafety, KilledLevelsLeaveASoundStoreAndWholeResults) {
  std::vector<LevelPlay> plays;
  for (uint64_t seed : {1, 2, 3, 4}) plays.push_back(Calibrate(seed));
  ASSERT_FALSE(::testing::Test::HasFailure());

  TempDir player;
  std::mt19937 rng(20240611);
  Results before;
  int kills = 0, runs = 0, damaged = 0, halfStored = 0, completed = 0, endedUnstored = 0;
  for (; kills < kKills && runs < 3 * kKills; ++runs) {
    LevelPlay& play = plays[runs % plays.size()];
    std::vector<std::string> damage;
    const int completesBefore = CompleteEvents(player.path(), damage);
    const double killAt = KillMoment(rng, play);
    GameEnd end = RunGame({LevelArgs(play.seed, player.path()), player / "game.log", player / "events.jsonl"}, killAt);
    kills += end.killed;
    play.Observe(end);
    if (!end.killed && end.exitCode != 0) damage.push_back("the game failed with " + std::to_string(end.exitCode));

    StoreView view = ReadStore(player.path());
    damage.insert(damage.end(), view.damage.begin(), view.damage.end());
    if (view.damage.empty()) CheckThroughStore(player.path(), view, damage);
    const int completesAfter = CompleteEvents(player.path(), damage);
    Results after = ResultsOf(view);
    std::string half = HalfStored(before, after, play.profit);
    completed += after.level == before.level + 1;
    endedUnstored += completesAfter > completesBefore && after.level == before.level;

    damaged += !damage.empty();
    halfStored += !half.empty();
    for (const std::string& d : damage) ADD_FAILURE() << "run " << runs << " (killed at " << killAt << " CPU s): " << d;
    if (!half.empty()) ADD_FAILURE() << "run " << runs << " (killed at " << killAt << " CPU s): half stored: " << half;
    before = after;
    if (view.damage.empty()) before.isWin = 0;  // as CheckThroughStore left it
  }
  std::cout << "crash safety: " << kills << " kills in " << runs << " runs, " << damaged << " damaged stores, "
            << halfStored << " half-stored results; " << completed << " levels stored complete, " << endedUnstored
            << " kills after a level's complete event and before its results\n";
  EXPECT_EQ(kills, kKills);
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(halfStored, 0);
  // Both sides of the end of a level were hit, or the check above proved little.
  EXPECT_GT(completed, 0);
  EXPECT_LT(completed, runs);
}

}  // namespace
