// Opening the preference database: connection set-up (WAL, synchronous=NORMAL, a
// bounded log), checks that the file is a sound store of ours and that its write-ahead
// log is its own, and setting a bad file or a foreign log aside.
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
  sqlite::Statement outboxAdd, outboxList, outboxRemove;
  int walFrames = 0;  // frames in the write-ahead log after the last commit (SQLite's WAL hook)
};

// Ok: ready. Corrupt: the file is not a sound store. ForeignWal: the file is sound but
// its write-ahead log was written for another database or another moment of this one.
// ReadOnly: the file can be read but not written. Failed: anything else.
enum class OpenStatus { Ok, Corrupt, ForeignWal, ReadOnly, Failed };

struct OpenResult {
  OpenStatus status = OpenStatus::Failed;
  std::string reason;  // why it is not Ok, for the log line
  std::unique_ptr<SqlitePreferenceStore::Db> db;
};

// Opens (creating with mode 0600 if missing) the store at path; ":memory:" gives a store
// in memory.
OpenResult OpenPrefsDatabase(const std::string& path);

// A read-only connection to a store file for copying its rows out: with its write-ahead
// log when SQLite can read that here, else the file alone. Null with failure set.
sqlite::Connection OpenForReading(const std::filesystem::path& file, sqlite::Failure& failure);

// Renames a bad store file (and its write-ahead log) to "<file>.corrupt-<UTC time>",
// removing the shared-memory index. Returns the new name, or empty with error set.
std::filesystem::path SetAsideBadFile(const std::filesystem::path& file, std::error_code& error);

// Renames a store's foreign write-ahead log to "<file>-wal.foreign-<UTC time>" and
// removes the shared-memory index, so the file opens as it was last checkpointed.
std::filesystem::path SetAsideWal(const std::filesystem::path& file, std::error_code& error);

// Moves the whole log into the file and empties it (after a commit, when it has grown).
void CheckpointPrefs(SqlitePreferenceStore::Db& db);

}  // namespace engine
