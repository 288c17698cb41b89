// Opening the preference database: connection set-up (WAL, synchronous=NORMAL), a
// check that the file is a sound store of ours, and setting a bad file aside.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/SqliteDb.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {

// Value kinds as stored in the kind column.
enum class PrefKind { Int = 0, Float = 1, Text = 2 };

struct SqlitePreferenceStore::Db {
  sqlite::Connection connection;  // declared first: outlives the statements below
  sqlite::Statement get, has, set, remove, removeAll, begin, commit, rollback;
};

enum class OpenStatus { Ok, Corrupt, Failed };

struct OpenResult {
  OpenStatus status = OpenStatus::Failed;
  std::string reason;  // why it is not Ok, for the log line
  std::unique_ptr<SqlitePreferenceStore::Db> db;
};

// Opens (creating if missing) the store at path; ":memory:" gives a store in memory.
OpenResult OpenPrefsDatabase(const std::string& path);

// Renames a bad store file (and its write-ahead log) to "<file>.corrupt-<UTC time>",
// removing the shared-memory index. Returns the new name, or empty with error set.
std::filesystem::path SetAsideBadFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
