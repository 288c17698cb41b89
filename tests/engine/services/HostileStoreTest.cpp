// The saved data under attack from outside: hand-edited rows, a torn event log, a
// foreign or stale write-ahead log, a damaged page, a read-only or full disk, a second
// game on the same folder, modes other users could read, a log that keeps growing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <random>

#include "engine/services/DataDirLock.h"
#include "engine/services/JsonlAnalytics.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(error, nullptr) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<fs::path> FilesContaining(const fs::path& dir, const std::string& part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  return found;
}

// A tmpfs mounted on a temporary folder, for a disk that fills up or turns read-only;
// only root may mount, so the tests that need one skip elsewhere.
class SmallDisk {
 public:
  explicit SmallDisk(const char* size) {
    std::string options = std::string("size=") + size + ",mode=0700";
    mounted = ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted) ::umount2(dir.path().c_str(), MNT_DETACH);
  }
  bool MakeReadOnly() { return ::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  // Writes a filler file until the disk is full.
  void Fill() {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  void Free() { fs::remove(dir / "filler"); }

  TempDir dir;
  bool mounted = false;
};

}  // namespace

// Rows written by another program: whatever the row holds, the read gives the default
// or the nearest int, and says so once, naming the key.
TEST(HostileStore, UnfitStoredValuesReadAsTheDefaultOrNearestIntWithOneLine) {
  struct Case {
    const char* name;
    const char* row;  // kind, value as SQL
    std::function<std::string(SqlitePreferenceStore&)> read;
    std::string expected;
  };
  auto asInt = [](SqlitePreferenceStore& s) { return std::to_string(s.GetInt("Level", 1)); };
  auto asFloat = [](SqlitePreferenceStore& s) { return std::to_string(s.GetFloat("Level", 0.5f)); };
  auto asText = [](SqlitePreferenceStore& s) { return s.GetString("Level", "none"); };
  const Case cases[] = {
      {"text in an int row", "0, 'abc'", asInt, "1"},
      {"blob in an int row", "0, x'00ff'", asInt, "1"},
      {"NULL in an int row", "0, NULL", asInt, "1"},
      {"integer beyond the int range", "0, 5000000000", asInt, std::to_string(INT_MAX)},
      {"integer below the int range", "0, -5000000000", asInt, std::to_string(INT_MIN)},
      {"huge real in an int row", "0, 1e300", asInt, std::to_string(INT_MAX)},
      {"fractional real in an int row", "0, 2.6", asInt, "3"},
      {"a text row read as int", "2, 'abc'", asInt, "1"},
      {"text in a float row", "1, 'x'", asFloat, std::to_string(0.5f)},
      {"blob in a text row", "2, x'41'", asText, "none"},
      {"an int row read as text", "0, 7", asText, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    { SqlitePreferenceStore create(dir.path()); }
    Sql(dir / "prefs.sqlite3", std::string("INSERT INTO prefs(key, kind, value) VALUES('Level', ") + c.row + ")");
    LogCapture log;
    SqlitePreferenceStore store(dir.path());
    EXPECT_EQ(c.read(store), c.expected);
    EXPECT_EQ(c.read(store), c.expected);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("\"Level\""), std::string::npos) << log.lines[0].message;
  }
}

TEST(HostileStore, SoundValuesReadSilently) {
  TempDir dir;
  { SqlitePreferenceStore create(dir.path()); }
  Sql(dir / "prefs.sqlite3", "INSERT INTO prefs VALUES('Level', 0, 7), ('Score', 1, 2), ('Name', 2, 'Ana')");
  LogCapture log;
  SqlitePreferenceStore store(dir.path());
  EXPECT_EQ(store.GetInt("Level"), 7);
  EXPECT_EQ(store.GetFloat("Score"), 2.0f);  // an integer in a float row is still that number
  EXPECT_EQ(store.GetString("Name"), "Ana");
  EXPECT_TRUE(log.lines.empty());
}

