// The outside services the game talks to, each an interface with a real default
// implementation (SQLite store, JSON-lines analytics, local social SDK, haptics) and
// fakes for tests. The program builds one ServiceSet and installs it with Use();
// game code reaches the current set through Current().
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Persistent int, float and text values by key. A missing key, or one stored under
// another kind, reads as the default passed in. Every write is durable against a
// killed process once the call returns.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes between BeginGroup and CommitGroup land all together or not at all.
  // Groups nest; only the outermost commit writes.
  virtual void BeginGroup() = 0;
  virtual void CommitGroup() = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view name) = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view name, int score) = 0;
  // Remote configuration: ready once read (at once when there is none); a malformed one is never ready.
  virtual bool IsRemoteConfigReady() = 0;
  virtual std::string GetRemoteConfigsContent() = 0;
  virtual std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) = 0;
};

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // onInitComplete runs once initialised; onHideGame(isGameShown) when the SDK covers
  // or uncovers the game.
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Vibrate(long milliseconds) = 0;
  // Delay, then on and off times in milliseconds, played once.
  virtual void VibratePattern(const std::vector<long>& pattern) = 0;
};

struct ServiceSet {
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<Haptics> haptics;
};

namespace Services {
// Installs a set (replacing the previous one) and returns the installed set.
ServiceSet& Use(ServiceSet set);
ServiceSet& Current();  // throws ProgrammingError when none is installed
PreferenceStore& Prefs();
Analytics& Analytics();
SocialSdk& Social();
Haptics& Haptics();
}  // namespace Services

}  // namespace engine
