// The SQLite preference store's operations: typed reads that check what the row holds,
// writes by bound key, groups as one transaction, the outbox, and the open sequence
// with its fallbacks.
#include "engine/services/SqlitePreferenceStore.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/services/PrefsDatabase.h"
#include "engine/services/PrefsSalvage.h"
#include "engine/services/PrivateFiles.h"

namespace engine {
namespace {
using sqlite::ResetOnExit;
namespace fs = std::filesystem;

// Keeps typed values in one SQLite file, or in memory when that file cannot be opened for writing.
// The constructor picks the connection once; after that the typed getters share one prepared
// statement, which FindRow leaves on the row and the getter's ResetOnExit clears. Changes go
// through Write, which logs failures and decides whether a transaction has landed. groupDepth
// tells it that a group is still pending, so Committed, with its checkpoint and callback, runs
// only after a lone write or the outermost commit.
const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real number";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "nothing (NULL)";
  }
}

// The kind number comes from the file, so one outside 0 to 2 is named unknown instead of indexing
// past the array.
const char* KindName(int kind) {
  static constexpr const char* names[] = {"int", "float", "text"};
  return kind >= 0 && kind <= 2 ? names[kind] : "unknown";
}

// Positions the get statement on the key's row; true when there is one.
bool FindRow(SqlitePreferenceStore::Db& db, std::string_view key) {
  // The caller must hold a ResetOnExit on this statement: it stays on the row for the column reads
  // that follow and keeps its binding until that guard runs.
  sqlite3_stmt* s = db.get.get();
  sqlite::BindText(s, 1, key);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  // A failed read is logged and then looks like a missing key, so the getters answer with their
  // default.
  if (rc != SQLITE_DONE)
    Log::Error("preference store: cannot read \"" + std::string(key) + "\": " + sqlite3_errmsg(db.connection.get()));
  return false;
}

// Nine significant digits are enough to tell any two floats apart; 0.1f shows as 0.100000001.
std::string FloatText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Opens the file, setting aside a foreign log or a bad file as it goes (one warning each).
OpenResult OpenWithRecovery(const fs::path& file) {
  OpenResult result = OpenPrefsDatabase(file.string());
  if (result.status == OpenStatus::ForeignWal) {
    result.db.reset();  // close before renaming
    std::error_code error;
    fs::path aside = SetAsideWal(file, error);
    if (error) return {OpenStatus::Failed, result.reason + "; it cannot be moved aside: " + error.message(), nullptr};
    Log::Warning("preference store " + file.string() + ": " + result.reason + "; moved it to " +
                 aside.filename().string() + " and kept the values the file itself holds");
    // The file may itself prove corrupt once opened without the foreign log, so this result goes
    // through the corruption check below as well.
    result = OpenPrefsDatabase(file.string());
  }
  if (result.status != OpenStatus::Corrupt) return result;
  result.db.reset();
  std::error_code error;
  fs::path aside = SetAsideBadFile(file, error);
  if (error) return {OpenStatus::Failed, result.reason + "; it cannot be moved aside: " + error.message(), nullptr};
  // With the bad file renamed, this opens a fresh store under the old name. If that fails, the
  // failure is returned and the constructor turns to memory.
  OpenResult fresh = OpenPrefsDatabase(file.string());
  std::string salvage = "nothing could be read from it";
  if (fresh.status == OpenStatus::Ok) {
    sqlite::Failure failure;
    sqlite::Connection old = OpenForReading(aside, failure);
    if (old) salvage = DescribeSalvage(CopyStoreRows(old.get(), *fresh.db));
    // Closed before the index file beside it is removed, while nothing here still uses it.
    old.reset();
    std::error_code ignored;  // reading may have left an index of the set-aside log
    fs::remove(aside.string() + "-shm", ignored);
  }
  Log::Warning("preference store " + file.string() + " was unreadable (" + result.reason + "); moved it to " +
               aside.filename().string() + " and started a fresh store: " + salvage);
  return fresh;
}

