// The process-wide current service set: installed once by the program (or a test)
// and reached by game code through the accessors. Main thread only.
#include "engine/services/Services.h"

#include "engine/core/Errors.h"

namespace engine::Services {
namespace {
ServiceSet& Installed() {
  static ServiceSet installed;
  return installed;
}

// A set holding no service at all counts as "none installed", so a test can
// uninstall by installing an empty set.
bool IsEmpty(const ServiceSet& set) {
  return !set.prefs && !set.analytics && !set.social && !set.haptics && !set.audio;
}

class SilentAudio final : public engine::Audio {
 public:
  void PlaySound(int, float, float) override {}
  void SetSoundOn(bool) override {}
  void SetMusicOn(bool) override {}
  void SetMusicPaused(bool) override {}
  bool HasOutput() const override { return false; }
};

template <typename T>
T& Require(const std::unique_ptr<T>& service, const char* name) {
  if (!service) throw ProgrammingError(std::string("no ") + name + " service in the installed set");
  return *service;
}
}  // namespace

ServiceSet& Use(ServiceSet set) {
  // The old set goes first, last service first: the analytics may point at the store.
  ServiceSet& old = Installed();
  old.haptics.reset();
  old.social.reset();
  old.analytics.reset();
  old.prefs.reset();
  Installed() = std::move(set);
  return Installed();
}

ServiceSet& Current() {
  if (IsEmpty(Installed())) throw ProgrammingError("no services installed: call Services::Use first");
  return Installed();
}

PreferenceStore& Prefs() { return Require(Current().prefs, "preference store"); }
class engine::Analytics& Analytics() {
  return Require(Current().analytics, "analytics");
}
SocialSdk& Social() { return Require(Current().social, "social SDK"); }
class engine::Haptics& Haptics() {
  return Require(Current().haptics, "haptics");
}

class engine::Audio& Audio() {
  static SilentAudio silent;
  if (class engine::Audio* installed = Installed().audio.get()) return *installed;
  return silent;
}

}  // namespace engine::Services
