// The local social SDK: settings from a file, synchronous initialisation, one log line
// per activation. The client token appears in no log line, only whether it is set.
#include "engine/services/LocalSocialSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/TextFile.h"

namespace engine {
namespace {
// A settings file holds two short texts; anything much larger is not one.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

std::string TextField(const nlohmann::json& settings, const char* name) {
  auto found = settings.find(name);
  return found != settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

LocalSocialSdk::LocalSocialSdk(std::filesystem::path settingsFile) : settingsFile(std::move(settingsFile)) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
  ReadSettings();
  initialized = true;
  if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::ActivateApp() { Log::Info("social SDK: app activated"); }

void LocalSocialSdk::ReadSettings() {
  TextFile read = ReadTextFile(settingsFile.string(), kMaxSettingsBytes);
  if (read.status == TextFile::Status::Absent) {
    Log::Info("social SDK: no settings (" + settingsFile.string() + "); running without an application id");
    return;
  }
  nlohmann::json settings = read.ok() ? nlohmann::json::parse(read.text, nullptr, false) : nlohmann::json();
  if (!settings.is_object()) {
    Log::Warning("social SDK: settings " + settingsFile.string() + " " +
                 (read.ok() ? std::string("are not a JSON object") : read.reason) +
                 "; running without an application id");
    return;
  }
  appId = TextField(settings, "appId");
  clientToken = TextField(settings, "clientToken");
  // The id comes from a file: escaped and cut, so it cannot break or forge a log line.
  std::string status = "social SDK: application id " + (appId.empty() ? std::string("missing") : Printable(appId, 80)) +
                       ", client token: " + (clientToken.empty() ? "missing" : "set");
  if (appId.empty() || clientToken.empty()) {
    Log::Warning(status + " in " + settingsFile.string());
  } else {
    Log::Info(status);
  }
}

}  // namespace engine
