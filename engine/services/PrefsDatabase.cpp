// Opening and checking prefs.sqlite3, and renaming a bad one (or a foreign log) aside.
// Corruption is told apart from other failures so the caller can replace a bad file but
// keep a good one.
#include "engine/services/PrefsDatabase.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/core/PrintableText.h"
#include "engine/services/PrefsIdentity.h"
#include "engine/services/PrivateFiles.h"

namespace engine {
namespace {
constexpr const char* kPrefsSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind BETWEEN 0 AND 2), value)";
// Event-log lines written in the same transaction as the results they report, kept
// until they stand in events.jsonl.
constexpr const char* kOutboxSchema = "CREATE TABLE IF NOT EXISTS outbox(id INTEGER PRIMARY KEY, line TEXT NOT NULL)";

// The log is emptied into the file once a commit leaves it this long (4 KiB pages), and
// never kept on disk above the size limit.
constexpr int kCheckpointFrames = 64;
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=262144";

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Refuse(OpenStatus status, std::string reason) { return {status, std::move(reason), nullptr}; }

OpenResult FromFailure(const sqlite::Failure& failure) {
  const int primary = failure.code & 0xff;
  if (IsCorruption(failure.code)) return Refuse(OpenStatus::Corrupt, failure.message);
  if (primary == SQLITE_READONLY) return Refuse(OpenStatus::ReadOnly, failure.message);
  return Refuse(OpenStatus::Failed, failure.message);
}

// Integrity and schema first, so a bad file is set aside exactly as it was found; then
// the journal mode and sync level. Failure is left set on the first problem.
// SQLite's report spans lines (a "*** in database main ***" heading, then one line a
// problem): the problems are joined and cut here, since they go into a one-line warning.
void CheckIntegrity(sqlite3* db, sqlite::Failure& failure) {
  std::string check = sqlite::RunConstant(db, "PRAGMA quick_check", failure);
  if (failure.code != SQLITE_OK || check == "ok") return;
  std::string joined;
  for (size_t start = 0; start < check.size();) {
    size_t end = std::min(check.find('\n', start), check.size());
    std::string_view line = std::string_view(check).substr(start, end - start);
    if (!line.empty() && !line.starts_with("***")) joined += (joined.empty() ? "" : "; ") + std::string(line);
    start = end + 1;
  }
  failure = {SQLITE_CORRUPT, "integrity check: " + Printable(joined, 240)};
}

void ConfigureJournal(SqlitePreferenceStore::Db& db, bool inMemory, sqlite::Failure& failure) {
  sqlite3* c = db.connection.get();
  if (!inMemory) {
    std::string mode = sqlite::RunConstant(c, "PRAGMA journal_mode=WAL", failure);
    if (failure.code != SQLITE_OK) return;
    if (mode != "wal") {
      failure = {SQLITE_ERROR, "journal mode stays " + mode};
      return;
    }
    sqlite::RunConstant(c, kJournalSizeLimit, failure);
    // Our hook replaces SQLite's automatic checkpoints: the store checkpoints after a
    // commit itself (CheckpointPrefs), so every emptied log starts a new epoch.
    sqlite3_wal_hook(
        c,
        [](void* frames, sqlite3*, const char*, int count) {
          *static_cast<int*>(frames) = count;
          return SQLITE_OK;
        },
        &db.walFrames);
  }
  sqlite::RunConstant(c, "PRAGMA synchronous=NORMAL", failure);
}

// Another program's prefs table: left exactly as found (no tables of ours added), so the
// file can be set aside whole.
bool HasForeignPrefsTable(sqlite3* db, sqlite::Failure& failure) {
  sqlite::Failure probe;
  sqlite::Statement s = sqlite::Prepare(db, "SELECT key, kind, value FROM prefs LIMIT 0", probe);
  if (s || probe.message.find("no such table") != std::string::npos) return false;
  failure = probe;
  return true;
}

bool PrepareStatements(SqlitePreferenceStore::Db& db, sqlite::Failure& failure) {
  sqlite3* c = db.connection.get();
  struct Entry {
    sqlite::Statement* target;
    const char* sql;
  };
  const Entry entries[] = {
      {&db.get, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&db.has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&db.set,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&db.remove, "DELETE FROM prefs WHERE key = ?1"},
      {&db.removeAll, "DELETE FROM prefs"},
      {&db.begin, "BEGIN IMMEDIATE"},
      {&db.commit, "COMMIT"},
      {&db.rollback, "ROLLBACK"},
      {&db.outboxAdd, "INSERT INTO outbox(line) VALUES(?1)"},
      {&db.outboxList, "SELECT id, line FROM outbox ORDER BY id"},
      {&db.outboxRemove, "DELETE FROM outbox WHERE id <= ?1"},
  };
  for (const Entry& e : entries) {
    *e.target = sqlite::Prepare(c, e.sql, failure);
    if (!*e.target) return false;
  }
  return true;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// A free name beginning with base: base itself, else base-2, base-3, ...
std::filesystem::path FreeName(const std::string& base, std::error_code& error) {
  std::filesystem::path name = base;
  for (int n = 2; std::filesystem::exists(name, error) && n < 1000; ++n) name = base + "-" + std::to_string(n);
  return name;
}
}  // namespace

