// JSON-lines progression events and the remote configuration file. Bad or missing
// files are reported once and answered with defaults; nothing here throws.
#include "engine/services/JsonlAnalytics.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {
namespace {
constexpr int kMaxRemoteConfigDepth = 256;
constexpr size_t kMaxRemoteConfigBytes = size_t(1) << 20;

const char* StatusText(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "unknown";
}

double UnixSeconds() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()) / 1000.0;
}

// Text that is not valid UTF-8 is written with replacement characters instead of throwing.
template <typename Json>
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& dataDir, SqlitePreferenceStore* outbox)
    : dataDir(dataDir), events(dataDir / kEventsFileName), outbox(outbox) {
  if (!outbox) return;
  outbox->onCommitted = [this] { Deliver(); };
  Deliver();  // what a killed run committed but never appended
}

JsonlAnalytics::~JsonlAnalytics() {
  if (outbox) outbox->onCommitted = nullptr;
}

void JsonlAnalytics::Initialize() {
  if (initialized) return;
  initialized = true;
  ReadRemoteConfig();
}

void JsonlAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view name) {
  Append(status, name, std::nullopt);
}

void JsonlAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
  Append(status, name, score);
}

std::string JsonlAnalytics::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) {
  auto found = remoteValues.find(key);
  return found == remoteValues.end() ? std::string(defaultValue) : found->second;
}

void JsonlAnalytics::Append(ProgressionStatus status, std::string_view name, std::optional<int> score) {
  nlohmann::ordered_json line = {{"status", StatusText(status)}, {"name", std::string(name)}};
  if (score) line["score"] = *score;
  line["time"] = UnixSeconds();
  if (outbox)
    outbox->AddOutboxLine(Dump(line));  // delivered when its transaction commits
  else
    Write({Dump(line)});
}

void JsonlAnalytics::Deliver() {
  if (delivering || eventsFailed) return;
  delivering = true;
  std::vector<SqlitePreferenceStore::OutboxLine> pending = outbox->CommittedOutboxLines();
  if (!pending.empty()) {
    std::vector<std::string> lines;
    lines.reserve(pending.size());
    for (const auto& p : pending) lines.push_back(p.line);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(events.CountAlreadyAtEnd(lines)));
    if (Write(lines)) outbox->RemoveOutboxLinesThrough(pending.back().id);
  }
  delivering = false;
}

bool JsonlAnalytics::Write(const std::vector<std::string>& lines) {
  if (eventsFailed) return false;
  std::string reason;
  if (events.Append(lines, reason)) return true;
  eventsFailed = true;
  Log::Warning("analytics: cannot write " + events.path().string() + " (" + reason + "); further events are " +
               (outbox && outbox->IsPersistent() ? "kept in the preference store until a later run" : "dropped"));
  return false;
}

void JsonlAnalytics::ReadRemoteConfig() {
  const std::filesystem::path file = dataDir / kRemoteConfigFileName;
  TextFile read = ReadTextFile(file.string(), kMaxRemoteConfigBytes);
  // A file that is not there (or that cannot be one: a directory, a FIFO, unreadable)
  // cannot arrive later in this run: the configuration is ready at once, with no values.
  switch (read.status) {
    case TextFile::Status::Read:
      break;
    case TextFile::Status::Absent:
      Log::Info("analytics: no remote configuration (" + file.string() + "); running with defaults");
      break;
    case TextFile::Status::NotRegular:
    case TextFile::Status::Unreadable:
      Log::Warning("analytics: remote configuration " + file.string() + " " + read.reason + "; running with defaults");
      break;
    case TextFile::Status::TooLarge:
      Log::Warning("analytics: remote configuration " + file.string() + " " + read.reason + "; it stays not ready");
      return;
  }
  if (!read.ok()) {
    remoteContent = "{}";
    remoteReady = true;
    return;
  }
  // The configuration is written back out by the library's recursive serializer, so
  // nesting deep enough to exhaust the stack is refused like any other malformed file.
  int deepest = 0;
  auto watchDepth = [&deepest](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    deepest = std::max(deepest, depth);
    return true;
  };
  nlohmann::json parsed = nlohmann::json::parse(read.text, watchDepth, false);
  if (parsed.is_discarded() || !parsed.is_object() || deepest > kMaxRemoteConfigDepth) {
    Log::Warning("analytics: remote configuration " + file.string() +
                 " is not a JSON object of keys to values; it stays not ready");
    return;
  }
  for (auto& [key, value] : parsed.items()) {
    remoteValues[key] = value.is_string() ? value.get<std::string>() : Dump(value);
  }
  remoteContent = Dump(parsed);
  remoteReady = true;
}

}  // namespace engine
