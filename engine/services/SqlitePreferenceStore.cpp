// The SQLite preference store's operations: typed reads and writes by bound key,
// groups as one transaction, and the open sequence with its two fallbacks.
#include "engine/services/SqlitePreferenceStore.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/services/PrefsDatabase.h"

namespace engine {
namespace {
using sqlite::ResetOnExit;

void LogFailure(sqlite3* db, std::string_view action, std::string_view key) {
  Log::Error("preference store: cannot " + std::string(action) + " \"" + std::string(key) +
             "\": " + sqlite3_errmsg(db));
}

// Steps a write statement to the end; false (and one error line) when it fails.
bool RunWrite(sqlite3* db, sqlite3_stmt* statement, std::string_view action, std::string_view key) {
  ResetOnExit reset(statement);
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  LogFailure(db, action, key);
  return false;
}

// Positions the get statement on the key's value of that kind; true when there is one.
bool FindValue(SqlitePreferenceStore::Db& db, std::string_view key, PrefKind kind) {
  sqlite3_stmt* s = db.get.get();
  sqlite::BindText(s, 1, key);
  sqlite3_bind_int(s, 2, static_cast<int>(kind));
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) LogFailure(db.connection.get(), "read", key);
  return false;
}

template <typename Bind>
void WriteValue(SqlitePreferenceStore::Db& db, std::string_view key, PrefKind kind, Bind bindValue) {
  sqlite3_stmt* s = db.set.get();
  sqlite::BindText(s, 1, key);
  sqlite3_bind_int(s, 2, static_cast<int>(kind));
  bindValue(s);
  RunWrite(db.connection.get(), s, "write", key);
}

OpenResult OpenWithRecovery(const std::filesystem::path& file) {
  OpenResult result = OpenPrefsDatabase(file.string());
  if (result.status != OpenStatus::Corrupt) return result;
  result.db.reset();  // close before renaming
  std::error_code error;
  std::filesystem::path aside = SetAsideBadFile(file, error);
  if (error) return {OpenStatus::Failed, result.reason + "; it cannot be moved aside: " + error.message(), nullptr};
  Log::Warning("preference store " + file.string() + " was unreadable (" + result.reason + "); moved it to " +
               aside.filename().string() + " and started a fresh store");
  return OpenPrefsDatabase(file.string());
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  std::error_code dirError;
  std::filesystem::create_directories(dataDir, dirError);
  OpenResult result = dirError ? OpenResult{OpenStatus::Failed, dirError.message(), nullptr} : OpenWithRecovery(file);
  persistent = result.status == OpenStatus::Ok;
  if (!persistent) {
    Log::Warning("preference store " + file.string() + " cannot be used (" + result.reason +
                 "); saved data is kept in memory for this run only");
    result = OpenPrefsDatabase(":memory:");
    if (result.status != OpenStatus::Ok) throw std::runtime_error("SQLite cannot open a memory store: " + result.reason);
  }
  db = std::move(result.db);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (!groupOpen) return;
  RunWrite(db->connection.get(), db->rollback.get(), "roll back", "group");
  Log::Warning("preference store closed inside an unfinished group; the group's writes were dropped");
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
  ResetOnExit reset(db->get.get());
  if (!FindValue(*db, key, PrefKind::Int)) return defaultValue;
  return static_cast<int>(sqlite3_column_int64(db->get.get(), 0));
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  ResetOnExit reset(db->get.get());
  if (!FindValue(*db, key, PrefKind::Float)) return defaultValue;
  // SQLite stores a NaN as NULL; that is the only way a float entry can be NULL.
  if (sqlite3_column_type(db->get.get(), 0) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(db->get.get(), 0));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  ResetOnExit reset(db->get.get());
  if (!FindValue(*db, key, PrefKind::Text)) return std::string(defaultValue);
  const unsigned char* text = sqlite3_column_text(db->get.get(), 0);
  if (!text) return "";
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(db->get.get(), 0));
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  WriteValue(*db, key, PrefKind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  WriteValue(*db, key, PrefKind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  WriteValue(*db, key, PrefKind::Text, [value](sqlite3_stmt* s) { sqlite::BindText(s, 3, value); });
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
  sqlite3_stmt* s = db->has.get();
  ResetOnExit reset(s);
  sqlite::BindText(s, 1, key);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure(db->connection.get(), "look up", key);
  return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  sqlite::BindText(db->remove.get(), 1, key);
  RunWrite(db->connection.get(), db->remove.get(), "delete", key);
}

void SqlitePreferenceStore::DeleteAll() { RunWrite(db->connection.get(), db->removeAll.get(), "delete", "all keys"); }

void SqlitePreferenceStore::BeginGroup() {
  if (groupDepth++ > 0) return;
  groupOpen = RunWrite(db->connection.get(), db->begin.get(), "begin", "group");
}

void SqlitePreferenceStore::CommitGroup() {
  if (groupDepth == 0) throw ProgrammingError("CommitGroup without a matching BeginGroup");
  if (--groupDepth > 0 || !groupOpen) return;
  groupOpen = false;
  if (!RunWrite(db->connection.get(), db->commit.get(), "commit", "group")) {
    RunWrite(db->connection.get(), db->rollback.get(), "roll back", "group");
  }
}

}  // namespace engine
