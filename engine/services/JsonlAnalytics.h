// Analytics kept on disk: progression events appended to events.jsonl (one JSON object
// a line, flushed as written) and remote configuration read from remote_config.json.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Services.h"

namespace engine {

// An event line: {"status":"start"|"complete"|"fail","name":...,"score":n,"time":t}, with
// "score" only from the overload that takes one and "time" in seconds since the Unix epoch
// (millisecond precision). Events are written whether or not Initialize ran.
// Remote configuration is read once, by the first Initialize: a JSON object of keys to
// values, at most 1 MiB. A file that is absent (or is no readable regular file) makes it
// ready at once with no values; a malformed or larger one leaves it never ready. Either
// is reported in one log line (a quiet one when the file is simply absent).
class JsonlAnalytics final : public Analytics {
 public:
  static constexpr const char* kEventsFileName = "events.jsonl";
  static constexpr const char* kRemoteConfigFileName = "remote_config.json";

  explicit JsonlAnalytics(std::filesystem::path dataDir);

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
  void ReadRemoteConfig();

  std::filesystem::path dataDir;
  std::ofstream events;  // opened by the first event
  bool eventsFailed = false;  // reported once, then events are dropped
  bool initialized = false;
  bool remoteReady = false;
  std::string remoteContent;
  std::map<std::string, std::string, std::less<>> remoteValues;
};

}  // namespace engine
