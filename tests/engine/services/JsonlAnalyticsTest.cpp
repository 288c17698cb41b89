// The file-backed analytics: event lines as written (parsed back while the service is
// still open), and remote configuration for good, missing and malformed files.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/services/JsonlAnalytics.h"
#include "engine/services/RemoteConfigSummary.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::JsonlAnalytics;
using engine::ProgressionStatus;
using nlohmann::json;

namespace {
// A line that is not one whole JSON value makes json::parse throw, so a split or half-written
// event fails the calling test. A file that cannot be opened gives no lines.
std::vector<json> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// Seconds since the epoch with their fraction, the unit the "time" field of an event is compared
// in.
double Now() {
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

TEST(JsonlAnalytics, EachEventIsOneFlushedJsonLine) {
  struct Case {
    ProgressionStatus status;
    const char* statusText;
    std::string name;
    // nullopt picks the overload without a score. The 0 in the second case keeps a score of zero
    // apart from no score at all.
    std::optional<int> score;
  };
  // The last name holds quotes and a newline. Written unescaped, the newline would break its event
  // over two lines.
  const Case cases[] = {
      {ProgressionStatus::Start, "start", "level_00000", std::nullopt},
      {ProgressionStatus::Complete, "complete", "level_00003", 0},
      {ProgressionStatus::Fail, "fail", "level_00012", 7},
      {ProgressionStatus::Fail, "fail", "it's \"quoted\"\nnewline", -5},
  };
  TempDir dir;
  JsonlAnalytics analytics(dir.path());
  analytics.Initialize();
  // A second of slack on both sides allows for a coarser written time: an event at 100.7 written
  // as 100 still passes, since before is then at most 99.7.
  const double before = Now() - 1;
  for (const Case& c : cases) {
    if (c.score) {
      analytics.AddProgressionEvent(c.status, c.name, *c.score);
    } else {
      analytics.AddProgressionEvent(c.status, c.name);
    }
  }
  std::vector<json> lines = ReadLines(dir / "events.jsonl");  // still open: the lines must be flushed
  // Fatal on a mismatch, because the loop pairs line i with case i.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lines[i]["status"], cases[i].statusText);
    EXPECT_EQ(lines[i]["name"], cases[i].name);
    // Asked before ["score"] is read, because operator[] on a non-const json object inserts a null
    // under an absent key.
    EXPECT_EQ(lines[i].contains("score"), cases[i].score.has_value());
    if (cases[i].score) {
      EXPECT_EQ(lines[i]["score"], *cases[i].score);
    }
    // Fatal, because get<double>() throws on a value that is not a number.
    ASSERT_TRUE(lines[i]["time"].is_number());
    EXPECT_GE(lines[i]["time"].get<double>(), before);
    EXPECT_LE(lines[i]["time"].get<double>(), Now() + 1);
  }
}

TEST(JsonlAnalytics, LaterRunsAppendAndBadTextStillGivesValidJson) {
  TempDir dir;
  // Each temporary is destroyed at the end of its statement, so the second opens the log after the
  // first has closed. Initialize is not needed for events to be written.
  JsonlAnalytics(dir.path()).AddProgressionEvent(ProgressionStatus::Start, "level_00001");
  // The bytes ff and fe occur in no valid UTF-8, and nlohmann's dump throws on them unless told to
  // replace or skip them.
  JsonlAnalytics(dir.path()).AddProgressionEvent(ProgressionStatus::Start, "bad \xff\xfe utf-8");
  std::vector<json> lines = ReadLines(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "level_00001");
  // Only the start is compared, which leaves open what becomes of the invalid bytes.
  EXPECT_TRUE(lines[1]["name"].get<std::string>().starts_with("bad "));
}

TEST(JsonlAnalytics, UnwritableEventLogIsReportedOnce) {
  TempDir dir;
  std::ofstream(dir / "file") << "x";
  LogCapture log;
  JsonlAnalytics analytics(dir / "file");  // a data "directory" that is a file
  // All three events fail to be written, yet only the first may warn.
  for (int i = 0; i < 3; ++i) analytics.AddProgressionEvent(ProgressionStatus::Start, "level_00001");
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  EXPECT_EQ(log.CountContaining("events.jsonl"), 1);
}

TEST(JsonlAnalytics, RemoteConfigReadinessFollowsTheFile) {
  // An object holding arrays nested depth deep.
  auto nested = [](int depth) { return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; };
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file
    bool ready;
    int warnings;  // log lines naming the file that are warnings (0 or 1)
    int lines;     // log lines naming the file
  };
  // Only an object makes the configuration ready: 42 and the array parse, but are refused with a
  // warning. A missing file logs one line that is no warning. nested(2) would give {"a":[[]]}; 20
  // levels must load and 200000 must be refused without a crash.
  const Case cases[] = {
      {"object", R"({"ab_test_key": "B", "other": 2})", true, 0, 0},
      {"empty object", "{}", true, 0, 0},
      {"missing: ready at once, without values", std::nullopt, true, 0, 1},
      {"malformed", R"({"ab_test_key": )", false, 1, 1},
      {"empty file", "", false, 1, 1},
      {"array", R"(["ab_test_key", "B"])", false, 1, 1},
      {"plain value", "42", false, 1, 1},
      {"nested a little", nested(20), true, 0, 0},
      {"nested deep enough to exhaust the stack", nested(200000), false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // An empty string still creates a file, which keeps "empty file" apart from the missing one.
    if (c.file) std::ofstream(dir / "remote_config.json") << *c.file;
    LogCapture log;
    JsonlAnalytics analytics(dir.path());
    EXPECT_FALSE(analytics.IsRemoteConfigReady());  // nothing is read before Initialize
    analytics.Initialize();
    analytics.Initialize();  // the start-up scene may ask twice
    EXPECT_TRUE(analytics.IsInitialized());
    // The answer is settled by Initialize and must not change from one poll to the next.
    for (int frame = 0; frame < 120; ++frame) EXPECT_EQ(analytics.IsRemoteConfigReady(), c.ready);
    // Counted after two Initialize calls and 120 polls, so loading or reporting again would push
    // the count above its 0 or 1.
    EXPECT_EQ(log.CountContaining("remote_config.json"), c.lines);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), c.warnings);
    // The cases without usable values: a refused file has the content "", a missing one "{}", and
    // both give the caller's default.
    if (!c.ready || !c.file) {
      EXPECT_EQ(analytics.GetRemoteConfigsContent(), c.ready ? "{}" : "");
      EXPECT_EQ(analytics.GetRemoteConfigValue("ab_test_key", "default"), "default");
    }
  }
}

