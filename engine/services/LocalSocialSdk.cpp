// The local social SDK: settings from a file, synchronous initialisation, one log line
// per activation. The client token appears in no log line, only whether it is set.
#include "engine/services/LocalSocialSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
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
  std::ifstream in(settingsFile, std::ios::binary);
  nlohmann::json settings = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!settings.is_object()) {
    Log::Warning("social SDK: settings " + settingsFile.string() +
                 (in ? " are not a JSON object" : " are missing") + "; running without an application id");
    return;
  }
  appId = TextField(settings, "appId");
  clientToken = TextField(settings, "clientToken");
  std::string status = "social SDK: application id " + (appId.empty() ? std::string("missing") : appId) +
                       ", client token: " + (clientToken.empty() ? "missing" : "set");
  if (appId.empty() || clientToken.empty()) {
    Log::Warning(status + " in " + settingsFile.string());
  } else {
    Log::Info(status);
  }
}

}  // namespace engine
