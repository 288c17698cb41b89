// A local stand-in for the social SDK: reads its application id and client token from a
// JSON settings file, initialises at once and logs app activations. Never logs the token.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/Services.h"

namespace engine {

// Settings file: {"appId": "...", "clientToken": "..."}, at most 64 KiB. An absent file is
// one quiet log line; a malformed one, one that is no readable regular file or one
// without these texts is one warning line; the SDK still initialises, since
// the game must not depend on it. The local SDK never covers the game, so it never calls
// the visibility handler.
class LocalSocialSdk final : public SocialSdk {
 public:
  static constexpr const char* kSettingsFileName = "social.json";

  explicit LocalSocialSdk(std::filesystem::path settingsFile);

  bool IsInitialized() const override { return initialized; }
  // Reads the settings, marks the SDK initialised and calls onInitComplete before returning.
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
  void ActivateApp() override;

  const std::string& AppId() const { return appId; }  // "" until read
  bool HasClientToken() const { return !clientToken.empty(); }

 private:
  void ReadSettings();

  std::filesystem::path settingsFile;
  std::string appId;
  std::string clientToken;  // a secret: kept for the SDK's own use, never written out
  bool initialized = false;
};

}  // namespace engine
