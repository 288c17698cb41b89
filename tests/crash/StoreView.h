// What a killed game left in prefs.sqlite3, read with the sqlite3 C API on a read-only
// connection (so the check itself repairs nothing), and the kinds our keys must have.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One row as stored: the kind column (0 int, 1 float, 2 text), SQLite's own type of the
// value ("integer", "real", "text", ...) and the value as text.
struct StoredRow {
  int kind = -1;
  std::string type;
  std::string value;
};

struct StoreView {
  bool exists = false;              // the file is there (a kill before the first open leaves none)
  std::vector<std::string> damage;  // every problem found; empty for a sound store
  std::map<std::string, StoredRow> rows;

  // Integer value of a key, or fallback when the key is absent.
  long long Int(const std::string& key, long long fallback) const;
};

// Opens read-only, runs the integrity check and reads every row, then checks each of the
// game's twelve keys that is present against its kind.
StoreView ReadStore(const std::filesystem::path& dataDir);