// A log whose last line lost its end (a full disk, a killed writer): the next event
// starts on a line of its own, with and without the store's outbox in between.
TEST(HostileStore, TornLastEventLineIsLeftAloneAndTheNextEventStartsANewLine) {
  for (bool throughStore : {false, true}) {
    SCOPED_TRACE(throughStore ? "through the outbox" : "direct");
    TempDir dir;
    WriteBytes(dir / "events.jsonl", "{\"status\":\"start\",\"name\":\"level_00001\",\"ti");
    std::unique_ptr<SqlitePreferenceStore> store;
    if (throughStore) store = std::make_unique<SqlitePreferenceStore>(dir.path());
    engine::JsonlAnalytics analytics(dir.path(), store.get());
    analytics.AddProgressionEvent(engine::ProgressionStatus::Start, "level_00002");
    analytics.AddProgressionEvent(engine::ProgressionStatus::Complete, "level_00002", 4);
    std::vector<std::string> lines = Lines(dir / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"status\":\"start\",\"name\":\"level_00001\",\"ti");
    EXPECT_TRUE(lines[1].starts_with("{\"status\":\"start\",\"name\":\"level_00002\"")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("{\"status\":\"complete\",\"name\":\"level_00002\",\"score\":4")) << lines[2];
  }
}

// The outbox across a kill or a full disk: lines committed but never appended are
// appended by the next run, lines appended but not yet removed are not appended again (a
// line cut short stays alone), and a group that never commits leaves no event.
TEST(HostileStore, OutboxLinesReachTheEventLogExactlyOnce) {
  TempDir dir;
  const std::string delivered = R"({"status":"start","name":"level_00003","time":1})";
  const std::string pending = R"({"status":"complete","name":"level_00003","score":0,"time":2})";
  {
    SqlitePreferenceStore store(dir.path());  // no event log attached: the lines stay
    store.AddOutboxLine(delivered);
    store.AddOutboxLine(pending);
    store.BeginGroup();
    store.AddOutboxLine(R"({"status":"fail","name":"never","time":3})");
    LogCapture quiet;  // the store is closed inside the group
  }
  // A run got this far: one line appended, the next cut short by a full disk.
  WriteBytes(dir / "events.jsonl", delivered + "\n" + pending.substr(0, 20));
  {
    SqlitePreferenceStore store(dir.path());
    engine::JsonlAnalytics analytics(dir.path(), &store);
    EXPECT_TRUE(store.CommittedOutboxLines().empty());
  }
  EXPECT_EQ(Lines(dir / "events.jsonl"), (std::vector<std::string>{delivered, pending.substr(0, 20), pending}));
}

// The services killed at each step of a level's end, then started again: the level is
// stored and reported once, or neither. After the commit the kill comes before the event
// reaches the log, which the next start delivers.
TEST(HostileStore, KilledLevelEndIsStoredAndReportedTogether) {
  enum class KillPoint { InsideTheGroup, AfterTheCommit };
  for (KillPoint point : {KillPoint::InsideTheGroup, KillPoint::AfterTheCommit}) {
    const bool committed = point == KillPoint::AfterTheCommit;
    SCOPED_TRACE(committed ? "after the commit" : "inside the group");
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqlitePreferenceStore store(dir.path());
      engine::JsonlAnalytics analytics(dir.path(), &store);
      store.onCommitted = [] { raise(SIGKILL); };  // in place of the delivery
      store.BeginGroup();
      analytics.AddProgressionEvent(engine::ProgressionStatus::Complete, "level_00001", 0);
      store.SetInt("Level", 2);
      if (!committed) raise(SIGKILL);
      store.CommitGroup();
      _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_FALSE(fs::exists(dir / "events.jsonl") && !Lines(dir / "events.jsonl").empty());
    for (int restart = 0; restart < 2; ++restart) {
      SqlitePreferenceStore store(dir.path());
      engine::JsonlAnalytics analytics(dir.path(), &store);
      EXPECT_EQ(store.GetInt("Level", 1), committed ? 2 : 1);
    }
    const std::vector<std::string> lines = Lines(dir / "events.jsonl");
    ASSERT_EQ(lines.size(), committed ? 1u : 0u);
    if (committed) {
      EXPECT_NE(lines[0].find("\"complete\",\"name\":\"level_00001\""), std::string::npos);
    }
  }
}

