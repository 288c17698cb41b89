// Test fakes of the outside services: a memory preference store with the real store's
// kind rules, and analytics, social SDK and haptics that record what the game asked.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/services/Services.h"

// A key holds one kind; reading it under another kind gives the default. Writes in a
// group apply at once (a memory store cannot be killed half-way); groups are counted.
class FakePreferenceStore final : public engine::PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value, std::less<>> entries;
  int groupDepth = 0;
  int committedGroups = 0;  // outermost commits

  int GetInt(std::string_view key, int defaultValue = 0) override { return Read<int>(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) override { return Read<float>(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") override {
    return Read<std::string>(key, std::string(defaultValue));
  }
  void SetInt(std::string_view key, int value) override { Write(key, value); }
  void SetFloat(std::string_view key, float value) override { Write(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Write(key, std::string(value)); }
  bool HasKey(std::string_view key) override { return entries.find(key) != entries.end(); }
  void DeleteKey(std::string_view key) override {
    if (auto found = entries.find(key); found != entries.end()) entries.erase(found);
  }
  void DeleteAll() override { entries.clear(); }
  void BeginGroup() override { ++groupDepth; }
  void CommitGroup() override {
    if (groupDepth == 0) throw engine::ProgrammingError("CommitGroup without a matching BeginGroup");
    if (--groupDepth == 0) ++committedGroups;
  }

 private:
  template <typename T>
  T Read(std::string_view key, T defaultValue) {
    auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
  }
  void Write(std::string_view key, Value value) { entries.insert_or_assign(std::string(key), std::move(value)); }
};

struct AnalyticsEvent {
  engine::ProgressionStatus status;
  std::string name;
  std::optional<int> score;
  bool operator==(const AnalyticsEvent&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& e) {
    static const char* statuses[] = {"start", "complete", "fail"};
    out << statuses[static_cast<int>(e.status)] << ' ' << e.name;
    if (e.score) out << " score " << *e.score;
    return out;
  }
};

// Records events; the remote configuration is whatever the test sets (not ready until then).
class RecordingAnalytics final : public engine::Analytics {
 public:
  std::vector<AnalyticsEvent> events;
  int initializeCalls = 0;
  int readyPolls = 0;
  bool remoteConfigReady = false;
  std::map<std::string, std::string, std::less<>> remoteConfig;  // values as text

  // Makes the configuration ready with these values (as the real service reads them).
  void SetRemoteConfig(std::map<std::string, std::string, std::less<>> values) {
    remoteConfig = std::move(values);
    remoteConfigReady = true;
  }

  void Initialize() override { ++initializeCalls; }
  bool IsInitialized() const override { return initializeCalls > 0; }
  std::function<void()> onEvent;  // runs as each event is recorded

  void AddProgressionEvent(engine::ProgressionStatus status, std::string_view name) override {
    events.push_back({status, std::string(name), std::nullopt});
    if (onEvent) onEvent();
  }
  void AddProgressionEvent(engine::ProgressionStatus status, std::string_view name, int score) override {
    events.push_back({status, std::string(name), score});
    if (onEvent) onEvent();
  }
  bool IsRemoteConfigReady() override {
    ++readyPolls;
    return remoteConfigReady;
  }
  std::string GetRemoteConfigsContent() override {
    if (!remoteConfigReady) return "";
    nlohmann::json content = nlohmann::json::object();
    for (const auto& [key, value] : remoteConfig) content[key] = value;
    return content.dump();
  }
  std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) override {
    auto found = remoteConfig.find(key);
    return remoteConfigReady && found != remoteConfig.end() ? found->second : std::string(defaultValue);
  }
};

// Init keeps the handlers. With completeOnInit (the default) it completes at once;
// otherwise the test calls CompleteInit. initSucceeds false: the completion handler runs
// but the SDK stays uninitialised. HideGame plays the SDK covering or uncovering the game.
class RecordingSocialSdk final : public engine::SocialSdk {
 public:
  bool initialized = false;
  bool completeOnInit = true;
  bool initSucceeds = true;
  int initCalls = 0;
  int activateCalls = 0;
  std::function<void()> onInitComplete;
  std::function<void(bool)> onHideGame;

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override {
    ++initCalls;
    onInitComplete = std::move(onInit);
    onHideGame = std::move(onHide);
    if (completeOnInit) CompleteInit();
  }
  void ActivateApp() override { ++activateCalls; }
  void CompleteInit() {
    initialized = initSucceeds;
    if (onInitComplete) onInitComplete();
  }
  void HideGame(bool isGameShown) {
    if (onHideGame) onHideGame(isGameShown);
  }
};

class RecordingHaptics final : public engine::Haptics {
 public:
  std::vector<long> vibrations;             // milliseconds of each Vibrate
  std::vector<std::vector<long>> patterns;  // each VibratePattern
  void Vibrate(long milliseconds) override { vibrations.push_back(milliseconds); }
  void VibratePattern(const std::vector<long>& pattern) override { patterns.push_back(pattern); }
};

// The set plus typed pointers into it; the pointers stay valid after the set is moved
// into Services::Use:  auto fakes = MakeFakeServices(); engine::Services::Use(std::move(fakes.set));
struct FakeServices {
  engine::ServiceSet set;
  FakePreferenceStore* prefs = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingSocialSdk* social = nullptr;
  RecordingHaptics* haptics = nullptr;
};

inline FakeServices MakeFakeServices() {
  FakeServices fakes;
  auto prefs = std::make_unique<FakePreferenceStore>();
  auto analytics = std::make_unique<RecordingAnalytics>();
  auto social = std::make_unique<RecordingSocialSdk>();
  auto haptics = std::make_unique<RecordingHaptics>();
  fakes.prefs = prefs.get();
  fakes.analytics = analytics.get();
  fakes.social = social.get();
  fakes.haptics = haptics.get();
  fakes.set = {std::move(prefs), std::move(analytics), std::move(social), std::move(haptics), nullptr};
  return fakes;
}
