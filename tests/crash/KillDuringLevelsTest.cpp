// The built game killed (SIGKILL) at random moments of autoplayed levels, 200 times, in
// one data directory that keeps its history from kill to kill as a player's would. After
// each kill the store must open read-only and through SqlitePreferenceStore, hold every
// key in its kind, and hold each level's results whole: the stored Level, Balance and
// IsWin are those after some number of the run's levels, never a mix; and each stored
// level has exactly one "complete" event, in events.jsonl or still in the store's outbox.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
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
constexpr int kLevelsPerRun = 2;

// The results that a level's end writes together, as the store holds them.
struct Results {
  long long isWin = 1, level = 1, balance = 0;
  bool operator==(const Results&) const = default;
};
Results ResultsOf(const StoreView& v) { return {v.Int("IsWin", 1), v.Int("Level", 1), v.Int("Balance", 0)}; }
std::string Text(const Results& r) {
  return "Level " + std::to_string(r.level) + ", Balance " + std::to_string(r.balance) + ", IsWin " +
         std::to_string(r.isWin);
}

// One level as the autoplayer reported it.
struct LevelOutcome {
  bool completed = false;
  int profit = 0;
  bool operator==(const LevelOutcome&) const = default;
};

// A seeded run of autoplayed levels: what each level gives, and its moments in the game's
// CPU seconds as the runs so far showed them (the machine's load moves them by a fifth
// from run to run, so every run adds to them).
struct Play {
  uint64_t seed = 0;
  bool careless = false;
  std::vector<LevelOutcome> levels;
  std::vector<double> starts, runEnds;
  std::vector<std::vector<double>> levelEnds;  // per level of the run

  static double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  }
  void Observe(const GameEnd& end) {
    if (end.cpuAtLevelStart > 0) starts.push_back(end.cpuAtLevelStart);
    if (!end.killed) runEnds.push_back(end.cpuAtEnd);
    levelEnds.resize(std::max(levelEnds.size(), end.cpuAtLevelEnds.size()));
    for (size_t i = 0; i < end.cpuAtLevelEnds.size(); ++i) levelEnds[i].push_back(end.cpuAtLevelEnds[i]);
  }
  // The stored results after 0, 1, ... of this run's levels, starting from before.
  std::vector<Results> Steps(Results before) const {
    std::vector<Results> steps{before};
    for (const LevelOutcome& l : levels) {
      before = l.completed ? Results{1, before.level + 1, before.balance + l.profit}
                           : Results{0, before.level, before.balance};
      steps.push_back(before);
    }
    return steps;
  }
};

std::vector<std::string> PlayArgs(const Play& play, const fs::path& dataDir) {
  return {"--headless",
          "--seed",
          std::to_string(play.seed),
          play.careless ? "--autoplay=careless" : "--autoplay",
          "--levels",
          std::to_string(kLevelsPerRun),
          "--data-dir",
          dataDir.string()};
}

// The autoplayer's level lines: "level N: budget A -> B, profit P, ..., completed|game over".
std::vector<LevelOutcome> ReportedLevels(const fs::path& log) {
  std::vector<LevelOutcome> out;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    int level = 0, from = 0, to = 0, profit = 0;
    if (std::sscanf(line.c_str(), "level %d: budget %d -> %d, profit %d", &level, &from, &to, &profit) != 4) continue;
    out.push_back({line.ends_with("completed"), profit});
  }
  return out;
}

// Two uninterrupted runs from fresh directories: both report the same levels, and the
// store ends as those levels say, since a seeded run plays the same every time.
Play Calibrate(uint64_t seed, bool careless) {
  Play play;
  play.seed = seed;
  play.careless = careless;
  for (int i = 0; i < 2; ++i) {
    TempDir dir;
    GameEnd end = RunGame({PlayArgs(play, dir.path()), dir / "game.log", dir / "events.jsonl"}, -1);
    EXPECT_EQ(end.exitCode, 0) << "seed " << seed;
    std::vector<LevelOutcome> levels = ReportedLevels(dir / "game.log");
    EXPECT_FALSE(levels.empty()) << "seed " << seed << ": no level lines from the autoplayer";
    if (i > 0) {
      EXPECT_EQ(levels, play.levels) << "seed " << seed;
    }
    play.levels = levels;
    play.Observe(end);
    EXPECT_EQ(end.cpuAtLevelEnds.size(), levels.size()) << "seed " << seed;
    EXPECT_EQ(ResultsOf(ReadStore(dir.path())), play.Steps({}).back()) << "seed " << seed;
  }
  for (const LevelOutcome& l : play.levels)
    EXPECT_FALSE(l.completed && l.profit == 0)
        << "seed " << seed << ": a level without profit cannot show a lost Balance";
  return play;
}

// The store as the game opens it (creating it when the kill came before the game did):
// persistent, nothing set aside or logged, and the same values the read-only view saw.
// Marks the last run lost (IsWin 0), so that the next completed level shows in IsWin too.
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

// The event lines not yet in events.jsonl: those the store's outbox holds (a kill after
// the commit and before the append), less those already appended (a kill before the
// outbox was emptied).
std::vector<std::string> UndeliveredLines(const fs::path& dir, const std::set<std::string>& inFile) {
  std::vector<std::string> lines;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT line FROM outbox ORDER BY id", -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) {
        std::string line = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!inFile.count(line)) lines.push_back(line);
      }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return lines;
}