// A store in memory holding what the file (when readable) holds, for a run that cannot
// save: one warning says so.
std::unique_ptr<SqlitePreferenceStore::Db> OpenInMemory(const fs::path& file, const std::string& why) {
  OpenResult memory = OpenPrefsDatabase(":memory:");
  // There is nothing further to fall back on, so this leaves the constructor as an exception.
  if (memory.status != OpenStatus::Ok) throw std::runtime_error("SQLite cannot open a memory store: " + memory.reason);
  sqlite::Failure failure;
  std::error_code error;
  sqlite::Connection saved = fs::exists(file, error) ? OpenForReading(file, failure) : nullptr;
  std::string found = "no saved values could be read";
  if (saved) {
    SalvageReport report = CopyStoreRows(saved.get(), *memory.db);
    // One saved key is enough to count as playing with the saved values, even if other parts of
    // the table were unreadable.
    found = report.unreadable && report.saved.empty() ? "its saved values cannot be read either"
                                                      : "playing with its saved values";
  }
  Log::Warning("preference store " + file.string() + " cannot be written (" + why + "); " + found +
               ", but progress will not be saved");
  return std::move(memory.db);
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& dataDir) {
  const fs::path file = dataDir / kFileName;
  std::error_code dirError;
  CreatePrivateDirectories(dataDir, dirError);
  // When the folder cannot be made, the recovery steps are skipped and nothing is renamed; the
  // error text becomes the reason in the memory store's warning.
  OpenResult result = dirError ? OpenResult{OpenStatus::Failed, dirError.message(), nullptr} : OpenWithRecovery(file);
  persistent = result.status == OpenStatus::Ok;
  db = persistent ? std::move(result.db) : OpenInMemory(file, result.reason);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (!groupOpen) return;
  sqlite3* c = db->connection.get();
  // Autocommit is back on if SQLite has already ended the transaction itself, and a ROLLBACK would
  // then only fail.
  if (!sqlite3_get_autocommit(c)) sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
  Log::Warning("preference store closed inside an unfinished group; the group's writes were dropped");
}

