// Analytics kept on disk: progression events appended to events.jsonl (one JSON object
// a line, flushed as written) and remote configuration read from remote_config.json.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/EventLogFile.h"
#include "engine/services/Services.h"

namespace engine {

class SqlitePreferenceStore;

// An event line: {"status":"start"|"complete"|"fail","name":...,"score":n,"time":t}, with
// "score" only from the overload that takes one and "time" in seconds since the Unix epoch
// (millisecond precision). Events are written whether or not Initialize ran.
// Given the SQLite store, each event goes first into the store's outbox, in the store's
// transaction (so a level's "complete" commits with its results), and is appended from
// there once committed; lines a killed run appended but had not yet removed are
// recognised at the end of the file and not appended twice. Without a store, events are
// appended directly.
// Remote configuration is read once, by the first Initialize: a JSON object of keys to
// values, at most 1 MiB. A file that is absent (or is no readable regular file) makes it
// ready at once with no values; a malformed or larger one leaves it never ready. Either
// is reported in one log line (a quiet one when the file is simply absent).
class JsonlAnalytics final : public Analytics {
 public:
  static constexpr const char* kEventsFileName = "events.jsonl";
  static constexpr const char* kRemoteConfigFileName = "remote_config.json";

  explicit JsonlAnalytics(const std::filesystem::path& dataDir, SqlitePreferenceStore* outbox = nullptr);
  ~JsonlAnalytics() override;
  JsonlAnalytics(const JsonlAnalytics&) = delete;
  JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

  void Initialize() override;  // later calls do nothing
  bool IsInitialized() const override { return initialized; }
  void AddProgressionEvent(ProgressionStatus status, std::string_view name) override;
  void AddProgressionEvent(ProgressionStatus status, std::string_view name, int score) override;
  bool IsRemoteConfigReady() override { return remoteReady; }
  // The configuration as compact JSON text ("{}" without a file); "" when not ready.
  std::string GetRemoteConfigsContent() override { return remoteContent; }
  // Strings as they are, other values as their JSON text; the default when not ready or absent.
  std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) override;

 private:
  void Append(ProgressionStatus status, std::string_view name, std::optional<int> score);
  // Appends the outbox's committed lines not yet in the file, then removes them there.
  void Deliver();
  bool Write(const std::vector<std::string>& lines);
  void ReadRemoteConfig();

  std::filesystem::path dataDir;
  EventLogFile events;
  SqlitePreferenceStore* outbox = nullptr;
  bool delivering = false;
  bool eventsFailed = false;  // reported once, then events are dropped
  bool initialized = false;
  bool remoteReady = false;
  std::string remoteContent;
  std::map<std::string, std::string, std::less<>> remoteValues;
};

}  // namespace engine