// Every line of the event log is a whole JSON object. Returns the "complete" events of
// each level (not the installation's level 0), delivered or still in the outbox.
std::map<long long, int> CompleteEvents(const fs::path& dir, std::vector<std::string>& damage) {
  std::ifstream in(dir / "events.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::set<std::string> inFile(lines.begin(), lines.end());
  for (std::string& line : UndeliveredLines(dir, inFile)) lines.push_back(std::move(line));
  std::map<long long, int> completes;
  for (const std::string& line : lines) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object()) {
      damage.push_back("torn event line: " + line);
      continue;
    }
    const std::string name = event.value("name", "");
    if (event.value("status", "") == "complete" && name.starts_with("level_") && name != "level_00000")
      ++completes[std::stoll(name.substr(6))];
  }
  return completes;
}

// Levels 1 .. stored Level - 1 were completed: each has one complete event, no other has any.
void CountCompletions(const std::map<long long, int>& completes, long long level, int& duplicated, int& missing,
                      std::vector<std::string>& damage) {
  for (long long n = 1; n < level; ++n) {
    auto found = completes.find(n);
    const int count = found == completes.end() ? 0 : found->second;
    missing += count == 0;
    duplicated += count > 1 ? count - 1 : 0;
    if (count != 1)
      damage.push_back("level " + std::to_string(n) + " has " + std::to_string(count) + " complete events");
  }
  for (const auto& [n, count] : completes)
    if (n >= level) {
      duplicated += count;
      damage.push_back("level " + std::to_string(n) + " was reported complete but is not stored so");
    }
}

// A random moment of the run, as the game's CPU time: a tenth in the start-up (the store
// opened and the installation's first writes), the rest half anywhere in the run and half
// close around one of its level ends, where the results are written.
double KillMoment(std::mt19937& rng, const Play& play) {
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const double start = Play::Median(play.starts), draw = uniform(0, 1);
  if (draw < 0.1) return uniform(0, start);
  if (draw < 0.55) return uniform(start, Play::Median(play.runEnds));
  const auto& ends = play.levelEnds[std::uniform_int_distribution<size_t>(0, play.levelEnds.size() - 1)(rng)];
  const double at = Play::Median(ends), spread = 0.1 * (Play::Median(play.levelEnds[0]) - start);
  return uniform(at - spread, at + spread);
}

TEST(CrashSafety, KilledLevelsLeaveASoundStoreAndWholeResults) {
  std::vector<Play> plays;
  for (uint64_t seed : {1, 2, 3, 4}) plays.push_back(Calibrate(seed, false));
  for (uint64_t seed : {5, 6}) plays.push_back(Calibrate(seed, true));  // each loses a level
  ASSERT_FALSE(::testing::Test::HasFailure());

  TempDir player;
  std::mt19937 rng(20240611);
  Results before;
  int kills = 0, runs = 0, damaged = 0, halfStored = 0, levelsStored = 0, duplicated = 0, missing = 0;
  for (; kills < kKills && runs < 3 * kKills; ++runs) {
    Play& play = plays[runs % plays.size()];
    std::vector<std::string> damage;
    const double killAt = KillMoment(rng, play);
    GameEnd end = RunGame({PlayArgs(play, player.path()), player / "game.log", player / "events.jsonl"}, killAt);
    kills += end.killed;
    play.Observe(end);
    if (!end.killed && end.exitCode != 0) damage.push_back("the game failed with " + std::to_string(end.exitCode));

    StoreView view = ReadStore(player.path());
    damage.insert(damage.end(), view.damage.begin(), view.damage.end());
    if (view.damage.empty()) CheckThroughStore(player.path(), view, damage);
    const Results after = ResultsOf(view);
    const std::vector<Results> steps = play.Steps(before);
    const auto step = std::find(steps.begin(), steps.end(), after);
    levelsStored += static_cast<int>(after.level - before.level);
    int runDuplicated = 0, runMissing = 0;
    std::vector<std::string> eventFaults;
    CountCompletions(CompleteEvents(player.path(), damage), after.level, runDuplicated, runMissing, eventFaults);
    // The log keeps its history, so a fault stays in view in later runs: report it once.
    if (runDuplicated > duplicated || runMissing > missing)
      for (const std::string& f : eventFaults)
        ADD_FAILURE() << "run " << runs << " (killed at " << killAt << "): " << f;
    duplicated = std::max(duplicated, runDuplicated);
    missing = std::max(missing, runMissing);

    damaged += !damage.empty();
    halfStored += step == steps.end();
    for (const std::string& d : damage) ADD_FAILURE() << "run " << runs << " (killed at " << killAt << " CPU s): " << d;
    if (step == steps.end())
      ADD_FAILURE() << "run " << runs << " (killed at " << killAt << " CPU s): half stored: " << Text(before)
                    << " became " << Text(after);
    before = after;
    if (view.damage.empty()) before.isWin = 0;  // as CheckThroughStore left it
  }
  std::cout << "crash safety: " << kills << " kills in " << runs << " runs, " << damaged << " damaged stores, "
            << halfStored << " half-stored results; " << levelsStored << " levels stored complete, " << duplicated
            << " duplicated and " << missing << " missing complete events\n";
  EXPECT_EQ(kills, kKills);
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(halfStored, 0);
  EXPECT_EQ(duplicated, 0);
  EXPECT_EQ(missing, 0);
  // Kills landed both before and after level ends, or the checks above proved little.
  EXPECT_GT(levelsStored, 0);
  EXPECT_LT(levelsStored, runs * kLevelsPerRun);
}

}  // namespace
