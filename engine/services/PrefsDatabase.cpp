// Opening and checking prefs.sqlite3, and renaming a bad one aside. Corruption is told
// apart from other failures so the caller can replace a bad file but keep a good one.
#include "engine/services/PrefsDatabase.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "engine/core/PrintableText.h"

namespace engine {
namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind BETWEEN 0 AND 2), value)";

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Refuse(OpenStatus status, std::string reason) { return {status, std::move(reason), nullptr}; }

OpenResult FromFailure(const sqlite::Failure& failure) {
  return Refuse(IsCorruption(failure.code) ? OpenStatus::Corrupt : OpenStatus::Failed, failure.message);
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

void ConfigureJournal(sqlite3* db, bool inMemory, sqlite::Failure& failure) {
  if (!inMemory) {
    std::string mode = sqlite::RunConstant(db, "PRAGMA journal_mode=WAL", failure);
    if (failure.code != SQLITE_OK) return;
    if (mode != "wal") {
      failure = {SQLITE_ERROR, "journal mode stays " + mode};
      return;
    }
  }
  sqlite::RunConstant(db, "PRAGMA synchronous=NORMAL", failure);
}

// A prepare can only fail here when an existing prefs table has another layout.
bool PrepareStatements(SqlitePreferenceStore::Db& db, sqlite::Failure& failure) {
  sqlite3* c = db.connection.get();
  struct Entry {
    sqlite::Statement* target;
    const char* sql;
  };
  const Entry entries[] = {
      {&db.get, "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2"},
      {&db.has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&db.set,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&db.remove, "DELETE FROM prefs WHERE key = ?1"},
      {&db.removeAll, "DELETE FROM prefs"},
      {&db.begin, "BEGIN IMMEDIATE"},
      {&db.commit, "COMMIT"},
      {&db.rollback, "ROLLBACK"},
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
}  // namespace

OpenResult OpenPrefsDatabase(const std::string& path) {
  const bool inMemory = path == ":memory:";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto db = std::make_unique<SqlitePreferenceStore::Db>();
  db->connection.reset(raw);
  if (rc != SQLITE_OK) return FromFailure({rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)});
  sqlite3_busy_timeout(raw, 2000);  // another instance of the game may hold the write lock briefly

  sqlite::Failure failure;
  CheckIntegrity(raw, failure);
  if (failure.code == SQLITE_OK) sqlite::RunConstant(raw, kSchema, failure);
  if (failure.code != SQLITE_OK) return FromFailure(failure);
  if (!PrepareStatements(*db, failure)) {
    return Refuse(OpenStatus::Corrupt, "not a preference store of ours (" + failure.message + ")");
  }
  ConfigureJournal(raw, inMemory, failure);
  if (failure.code != SQLITE_OK) return FromFailure(failure);
  return {OpenStatus::Ok, "", std::move(db)};
}

std::filesystem::path SetAsideBadFile(const std::filesystem::path& file, std::error_code& error) {
  namespace fs = std::filesystem;
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path aside = base;
  for (int n = 2; fs::exists(aside, error) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) return {};
  // A write-ahead log belongs to the file it was written for; never replay it into a fresh one.
  fs::path wal = file.string() + "-wal";
  std::error_code walError;
  if (fs::exists(wal, walError)) {
    fs::rename(wal, aside.string() + "-wal", walError);
    if (walError) fs::remove(wal, walError);
  }
  fs::remove(file.string() + "-shm", walError);
  return aside;
}

}  // namespace engine