OpenResult OpenPrefsDatabase(const std::string& path) {
  const bool inMemory = path == ":memory:";
  // What the file alone says it is, before SQLite replays a log into it.
  if (!inMemory) {
    TouchPrivateFile(path);
    if (HasWalFrames(path)) {
      std::optional<PrefsIdentity> fileIdentity = ReadFileIdentity(path);
      std::string mismatch = fileIdentity ? WalMismatch(*fileIdentity, ReadReplayedIdentity(path)) : "";
      if (!mismatch.empty()) return Refuse(OpenStatus::ForeignWal, mismatch);
    }
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto db = std::make_unique<SqlitePreferenceStore::Db>();
  db->connection.reset(raw);
  if (rc != SQLITE_OK) return FromFailure({rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)});
  // Until the file proves sound, closing must not checkpoint its log into it: a bad file
  // is set aside as it was found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(raw, "main") == 1) return Refuse(OpenStatus::ReadOnly, "the file is read-only");
  sqlite3_busy_timeout(raw, 2000);  // a reader (a backup, a test) may hold a lock briefly

  sqlite::Failure failure;
  CheckIntegrity(raw, failure);
  if (failure.code == SQLITE_OK && HasForeignPrefsTable(raw, failure))
    return Refuse(OpenStatus::Corrupt, "not a preference store of ours (" + failure.message + ")");
  for (const char* schema : {kPrefsSchema, kOutboxSchema, kMetaSchema})
    if (failure.code == SQLITE_OK) sqlite::RunConstant(raw, schema, failure);
  if (failure.code != SQLITE_OK) return FromFailure(failure);
  if (!PrepareStatements(*db, failure)) return FromFailure(failure);
  ConfigureJournal(*db, inMemory, failure);
  if (failure.code != SQLITE_OK) return FromFailure(failure);
  if (!inMemory) {
    // Start the run on an empty log of a new epoch, the file holding the identity the
    // epoch is based on: what a later open checks a log against.
    // A failure here (a full disk) only weakens that check; the store still opens, and
    // its writes say when they fail.
    sqlite::Failure ignored;
    if (!ReadIdentity(raw)) StartWalEpoch(raw, ignored);
    sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    StartWalEpoch(raw, ignored);
  }
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // a clean exit leaves one file
  return {OpenStatus::Ok, "", std::move(db)};
}

sqlite::Connection OpenForReading(const std::filesystem::path& file, sqlite::Failure& failure) {
  sqlite3* raw = nullptr;
  std::error_code error;
  if (std::filesystem::exists(file.string() + "-wal", error)) {
    // A first read proves the log (and its index) could be used; else read the file alone.
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite::Connection db(raw);
    if (rc == SQLITE_OK) sqlite::RunConstant(raw, "SELECT count(*) FROM sqlite_master", failure);
    if (rc == SQLITE_OK && failure.code == SQLITE_OK) return db;
    failure = {};
  }
  // Without a log the file alone is the whole store: read it with no side files made.
  const std::string uri = ImmutableUri(file);
  int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  sqlite::Connection db(raw);
  if (rc != SQLITE_OK) {
    failure = {rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    db.reset();
  }
  return db;
}

std::filesystem::path SetAsideBadFile(const std::filesystem::path& file, std::error_code& error) {
  namespace fs = std::filesystem;
  fs::path aside = FreeName(file.string() + ".corrupt-" + UtcStamp(), error);
  fs::rename(file, aside, error);
  if (error) return {};
  // A write-ahead log belongs to the file it was written for; never replay it into a fresh one.
  fs::path wal = file.string() + "-wal";
  std::error_code walError;
  if (fs::exists(wal, walError) && fs::file_size(wal, walError) == 0) fs::remove(wal, walError);  // opening made it
  if (fs::exists(wal, walError)) {
    fs::rename(wal, aside.string() + "-wal", walError);
    if (walError) fs::remove(wal, walError);
  }
  fs::remove(file.string() + "-shm", walError);
  return aside;
}

std::filesystem::path SetAsideWal(const std::filesystem::path& file, std::error_code& error) {
  namespace fs = std::filesystem;
  const fs::path wal = file.string() + "-wal";
  fs::path aside = FreeName(wal.string() + ".foreign-" + UtcStamp(), error);
  fs::rename(wal, aside, error);
  if (error) return {};
  std::error_code shmError;
  fs::remove(file.string() + "-shm", shmError);
  return aside;
}

void CheckpointPrefs(SqlitePreferenceStore::Db& db) {
  if (db.walFrames < kCheckpointFrames) return;
  sqlite3* c = db.connection.get();
  if (sqlite3_wal_checkpoint_v2(c, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return;
  db.walFrames = 0;
  sqlite::Failure ignored;  // a failed epoch start only weakens the next open's check
  StartWalEpoch(c, ignored);
}

}  // namespace engine