void SqlitePreferenceStore::ReportUnfit(std::string_view key, const std::string& what, const std::string& readAs) {
  // insert reports false for a key seen before, so a value read over and over logs once. Only the
  // key counts: misreading it later as another kind stays silent.
  if (!reportedKeys.insert(std::string(key)).second) return;
  Log::Warning("preference store: \"" + std::string(key) + "\" holds " + what + "; it reads as " + readAs);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
  sqlite3_stmt* s = db->get.get();
  // Declared before the lookup so that every return below, early ones included, resets the
  // statement for the next getter.
  ResetOnExit reset(s);
  if (!FindRow(*db, key)) return defaultValue;
  // The type is taken before the value is fetched, since SQLite leaves the reported type undefined
  // once a fetch has converted the value.
  const int kind = sqlite3_column_int(s, 0), type = sqlite3_column_type(s, 1);
  const std::string fallback = std::to_string(defaultValue) + ", its default";
  if (kind != static_cast<int>(PrefKind::Int)) {
    ReportUnfit(key, std::string("a ") + KindName(kind) + " where an int was asked for", fallback);
    return defaultValue;
  }
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  if (type == SQLITE_INTEGER) {
    // Read at 64 bits because a 32-bit read would drop the upper half: 3000000000 is reported and
    // reads as 2147483647, not as -1294967296.
    const sqlite3_int64 value = sqlite3_column_int64(s, 1);
    if (value >= kMin && value <= kMax) return static_cast<int>(value);
    const int nearest = value < kMin ? kMin : kMax;
    ReportUnfit(key, std::to_string(value) + ", beyond the int range", std::to_string(nearest));
    return nearest;
  }
  if (type == SQLITE_FLOAT) {
    const double value = sqlite3_column_double(s, 1);
    if (std::isnan(value)) {
      ReportUnfit(key, "a real number that is not a number", fallback);
      return defaultValue;
    }
    // The limits are tested before rounding, so the cast back to int cannot overflow. 3.0 gives 3
    // and returns without a report; 2.5 also gives 3 but is reported; 1e10 gives 2147483647 and is
    // reported.
    const int nearest = value <= kMin ? kMin : value >= kMax ? kMax : static_cast<int>(std::lround(value));
    if (nearest == value) return nearest;
    ReportUnfit(key, "the real number " + FloatText(value) + " where an int belongs", std::to_string(nearest));
    return nearest;
  }
  ReportUnfit(key, std::string(TypeName(type)) + " where an int belongs", fallback);
  return defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  sqlite3_stmt* s = db->get.get();
  ResetOnExit reset(s);
  if (!FindRow(*db, key)) return defaultValue;
  const int kind = sqlite3_column_int(s, 0), type = sqlite3_column_type(s, 1);
  const std::string fallback = FloatText(defaultValue) + ", its default";
  if (kind != static_cast<int>(PrefKind::Float)) {
    ReportUnfit(key, std::string("a ") + KindName(kind) + " where a float was asked for", fallback);
    return defaultValue;
  }
  // SQLite stores a NaN as NULL; that is the only way a float entry can be NULL.
  if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  // SetFloat widened the float to a double without loss, so narrowing it here gives the same float
  // back. An integer is converted without a report.
  if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return static_cast<float>(sqlite3_column_double(s, 1));
  ReportUnfit(key, std::string(TypeName(type)) + " where a float belongs", fallback);
  return defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  sqlite3_stmt* s = db->get.get();
  ResetOnExit reset(s);
  if (!FindRow(*db, key)) return std::string(defaultValue);
  const int kind = sqlite3_column_int(s, 0), type = sqlite3_column_type(s, 1);
  if (kind == static_cast<int>(PrefKind::Text) && type == SQLITE_TEXT) {
    // The byte count is passed along so that a text containing a zero byte comes back whole,
    // matching BindText, which stores by length.
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), sqlite3_column_bytes(s, 1));
  }
  // A wrong kind is named by its kind; a row of the right kind with, say, a blob in it is named by
  // the stored type.
  const std::string what = kind == static_cast<int>(PrefKind::Text)
                               ? std::string(TypeName(type)) + " where a text belongs"
                               : std::string("a ") + KindName(kind) + " where a text was asked for";
  ReportUnfit(key, what, "its default");
  return std::string(defaultValue);
}

bool SqlitePreferenceStore::Write(sqlite3_stmt* statement, std::string_view action, std::string_view key,
                                  Landing landing) {
  // Clears the bindings as well on the way out, so callers must bind again before each Write.
  ResetOnExit reset(statement);
  sqlite3* c = db->connection.get();
  if (sqlite3_step(statement) == SQLITE_DONE) {
    if (groupDepth > 0) return true;  // inside a group nothing has landed yet
    // A nearly full disk still takes one-row writes while a level's group fails: only a
    // landing at least as large as the failed one shows that saving works again.
    if (failing != Landing::None && landing >= failing) {
      Log::Info("preference store: writing works again");
      failing = Landing::None;
    }
    Committed();
    return true;
  }
  // One line for a run of failures (a full disk fails every write until there is room).
  if (failing == Landing::None) {
    Log::Error("preference store: cannot " + std::string(action) + " \"" + std::string(key) +
               "\": " + sqlite3_errmsg(c) + "; progress is not saved until a write succeeds again");
  }
  // Keeps the largest failure of the run. After a failed group commit, a SetInt that succeeds
  // leaves this at Group, and only the next group commit that lands reports recovery; failures in
  // between are not logged again.
  if (landing > failing) failing = landing;
  return false;
}

