// The preference store on SQLite: prefs.sqlite3 in the data directory, WAL with
// synchronous=NORMAL, so each write survives a killed process once it returns.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Services.h"

namespace engine {

// One table (key, kind, value): a key holds exactly one kind; writing it under another
// kind replaces it, and reading it under another kind gives the default. All SQL is
// prepared once with bound parameters. A file that is not a database, or is corrupt,
// is renamed to "prefs.sqlite3.corrupt-<UTC time>" with one warning and replaced by a
// fresh store; a directory that cannot hold the file gives one warning and a store kept
// in memory for this run. Runtime failures (disk full, I/O errors) log an error and
// leave the call without effect.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  explicit SqlitePreferenceStore(const std::filesystem::path& dataDir);
  ~SqlitePreferenceStore() override;  // an unfinished group is rolled back
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // False when the store fell back to memory and nothing outlives the process.
  bool IsPersistent() const { return persistent; }

  int GetInt(std::string_view key, int defaultValue = 0) override;
  float GetFloat(std::string_view key, float defaultValue = 0) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override;
  void CommitGroup() override;  // throws ProgrammingError without a matching BeginGroup

  struct Db;

 private:
  std::unique_ptr<Db> db;
  bool persistent = false;
  int groupDepth = 0;
  bool groupOpen = false;  // the outermost BeginGroup started a transaction
};

}  // namespace engine
