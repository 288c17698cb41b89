// The preference store on SQLite: prefs.sqlite3 in the data directory, WAL with
// synchronous=NORMAL, so each write survives a killed process once it returns.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Services.h"

struct sqlite3_stmt;

namespace engine {

// One table (key, kind, value): a key holds exactly one kind; writing it under another
// kind replaces it, and reading it under another kind gives the default. A stored value
// that does not fit what is asked (text in an int row, a number beyond the int range)
// reads as the default or the nearest int, with one log line naming the key. All SQL is
// prepared once with bound parameters.
//
// Opening: a file that is not a database, or is corrupt, is renamed to
// "prefs.sqlite3.corrupt-<UTC time>" after every key that still reads back is copied
// into a fresh store, with one warning saying what was saved and lost; a write-ahead log
// that is not the file's own is renamed aside and the file used as it was checkpointed;
// a file that can be read but not written (a read-only folder or mount) is played with
// from memory, saying once that progress will not be saved; a directory that cannot hold
// the file at all gives a store in memory. Runtime failures (disk full, I/O errors) log
// one error until a write succeeds again and leave the failed call without effect.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  explicit SqlitePreferenceStore(const std::filesystem::path& dataDir);
  ~SqlitePreferenceStore() override;  // an unfinished group is rolled back
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // False when the store runs from memory and nothing outlives the process.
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

  // The outbox: lines for the event log written in the store's own transaction (the
  // open group's, else one of their own), so an event and the results it reports land
  // together; the event log takes them from here once committed (JsonlAnalytics).
  struct OutboxLine {
    int64_t id = 0;
    std::string line;
  };
  void AddOutboxLine(std::string_view line);
  std::vector<OutboxLine> CommittedOutboxLines();  // empty inside an open group
  void RemoveOutboxLinesThrough(int64_t id);
  // Called after every transaction that landed (see Committed).
  std::function<void()> onCommitted;

  struct Db;

 private:
  // The one place where a write transaction has just committed: a lone write, or the
  // outermost CommitGroup. Checkpoints the log when it has grown, then onCommitted.
  void Committed();
  // What a write lands when it succeeds outside a group, smallest first.
  enum class Landing { None, Bookkeeping, Value, Group };
  bool Write(sqlite3_stmt* statement, std::string_view action, std::string_view key, Landing landing = Landing::Value);
  // One line per key whose stored value does not fit the kind asked for.
  void ReportUnfit(std::string_view key, const std::string& what, const std::string& readAs);

  std::unique_ptr<Db> db;
  bool persistent = false;
  int groupDepth = 0;
  bool groupOpen = false;           // the outermost BeginGroup started a transaction
  Landing failing = Landing::None;  // the largest failed landing since the last report
  bool inCommitted = false;
  std::set<std::string, std::less<>> reportedKeys;
};

}  // namespace engine