namespace {
// Fills the shared set statement: key at 1, kind at 2, and the value at 3 through bindValue. Write
// has to follow before another key is bound, as it steps the statement and clears it.
template <typename Bind>
sqlite3_stmt* BindWrite(SqlitePreferenceStore::Db& db, std::string_view key, PrefKind kind, Bind bindValue) {
  sqlite3_stmt* s = db.set.get();
  sqlite::BindText(s, 1, key);
  sqlite3_bind_int(s, 2, static_cast<int>(kind));
  bindValue(s);
  return s;
}
}  // namespace

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  Write(BindWrite(*db, key, PrefKind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); }), "write",
        key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  Write(BindWrite(*db, key, PrefKind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); }), "write",
        key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(BindWrite(*db, key, PrefKind::Text, [value](sqlite3_stmt* s) { sqlite::BindText(s, 3, value); }), "write", key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
  sqlite3_stmt* s = db->has.get();
  ResetOnExit reset(s);
  sqlite::BindText(s, 1, key);
  // A lookup that fails is logged and answers false, the same as a missing key.
  int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("preference store: cannot look up \"" + std::string(key) +
               "\": " + sqlite3_errmsg(db->connection.get()));
  return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  sqlite::BindText(db->remove.get(), 1, key);
  Write(db->remove.get(), "delete", key);
}

// There is nothing to bind here; "all keys" only fills the key's place in the error line.
void SqlitePreferenceStore::DeleteAll() { Write(db->removeAll.get(), "delete", "all keys"); }

void SqlitePreferenceStore::BeginGroup() {
  // The depth goes up before BEGIN runs, so Write sees 1 and does not take the BEGIN itself for a
  // landed transaction. Nested calls only count.
  if (groupDepth++ > 0) return;
  // Remembers whether BEGIN worked, so that CommitGroup does not commit a transaction that was
  // never started.
  groupOpen = Write(db->begin.get(), "begin", "group");
}

void SqlitePreferenceStore::CommitGroup() {
  if (groupDepth == 0) throw ProgrammingError("CommitGroup without a matching BeginGroup");
  // After two BeginGroup calls, the first commit takes the depth from 2 to 1 and returns; the
  // second takes it to 0 and goes on. At 0, Write treats the COMMIT as a landing and runs
  // Committed.
  if (--groupDepth > 0 || !groupOpen) return;
  // Cleared before the write because onCommitted runs inside it and may open a group of its own,
  // which needs this flag to start out false.
  groupOpen = false;
  if (Write(db->commit.get(), "commit", "group", Landing::Group)) return;  // Write ran Committed
  // SQLite rolls a transaction back itself after some failed commits (a full disk).
  sqlite3* c = db->connection.get();
  // A transaction still open after a failed commit must be ended here, or later lone writes would
  // join it and never land by themselves.
  if (!sqlite3_get_autocommit(c)) sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlitePreferenceStore::AddOutboxLine(std::string_view line) {
  sqlite::BindText(db->outboxAdd.get(), 1, line);
  // Ranked lowest, so an event line that gets through does not announce that saving values or
  // groups works again.
  Write(db->outboxAdd.get(), "write", "an event", Landing::Bookkeeping);
}

std::vector<SqlitePreferenceStore::OutboxLine> SqlitePreferenceStore::CommittedOutboxLines() {
  std::vector<OutboxLine> lines;
  if (groupDepth > 0) return lines;  // the connection would see the group's own lines
  sqlite3_stmt* s = db->outboxList.get();
  ResetOnExit reset(s);
  while (sqlite3_step(s) == SQLITE_ROW)
    lines.push_back({sqlite3_column_int64(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1))});
  return lines;
}

void SqlitePreferenceStore::RemoveOutboxLinesThrough(int64_t id) {
  sqlite3_bind_int64(db->outboxRemove.get(), 1, id);
  // When called from onCommitted outside a group, this write lands and reaches Committed a second
  // time, where inCommitted turns it back.
  Write(db->outboxRemove.get(), "remove", "delivered events", Landing::Bookkeeping);
}

void SqlitePreferenceStore::Committed() {
  // Without this return, a callback that writes would call itself again through Write. The nested
  // write skips its own checkpoint, leaving that to a later commit.
  if (inCommitted) return;  // the work below writes too
  inCommitted = true;
  // A store in memory has no write-ahead log to checkpoint, but its callback still runs.
  if (persistent) CheckpointPrefs(*db);
  if (onCommitted) onCommitted();
  inCommitted = false;
}

}  // namespace engine