TEST(JsonlAnalytics, RemoteConfigValuesAreTextOfEachKind) {
  TempDir dir;
  std::ofstream(dir / "remote_config.json")
      << R"({"ab_test_key": "B", "count": 3, "ratio": 1.5, "on": true, "none": null, "list": [1, "x"]})";
  JsonlAnalytics analytics(dir.path());
  analytics.Initialize();
  ASSERT_TRUE(analytics.IsRemoteConfigReady());
  // A string comes back without its quotes, other kinds as compact JSON, so [1, "x"] loses its
  // space. A key holding null counts as present and gives "null"; only an absent key gives the
  // default.
  const std::pair<const char*, const char*> expected[] = {
      {"ab_test_key", "B"}, {"count", "3"},         {"ratio", "1.5"},      {"on", "true"},
      {"none", "null"},     {"list", R"([1,"x"])"}, {"absent", "default"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(analytics.GetRemoteConfigValue(key, "default"), text) << key;
  json content = json::parse(analytics.GetRemoteConfigsContent());
  EXPECT_EQ(content["ab_test_key"], "B");
  // Six keys: the null one is kept, and looking up "absent" has added none.
  EXPECT_EQ(content.size(), 6u);
}

TEST(RemoteConfigSummary, ShowsSizeAndKeysWithValuesCut) {
  std::string many = "{";
  for (int i = 0; i < 10; ++i)
    many += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\":" + std::to_string(i);
  many += "}";
  const std::string longValue = R"({"ab_test_key":")" + std::string(100, 'y') + "\"}";
  // Eight keys are listed and the rest counted, so ten end in "and 2 more". A long value keeps its
  // first 60 bytes: the y string is 102 bytes with its quotes, and the cut leaves the opening
  // quote and 59 y.
  const std::pair<std::string, std::string> cases[] = {
      {"", "none"},
      {"{}", "2 bytes, no keys"},
      {R"({"ab_test_key":"B","n":3})", R"(25 bytes, 2 keys: ab_test_key="B", n=3)"},
      {many, "71 bytes, 10 keys: k0=0, k1=1, k2=2, k3=3, k4=4, k5=5, k6=6, k7=7, and 2 more"},
      {longValue, "118 bytes, 1 key: ab_test_key=\"" + std::string(59, 'y') + "... (102 bytes)"},
  };
  for (const auto& [content, summary] : cases) EXPECT_EQ(engine::DescribeRemoteConfig(content), summary) << content;
}
