// A seeded headless run is the same run everywhere: the built game, autoplayed for two
// levels (so a replay is included) from one seed, gives the same analytics events
// (their wall-clock stamps left out), the same stored values and the same budgets in
// every run, on every machine of ours. The pinned hash catches a change between
// machines or builds; a deliberate change to the game's content or rules moves it, and
// then the new value (printed with the text it hashes) is pinned here.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPinnedHash = "a310e458b0f6e1b3";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The events, one a line, without their time stamps.
std::string Events(const fs::path& file) {
  std::ifstream in(file);
  std::string line, out;
  while (std::getline(in, line)) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded()) return "unreadable event line: " + line;
    event.erase("time");
    out += event.dump() + "\n";
  }
  return out;
}

// Every stored key with its kind and value, by key.
std::string StoredValues(const fs::path& store) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "store does not open";
  }
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", -1, &rows, nullptr);
  while (rows && sqlite3_step(rows) == SQLITE_ROW)
    for (int c = 0; c < 3; ++c)
      out += reinterpret_cast<const char*>(sqlite3_column_text(rows, c)) + std::string(c < 2 ? " " : "\n");
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return out;
}

// One run of the built game; the text that should not change: its level lines and
// summary (the budgets), the events and the stored values.
std::string RunOnce() {
  TempDir dir;
  const char* build = std::getenv("MR_BUILD_DIR");
  fs::path out = dir / "stdout.txt";
  std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(build ? build : ".") +
                    "/marketroad --headless --seed 7 --autoplay --levels 2 --data-dir " + dir.path().string() + " >" +
                    out.string() + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the game failed: " + cmd;
  return "[output]\n" + ReadAll(out) + "[events]\n" + Events(dir / "events.jsonl") + "[stored]\n" +
         StoredValues(dir / "prefs.sqlite3");
}

std::string Fnv1a64(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace

TEST(Determinism, SeededAutoplayedLevelsHashTheSameEveryRun) {
  std::string first = RunOnce(), second = RunOnce();
  ASSERT_NE(first.find("level 2:"), std::string::npos) << first;
  ASSERT_NE(first.find("level_00002"), std::string::npos) << first;
  EXPECT_EQ(first, second);
  EXPECT_EQ(Fnv1a64(first), kPinnedHash) << "hashed text:\n" << first;
}