namespace {
// The write-ahead log of an open store, copied as a killed run would have left it.
std::string LiveWal(const fs::path& dir, const std::function<void(SqlitePreferenceStore&)>& writes) {
  SqlitePreferenceStore store(dir);
  writes(store);
  return ReadBytes(dir / "prefs.sqlite3-wal");
}
}  // namespace

// A log beside the store that is not its own is set aside with one line, and the store
// opens with the values its file holds: another database's log, and a stale log of a
// later run beside a restored older copy of the file.
TEST(HostileStore, ForeignOrStaleWalIsSetAsideAndTheFileValuesKept) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir& dir)> makeWal;  // after the store holds Level 2
    const char* says;
  };
  const Case cases[] = {
      {"another store's log",
       [](const TempDir& dir) {
         return LiveWal(dir / "other", [](SqlitePreferenceStore& s) { s.SetInt("Level", 40); });
       },
       "another database"},
      {"a later run's log beside a restored backup",
       [](const TempDir& dir) {
         const std::string backup = ReadBytes(dir / "prefs.sqlite3");
         {
           SqlitePreferenceStore later(dir.path());
           later.SetInt("Level", 3);
         }
         std::string wal = LiveWal(dir.path(), [](SqlitePreferenceStore& s) { s.SetInt("Level", 4); });
         WriteBytes(dir / "prefs.sqlite3", backup);
         return wal;
       },
       "another moment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    {
      SqlitePreferenceStore store(dir.path());
      store.SetInt("Level", 2);
    }
    const std::string wal = c.makeWal(dir);
    ASSERT_GT(wal.size(), 32u);
    WriteBytes(dir / "prefs.sqlite3-wal", wal);
    fs::remove(dir / "prefs.sqlite3-shm");
    LogCapture log;
    SqlitePreferenceStore store(dir.path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("Level"), 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find(c.says), std::string::npos) << log.lines[0].message;
    EXPECT_EQ(FilesContaining(dir.path(), "-wal.foreign-").size(), 1u);
  }
}

// The file and log as a killed run leaves them (copied while the store is open): the
// log is the file's own and is replayed, silently.
TEST(HostileStore, OwnWalOfAKilledRunIsReplayed) {
  TempDir dir, killed;
  {
    SqlitePreferenceStore store(dir.path());
    store.SetInt("Level", 2);
  }
  {
    SqlitePreferenceStore store(dir.path());
    store.SetInt("Level", 5);
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) WriteBytes(killed / name, ReadBytes(dir / name));
  }
  ASSERT_GT(fs::file_size(killed / "prefs.sqlite3-wal"), 32u);
  LogCapture log;
  SqlitePreferenceStore store(killed.path());
  EXPECT_EQ(store.GetInt("Level"), 5);
  EXPECT_TRUE(log.lines.empty());
}

// One damaged page in the middle of a store: the keys on sound pages reach the fresh
// store, and the one line says what was copied and what was lost.
TEST(HostileStore, DamagedStoreGivesItsReadableKeysToTheFreshOne) {
  TempDir dir;
  {
    SqlitePreferenceStore store(dir.path());
    store.BeginGroup();
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'v'));
    store.SetInt("Level", 12);
    store.CommitGroup();
  }
  std::string bytes = ReadBytes(dir / "prefs.sqlite3");
  const size_t page = 4096, middle = bytes.size() / page / 2;
  std::mt19937 random(3);
  for (size_t i = 0; i < page; ++i) bytes[middle * page + i] = static_cast<char>(random());
  WriteBytes(dir / "prefs.sqlite3", bytes);

  LogCapture log;
  SqlitePreferenceStore store(dir.path());
  EXPECT_TRUE(store.IsPersistent());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].message.find("copied"), std::string::npos) << log.lines[0].message;
  EXPECT_NE(log.lines[0].message.find("lost"), std::string::npos) << log.lines[0].message;
  EXPECT_EQ(store.GetInt("Level"), 12);
  int kept = 0;
  for (int i = 0; i < 400; ++i) kept += store.HasKey("key" + std::to_string(i));
  EXPECT_GT(kept, 300);
  EXPECT_LT(kept, 400);
  EXPECT_EQ(FilesContaining(dir.path(), ".corrupt-").size(), 1u);
}

