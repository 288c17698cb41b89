// Row-by-row salvage: a scan that meets a bad page stops there, so the table is read
// forwards and then backwards by rowid; a row counts when its value has the SQLite type
// of its kind (int: integer; float: real or the NULL of a NaN; text: text).
#include "engine/services/PrefsSalvage.h"

#include <map>
#include <set>

namespace engine {
namespace {
// Copies the rows that can still be read from a damaged store into another one, and words the
// outcome for a log line. CopyStoreRows gathers prefs rows by key through Scan, reads the outbox
// lines, then writes both to the target in one transaction. Both scan directions fill the same map
// and the same set of broken keys, so a row met twice is written once. What the target accepts and
// commits is reported as saved, and broken keys with no saved row as lost.
struct Row {
  int kind = 0;
  int type = SQLITE_NULL;
  std::string value;  // text and integer forms; a float travels as its double below
  sqlite3_int64 integer = 0;
  double real = 0;
};

bool SoundKind(const Row& r) {
  switch (r.kind) {
    case 0:
      return r.type == SQLITE_INTEGER;
    case 1:
      return r.type == SQLITE_FLOAT || r.type == SQLITE_NULL;
    case 2:
      return r.type == SQLITE_TEXT;
    // The target's CHECK constraint allows kinds 0 to 2 only, so a row of another kind could not
    // be inserted anyway.
    default:
      return false;
  }
}

// Reads rows of one scan into rows; false (reason set) when the scan stopped early.
bool Scan(sqlite3* db, const char* sql, std::map<std::string, Row>& rows, std::set<std::string>& broken,
          std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db);
    return false;
  }
  sqlite::Statement s(raw);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(raw, 0);
    // Without a key there is no name to store the row under or to report as lost.
    if (!key) continue;
    Row r;
    r.kind = sqlite3_column_int(raw, 1);
    // The type is taken before the value is read: sqlite3_column_text may convert a number in
    // place, after which sqlite3_column_type is undefined.
    r.type = sqlite3_column_type(raw, 2);
    r.integer = sqlite3_column_int64(raw, 2);
    r.real = sqlite3_column_double(raw, 2);
    // The text is fetched before its byte count, so the count is that of the UTF-8 form; using it
    // keeps embedded zero bytes. A NULL leaves value empty.
    if (const unsigned char* t = sqlite3_column_text(raw, 2))
      r.value.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(raw, 2));
    std::string name(reinterpret_cast<const char*>(key), sqlite3_column_bytes(raw, 0));
    // emplace keeps the first sound row of a key, so the backward scan never replaces what the
    // forward scan found.
    if (SoundKind(r))
      rows.emplace(name, std::move(r));
    else
      broken.insert(name);
  }
  if (rc == SQLITE_DONE) return true;
  reason = sqlite3_errmsg(db);
  return false;
}

// A store without an outbox table gives an empty list, and a scan that stops early keeps the lines
// read so far.
std::vector<std::string> OutboxLines(sqlite3* db) {
  std::vector<std::string> lines;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT line FROM outbox ORDER BY id", -1, &raw, nullptr) != SQLITE_OK) return lines;
  sqlite::Statement s(raw);
  while (sqlite3_step(raw) == SQLITE_ROW)
    if (sqlite3_column_type(raw, 0) == SQLITE_TEXT)
      lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), sqlite3_column_bytes(raw, 0));
  return lines;
}

// Keeps the log line short: 14 names show as the first 12 followed by " and 2 more".
std::string Names(const std::vector<std::string>& names) {
  constexpr size_t kShown = 12;
  std::string text;
  for (size_t i = 0; i < names.size() && i < kShown; ++i) text += (i ? ", " : "") + names[i];
  if (names.size() > kShown) text += " and " + std::to_string(names.size() - kShown) + " more";
  return text;
}
}  // namespace

SalvageReport CopyStoreRows(sqlite3* from, SqlitePreferenceStore::Db& to) {
  SalvageReport report;
  std::map<std::string, Row> rows;
  std::set<std::string> broken;
  if (!Scan(from, "SELECT key, kind, value FROM prefs ORDER BY rowid", rows, broken, report.reason)) {
    report.unreadable = true;
    std::string again;
    // If rowids 41 to 60 sit on a bad page among 1 to 100, the forward scan yields 1 to 40 and
    // this one 100 down to 61. Its own error goes to a separate string, so the report keeps the
    // first reason.
    Scan(from, "SELECT key, kind, value FROM prefs ORDER BY rowid DESC", rows, broken, again);
  }
  const std::vector<std::string> lines = OutboxLines(from);

  sqlite3* c = to.connection.get();
  sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto& [key, r] : rows) {
    sqlite3_stmt* s = to.set.get();
    sqlite::BindText(s, 1, key);
    sqlite3_bind_int(s, 2, r.kind);
    // The value column has no declared type, so SQLite stores exactly the type bound. A float
    // bound as text would no longer pass SoundKind.
    if (r.kind == 0)
      sqlite3_bind_int64(s, 3, r.integer);
    else if (r.kind == 1 && r.type == SQLITE_NULL)
      sqlite3_bind_null(s, 3);
    else if (r.kind == 1)
      sqlite3_bind_double(s, 3, r.real);
    else
      sqlite::BindText(s, 3, r.value);
    // Saved is provisional until the COMMIT below succeeds.
    if (sqlite3_step(s) == SQLITE_DONE)
      report.saved.push_back(key);
    else
      broken.insert(key);
    // The statement belongs to the target store and is used again for the next row, so it is reset
    // and its bindings cleared even after a failed step.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  // Inserting in the old id order gives ascending new ids, which keeps the order in which the
  // events are listed for delivery.
  for (const std::string& line : lines) {
    sqlite::BindText(to.outboxAdd.get(), 1, line);
    report.outboxLines += sqlite3_step(to.outboxAdd.get()) == SQLITE_DONE;
    sqlite3_reset(to.outboxAdd.get());
  }
  // A failed COMMIT leaves nothing in the target, so keys counted as saved move to broken and the
  // event count returns to zero. SQLite may already have rolled back by itself, hence the
  // autocommit test.
  if (sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (!sqlite3_get_autocommit(c)) sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
    for (const std::string& key : report.saved) broken.insert(key);
    report.saved.clear();
    report.outboxLines = 0;
  }
  const std::set<std::string> saved(report.saved.begin(), report.saved.end());
  // A key can have both a broken and a sound row; once the sound one is saved, the key is not
  // lost.
  for (const std::string& key : broken)
    if (!saved.count(key)) report.lost.push_back(key);
  return report;
}

// Two saved keys and a full scan give "copied 2 keys (a, b); nothing was lost". An early stop
// always adds the unreadable pages, even when no key is known to be lost.
std::string DescribeSalvage(const SalvageReport& report) {
  if (report.saved.empty() && report.lost.empty() && report.unreadable)
    return "nothing could be read from it (" + report.reason + ")";
  std::string text = "copied " + std::to_string(report.saved.size()) + " keys";
  if (!report.saved.empty()) text += " (" + Names(report.saved) + ")";
  if (report.outboxLines > 0) text += " and " + std::to_string(report.outboxLines) + " undelivered events";
  if (report.lost.empty() && !report.unreadable) return text + "; nothing was lost";
  text += "; lost ";
  if (!report.lost.empty()) text += Names(report.lost);
  if (!report.lost.empty() && report.unreadable) text += " and ";
  if (report.unreadable) text += "whatever stood on unreadable pages (" + report.reason + ")";
  return text;
}

}  // namespace engine
