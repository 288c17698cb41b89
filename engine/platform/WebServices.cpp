// The browser's services. The data directory is an IndexedDB file system (IDBFS, see
// web/pre.js) held in memory: a committed write is durable once the flush that follows
// it reaches IndexedDB, so every committed store write or group and every logged event
// asks the page to flush (Module.flushStorage queues one flush while another runs).
// Vibration goes to navigator.vibrate where the browser has it.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace engine {

namespace {

void FlushStorage() {
  EM_ASM({
    if (Module.flushStorage) Module.flushStorage();
  });
}

class FlushingStore final : public PreferenceStore {
 public:
  explicit FlushingStore(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {}
  int GetInt(std::string_view key, int defaultValue) override { return store_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override { return store_->GetFloat(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return store_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) override { return store_->HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    store_->SetInt(key, value);
    AfterWrite();
  }
  void SetFloat(std::string_view key, float value) override {
    store_->SetFloat(key, value);
    AfterWrite();
  }
  void SetString(std::string_view key, std::string_view value) override {
    store_->SetString(key, value);
    AfterWrite();
  }
  void DeleteKey(std::string_view key) override {
    store_->DeleteKey(key);
    AfterWrite();
  }
  void DeleteAll() override {
    store_->DeleteAll();
    AfterWrite();
  }
  void BeginGroup() override {
    store_->BeginGroup();
    ++depth_;
  }
  void CommitGroup() override {
    store_->CommitGroup();
    --depth_;
    AfterWrite();
  }

 private:
  // A write outside a group, or the outermost commit, is on the store's file now.
  void AfterWrite() {
    if (depth_ == 0) FlushStorage();
  }
  std::unique_ptr<PreferenceStore> store_;
  int depth_ = 0;
};

class FlushingAnalytics final : public Analytics {
 public:
  explicit FlushingAnalytics(std::unique_ptr<Analytics> analytics) : analytics_(std::move(analytics)) {}
  void Initialize() override { analytics_->Initialize(); }
  bool IsInitialized() const override { return analytics_->IsInitialized(); }
  void AddProgressionEvent(ProgressionStatus status, std::string_view name) override {
    analytics_->AddProgressionEvent(status, name);
    FlushStorage();
  }
  void AddProgressionEvent(ProgressionStatus status, std::string_view name, int score) override {
    analytics_->AddProgressionEvent(status, name, score);
    FlushStorage();
  }
  bool IsRemoteConfigReady() override { return analytics_->IsRemoteConfigReady(); }
  std::string GetRemoteConfigsContent() override { return analytics_->GetRemoteConfigsContent(); }
  std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) override {
    return analytics_->GetRemoteConfigValue(key, defaultValue);
  }

 private:
  std::unique_ptr<Analytics> analytics_;
};

// navigator.vibrate takes on, off, on ... times.
void VibrateTimes(const std::vector<int>& times) {
  EM_ASM(
      {
        if (!navigator.vibrate) return;
        var times = [];
        for (var i = 0; i < $1; i++) times.push(HEAP32[($0 >> 2) + i]);
        navigator.vibrate(times);
      },
      times.data(), int(times.size()));
}

// Our patterns start with a delay: a zero-length vibration followed by that pause.
class BrowserHaptics final : public Haptics {
 public:
  void Vibrate(long milliseconds) override { VibrateTimes({int(milliseconds)}); }
  void VibratePattern(const std::vector<long>& pattern) override {
    if (pattern.empty()) return;
    std::vector<int> times{0};
    times.insert(times.end(), pattern.begin(), pattern.end());
    VibrateTimes(times);
  }
};

}  // namespace

ServiceSet AdaptServicesToPlatform(ServiceSet defaults) {
  defaults.prefs = std::make_unique<FlushingStore>(std::move(defaults.prefs));
  defaults.analytics = std::make_unique<FlushingAnalytics>(std::move(defaults.analytics));
  defaults.haptics = std::make_unique<BrowserHaptics>();
  return defaults;
}

}  // namespace engine
