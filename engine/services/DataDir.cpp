// Data directory resolution: option, then XDG_DATA_HOME, then HOME; created on demand.
// Reads the environment once per call and never throws.
#include "engine/services/DataDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/PrivateFiles.h"

namespace engine {
namespace {
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}
}  // namespace

std::filesystem::path ChooseDataDir(std::string_view optionValue, std::string_view xdgDataHome, std::string_view home) {
  namespace fs = std::filesystem;
  if (!optionValue.empty()) return fs::path(optionValue);
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "marketroad";
  if (!home.empty()) return fs::path(home) / ".local" / "share" / "marketroad";
  return fs::path("marketroad");
}

std::filesystem::path ResolveDataDir(std::string_view optionValue) {
  std::filesystem::path dir = ChooseDataDir(optionValue, Env("XDG_DATA_HOME"), Env("HOME"));
  std::error_code error;
  CreatePrivateDirectories(dir, error);  // 0700: the saves are the player's alone
  if (error) Log::Warning("data directory " + dir.string() + " cannot be created: " + error.message());
  return dir;
}

}  // namespace engine
