// What the SQLite store promises beyond the shared contract: writes survive a killed
// process, an interrupted group leaves nothing, bad files and directories never crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>

#include "engine/services/SqlitePreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

namespace {
// Runs body in a child process. Body calls the report it is given while its store is
// still open; report tells the parent, which kills the child with SIGKILL at once.
using Report = std::function<void()>;
// The report is one byte through a pipe. The ASSERTs here return only from this function, so after
// a failure the calling test still goes on to its own checks.
void RunInChildUntilKilled(const std::function<void(const Report& report)>& body) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    const Report report = [&] {
      char done = 'x';
      if (write(fds[1], &done, 1) != 1) _exit(4);
      // Waits with the store still open, so that neither its destructor nor a closing commit runs
      // before the kill. The loop is needed because pause returns after a handled signal.
      for (;;) pause();
    };
    // An exception must not unwind into the test runner's code, which the child has a copy of
    // after fork. It ends in _exit, which also skips exit handlers and static destructors.
    try {
      body(report);
    } catch (...) {
    }
    _exit(3);  // body returned without reporting: the parent sees a failure
  }
  // While the parent held its own write end, read would wait forever for a child that ended
  // without reporting. With it closed, read returns 0.
  close(fds[1]);
  char done = 0;
  ssize_t got = read(fds[0], &done, 1);
  close(fds[0]);
  // A child that has already ended stays a zombie until waitpid, so the pid cannot have passed to
  // another process.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(got, 1) << "the child ended before reporting";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) found.push_back(entry.path());
  }
  return found;
}

// WAL mode is recorded in the database file itself, so a separate read-only connection can see
// what the store chose. Gives "" if the query yields no row.
std::string JournalMode(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr);
  // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into
  // mode first.
  std::string mode = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return mode;
}
}  // namespace

TEST(SqlitePreferenceStore, ValuesOutliveTheStoreInAWalFile) {
  TempDir dir;
  {
    SqlitePreferenceStore store(dir.path());
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("Level", 3);
    store.SetString("PlayerName", "Ana");
  }
  EXPECT_EQ(JournalMode(dir / "prefs.sqlite3"), "wal");
  SqlitePreferenceStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("Level"), 3);
  EXPECT_EQ(reopened.GetString("PlayerName"), "Ana");
}

TEST(SqlitePreferenceStore, WriteSurvivesSigkillRightAfterItReturns) {
  TempDir dir;
  RunInChildUntilKilled([&](const Report& report) {
    SqlitePreferenceStore store(dir.path());
    // Outside a group each Set call is committed by the time it returns. What has been handed to
    // the operating system outlives the killed process.
    for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i);
    store.SetFloat("Score", 41.5f);
    store.SetString("PlayerName", "Killed");
    report();
  });
  // The child has been reaped by now, so no other process has the file open.
  SqlitePreferenceStore store(dir.path());
  EXPECT_EQ(store.GetInt("key49", -1), 49);
  EXPECT_EQ(store.GetFloat("Score"), 41.5f);
  EXPECT_EQ(store.GetString("PlayerName"), "Killed");
}

TEST(SqlitePreferenceStore, GroupKilledMidwayLeavesNoneOfItsWrites) {
  // The large group outgrows SQLite's page cache, so its pages reach the log file before
  // the kill; they must still not count.
  for (int writes : {3, 20000}) {
    SCOPED_TRACE(writes);
    TempDir dir;
    RunInChildUntilKilled([&](const Report& report) {
      SqlitePreferenceStore store(dir.path());
      store.SetInt("before", 1);
      store.BeginGroup();
      store.SetInt("Level", 5);
      store.BeginGroup();
      store.SetFloat("Score", 12);
      store.CommitGroup();  // inner commit: nothing lands yet
      // 20000 values of 200 bytes make about 4 MB, against 600 bytes for the small group.
      for (int i = 0; i < writes; ++i) store.SetString("bulk" + std::to_string(i), std::string(200, 'x'));
      report();
    });
    SqlitePreferenceStore store(dir.path());
    // Written before the group began, so it must survive. It also shows that the child's file was
    // opened again, not a new one.
    EXPECT_EQ(store.GetInt("before"), 1);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_FALSE(store.HasKey("Score"));
    EXPECT_FALSE(store.HasKey("bulk0"));
  }
}

