// Read-only inspection of the preference file and the kind table of the game's keys.
#include "tests/crash/StoreView.h"

#include <sqlite3.h>

namespace {

// These numbers are compared directly with the kind column of prefs, so they must stay equal to
// what the store writes there.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

struct KeyKind {
  const char* key;
  int kind;
  bool truth;  // a bool stored as int: only 0 or 1
};

// The eleven saved-data keys and the once-per-installation flag.
constexpr KeyKind kKeyKinds[] = {
    {"IsWin", kInt, true},        {"Score", kFloat, false},    {"Best", kFloat, false},
    {"Level", kInt, false},       {"Diamond", kInt, false},    {"Coin", kInt, false},
    {"PlayerName", kText, false}, {"IsVibration", kInt, true}, {"PlayerSkinIdx", kInt, false},
    {"LevelIdx", kInt, false},    {"Balance", kInt, false},    {"LevelZero", kInt, true},
};

// The names are spelt as SQL typeof() returns them, since CheckKinds compares the two as strings.
const char* SqliteType(int kind) {
  switch (kind) {
    case kInt:
      return "integer";
    case kFloat:
      return "real";
    default:
      return "text";
  }
}

std::string Text(sqlite3_stmt* s, int column) {
  // The text is fetched before its length, so that sqlite3_column_bytes counts the bytes of the
  // converted text. A NULL column becomes an empty string.
  const unsigned char* t = sqlite3_column_text(s, column);
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s, column)) : "";
}

void ReadRows(sqlite3* db, StoreView& view) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
    // A kill before the first open finished leaves a file without our table yet.
    std::string message = sqlite3_errmsg(db);
    // A missing table leaves the rows empty without counting as damage, so Int then answers with
    // its fallbacks.
    if (message.find("no such table") == std::string::npos) view.damage.push_back("cannot read rows: " + message);
    sqlite3_finalize(s);
    return;
  }
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    view.rows[Text(s, 0)] = {sqlite3_column_int(s, 1), Text(s, 2), Text(s, 3)};
  // Rows read before a failure stay in the view; the damage entry is what tells that they may be
  // incomplete.
  if (rc != SQLITE_DONE) view.damage.push_back(std::string("reading rows stopped: ") + sqlite3_errmsg(db));
  sqlite3_finalize(s);
}

// A sound file answers with the single row "ok". Otherwise only the first problem found, or
// SQLite's error message, is kept.
void CheckIntegrity(sqlite3* db, StoreView& view) {
  sqlite3_stmt* s = nullptr;
  std::string result = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    result = Text(s, 0);
  else
    result = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  if (result != "ok") view.damage.push_back("integrity check: " + result);
}

void CheckKinds(StoreView& view) {
  for (const KeyKind& k : kKeyKinds) {
    auto found = view.rows.find(k.key);
    if (found == view.rows.end()) continue;  // never written: reads as its default
    const StoredRow& row = found->second;
    // The declared kind and the storage type must both match: Level with kind 0 but stored as text
    // is reported as "Level has kind 0 (text)".
    if (row.kind != k.kind || row.type != SqliteType(k.kind))
      view.damage.push_back(std::string(k.key) + " has kind " + std::to_string(row.kind) + " (" + row.type + ")");
    else if (k.truth && row.value != "0" && row.value != "1")
      view.damage.push_back(std::string(k.key) + " is not 0 or 1 but " + row.value);
  }
}

}  // namespace

long long StoreView::Int(const std::string& key, long long fallback) const {
  auto found = rows.find(key);
  // A stored value that does not begin with a number makes std::stoll throw; the fallback serves
  // absent keys only.
  return found == rows.end() ? fallback : std::stoll(found->second.value);
}

StoreView ReadStore(const std::filesystem::path& dataDir) {
  StoreView view;
  const std::filesystem::path file = dataDir / "prefs.sqlite3";
  view.exists = std::filesystem::exists(file);
  // No file is not damage: a kill can come before the store is created.
  if (!view.exists) return view;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    view.damage.push_back(std::string("read-only open failed: ") + (db ? sqlite3_errmsg(db) : "no handle"));
    // SQLite may hand out a handle even when opening fails, and it must still be closed; closing
    // null does nothing.
    sqlite3_close(db);
    return view;
  }
  CheckIntegrity(db, view);
  ReadRows(db, view);
  sqlite3_close(db);
  // Works on the copied rows alone, so the database can already be closed.
  CheckKinds(view);
  return view;
}