// A data folder on a read-only mount: its saved values are played with from memory,
// with one line saying progress will not be saved.
TEST(HostileStore, ReadOnlyFolderIsPlayedWithItsSavedValues) {
  SmallDisk disk("1m");
  if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs needs root";
  {
    SqlitePreferenceStore store(disk.dir.path());
    store.SetInt("Level", 9);
  }
  ASSERT_TRUE(disk.MakeReadOnly());
  LogCapture log;
  SqlitePreferenceStore store(disk.dir.path());
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Level"), 9);
  store.SetInt("Level", 10);  // the run goes on in memory
  EXPECT_EQ(store.GetInt("Level"), 10);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].message.find("progress will not be saved"), std::string::npos) << log.lines[0].message;
}

// A disk too full for the log: one error line for the whole run of failures, none about
// rolling back, and writes land again once there is room.
TEST(HostileStore, FullDiskGivesOneLineAndTheStoreRecoversWhenSpaceReturns) {
  SmallDisk disk("256k");
  if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs needs root";
  SqlitePreferenceStore store(disk.dir.path());
  store.SetInt("Level", 1);
  disk.Fill();
  LogCapture log;
  for (int level = 2; level < 6; ++level) {
    store.BeginGroup();
    for (int i = 0; i < 40; ++i) store.SetString("bulk" + std::to_string(i), std::string(2000, 'x'));
    store.SetInt("Level", level);
    store.CommitGroup();
  }
  EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
  EXPECT_EQ(log.CountContaining("roll back"), 0);
  EXPECT_EQ(store.GetInt("Level"), 1);
  disk.Free();
  store.BeginGroup();
  store.SetInt("Level", 6);
  store.CommitGroup();
  EXPECT_EQ(store.GetInt("Level"), 6);
  EXPECT_EQ(log.CountContaining("works again"), 1);
}

// What the store and event log create is the player's alone, whatever the umask allows.
TEST(HostileStore, DataFolderIsCreatedOwnerOnlyAndItsFilesToo) {
  TempDir dir;
  const mode_t oldMask = ::umask(022);
  const fs::path data = dir / "a" / "data";
  {
    SqlitePreferenceStore store(data);
    engine::JsonlAnalytics analytics(data, &store);
    engine::DataDirLock lock;
    std::string reason;
    ASSERT_EQ(lock.Acquire(data, reason), engine::DataDirLock::Result::Held);
    store.BeginGroup();  // holds the log open
    analytics.AddProgressionEvent(engine::ProgressionStatus::Start, "level_00001");
    store.CommitGroup();
    store.SetInt("Level", 2);
    for (const fs::path& folder : {dir / "a", data}) {
      SCOPED_TRACE(folder.string());
      EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "events.jsonl", "marketroad.lock"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(fs::status(data / name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
  ::umask(oldMask);
}

// Thousands of single writes keep the log near its checkpoint size, not megabytes.
TEST(HostileStore, WriteAheadLogStaysBounded) {
  TempDir dir;
  SqlitePreferenceStore store(dir.path());
  uintmax_t largest = 0;
  for (int i = 0; i < 3000; ++i) {
    store.SetInt("Level", i);
    store.SetString("key" + std::to_string(i % 50), std::string(100, 'x'));
    largest = std::max(largest, fs::file_size(dir / "prefs.sqlite3-wal"));
  }
  EXPECT_LT(largest, 300u * 1024);
  EXPECT_EQ(store.GetInt("Level"), 2999);
}

// Two holders of one data folder: the second is refused while the first lives.
TEST(HostileStore, DataFolderLockAdmitsOneGameAtATime) {
  TempDir dir;
  std::string reason;
  auto first = std::make_unique<engine::DataDirLock>();
  ASSERT_EQ(first->Acquire(dir.path(), reason), engine::DataDirLock::Result::Held);
  engine::DataDirLock second;
  EXPECT_EQ(second.Acquire(dir.path(), reason), engine::DataDirLock::Result::Busy);
  first.reset();
  EXPECT_EQ(second.Acquire(dir.path(), reason), engine::DataDirLock::Result::Held);
  EXPECT_EQ(engine::DataDirLock().Acquire(dir / "missing", reason), engine::DataDirLock::Result::Unavailable);
  EXPECT_FALSE(reason.empty());
}