TEST(SqlitePreferenceStore, ClosingInsideAGroupDropsItsWrites) {
  TempDir dir;
  LogCapture log;
  {
    // The scope ends with the group still open: closing drops its writes and logs one warning.
    SqlitePreferenceStore store(dir.path());
    store.BeginGroup();
    store.SetInt("Level", 9);
  }
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  SqlitePreferenceStore store(dir.path());
  EXPECT_FALSE(store.HasKey("Level"));
}

namespace {
// makeBytes returns the content of the bad file, and may use dir for the files it needs on the
// way.
struct BadFileCase {
  const char* name;
  std::function<std::string(const fs::path& dir)> makeBytes;
};

// The fixed seed gives the same bytes on every run and every call.
std::string RandomBytes(const fs::path&) {
  std::mt19937 random(7);
  std::string bytes(16384, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A real store with enough rows to span many pages, cut to half its length.
std::string TruncatedStore(const fs::path& dir) {
  // A folder of its own keeps this store's prefs.sqlite3 apart from the file under test, which has
  // the same name.
  fs::path scratch = dir / "scratch";
  {
    SqlitePreferenceStore store(scratch);
    store.BeginGroup();
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'v'));
    store.CommitGroup();
  }
  // Read only after the store has closed: SQLite then moves the rows from the WAL into the main
  // file, which is the only one copied.
  std::string bytes = ReadBytes(scratch / "prefs.sqlite3");
  // The header at the start survives the cut, so the damage lies further in.
  return bytes.substr(0, bytes.size() / 2);
}

// A sound database of someone else's, with a prefs table of another layout.
std::string ForeignDatabase(const fs::path& dir) {
  fs::path file = dir / "foreign.sqlite3";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // SQLite itself finds nothing wrong with this file; only the columns of the table give it away.
  sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(file);
}
}  // namespace

TEST(SqlitePreferenceStore, UnreadableFileIsSetAsideAndAFreshStoreUsed) {
  const BadFileCase cases[] = {
      {"random bytes", RandomBytes},
      {"truncated store", TruncatedStore},
      {"foreign database", ForeignDatabase},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Made before the capture starts, because TruncatedStore opens a store of its own whose log
    // lines must not count.
    const std::string bad = c.makeBytes(dir.path());
    WriteBytes(dir / "prefs.sqlite3", bad);
    LogCapture log;
    {
      SqlitePreferenceStore store(dir.path());
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(log.lines[0].kind, engine::LogKind::Warning);
      EXPECT_NE(log.lines[0].message.find("prefs.sqlite3.corrupt-"), std::string::npos) << log.lines[0].message;
      EXPECT_TRUE(store.IsPersistent());
      // The truncated store had a key0; nothing is carried over from a bad file.
      EXPECT_FALSE(store.HasKey("key0"));
      EXPECT_EQ(store.GetInt("Level", 1), 1);
      store.SetInt("Level", 2);
    }
    std::vector<fs::path> aside = SetAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(ReadBytes(aside[0]) == bad) << "the set-aside file differs from the bad one";
    SqlitePreferenceStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("Level"), 2);
    // Still the one line from the first opening: the fresh file opens without a complaint.
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST(SqlitePreferenceStore, SecondBadFileInTheSameSecondGetsItsOwnName) {
  TempDir dir;
  LogCapture log;
  for (int i = 0; i < 2; ++i) {
    // The second round overwrites the fresh store of the first with the same bad bytes. A
    // set-aside name built from the second alone could then clash and lose the first file.
    WriteBytes(dir / "prefs.sqlite3", RandomBytes(dir.path()));
    SqlitePreferenceStore store(dir.path());
  }
  EXPECT_EQ(SetAsideFiles(dir.path()).size(), 2u);
}

TEST(SqlitePreferenceStore, UnusableDirectoryFallsBackToMemory) {
  TempDir dir;
  WriteBytes(dir / "file", "not a directory");
  LogCapture log;
  // "file" is a regular file, so no directory can be made below it. The store must warn once and
  // then work from memory, groups included.
  SqlitePreferenceStore store(dir / "file" / "data");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("Level", 6);
  store.BeginGroup();
  store.SetString("PlayerName", "Mem");
  store.CommitGroup();
  EXPECT_EQ(store.GetInt("Level"), 6);
  EXPECT_EQ(store.GetString("PlayerName"), "Mem");
}
