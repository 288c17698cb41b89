// Games sharing one data folder, as a player who starts the game twice meets them: only
// one plays on it at a time, the others say so and exit with their own code, and no
// completed level is lost to another game's writes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/ShellRun.h"
#include "../support/TempDir.h"

namespace fs = std::filesystem;

namespace {
constexpr int kExitDataDirInUse = 75;  // app/Runner.h

long long StoredInt(const fs::path& dir, const char* key, long long fallback) {
  sqlite3* db = nullptr;
  long long value = fallback;
  if (sqlite3_open_v2((dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

int CompletedLevels(const fs::path& log) {
  std::ifstream in(log);
  int completed = 0;
  for (std::string line; std::getline(in, line);)
    completed += line.starts_with("level ") && line.ends_with("completed");
  return completed;
}
}  // namespace

TEST(SharedDataDir, SecondGameSaysTheFolderIsInUseAndExitsWithItsCode) {
  TempDir dir;
  const std::string args = "--headless --frames 5 --data-dir " + Quoted(dir.path().string());
  {
    // Another game holds the folder.
    fs::path lockFile = dir / "marketroad.lock";
    std::ofstream(lockFile).close();
    FILE* held = std::fopen(lockFile.c_str(), "r");
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(flock(fileno(held), LOCK_EX | LOCK_NB), 0);
    ShellResult r = RunShell(GameCommand(args) + " 2>&1 >/dev/null");
    std::fclose(held);
    EXPECT_EQ(r.exitCode, kExitDataDirInUse);
    EXPECT_NE(r.output.find("another Market Road is using " + dir.path().string()), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3")) << "the refused game opened the store";
  }
  EXPECT_EQ(RunShell(GameCommand(args) + " >/dev/null 2>&1").exitCode, 0);  // the folder is free again
}

// Four games started together on one folder: those refused exit with the in-use code,
// and the stored level counts every level the others completed.
TEST(SharedDataDir, FourGamesAtOnceLoseNoCompletedLevel) {
  TempDir dir;
  std::string command;
  for (int i = 1; i <= 4; ++i) {
    const std::string out = Quoted((dir / ("game" + std::to_string(i) + ".log")).string());
    command += "(" +
               GameCommand("--headless --seed " + std::to_string(i) + " --autoplay --levels 3 --data-dir " +
                           Quoted((dir / "data").string())) +
               " >" + out + " 2>&1; echo $? >" + out + ".rc) & ";
  }
  ASSERT_EQ(RunShell(command + "wait").exitCode, 0);
  int played = 0, completed = 0;
  for (int i = 1; i <= 4; ++i) {
    const fs::path log = dir / ("game" + std::to_string(i) + ".log");
    int rc = -1;
    std::ifstream(log.string() + ".rc") >> rc;
    EXPECT_TRUE(rc == 0 || rc == kExitDataDirInUse) << "game " << i << " exited with " << rc;
    played += rc == 0;
    completed += rc == 0 ? CompletedLevels(log) : 0;
  }
  EXPECT_GE(played, 1);
  EXPECT_EQ(StoredInt(dir / "data", "Level", 1), 1 + completed);
}
