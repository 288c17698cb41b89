// Fuzzes the remote-configuration reader: any bytes in remote_config.json leave the
// analytics service either ready with a JSON object's content or never ready, and never
// throw or crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/JsonlAnalytics.h"

namespace fs = std::filesystem;

namespace {

const fs::path& DataDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("mr-fuzz-remote-" + std::to_string(::getpid()));
    fs::create_directories(d);
    engine::Log::SetEcho(false);  // one line per malformed input would drown the fuzzer's output
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& dir = DataDir();
  std::ofstream(dir / engine::JsonlAnalytics::kRemoteConfigFileName, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::JsonlAnalytics analytics(dir);
  analytics.Initialize();
  const std::string content = analytics.GetRemoteConfigsContent();
  if (!analytics.IsRemoteConfigReady()) {
    if (!content.empty()) std::abort();
    return 0;
  }
  // Ready: the content is the object again, and each of its keys has a value.
  nlohmann::json again = nlohmann::json::parse(content, nullptr, false);
  if (again.is_discarded() || !again.is_object()) std::abort();
  for (auto& [key, value] : again.items()) analytics.GetRemoteConfigValue(key, "");
  analytics.GetRemoteConfigValue("TestABVariable", "default");
  return 0;
}
