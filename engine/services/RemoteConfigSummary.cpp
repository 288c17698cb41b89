// The bounded summary of a remote configuration for the start-up log line.
#include "engine/services/RemoteConfigSummary.h"

#include <nlohmann/json.hpp>

#include "engine/core/PrintableText.h"

namespace engine {
namespace {
// Parses the configuration text and builds one line from its size, key count and first entries,
// returning early when there is nothing to list.
constexpr size_t kShownKeys = 8;
constexpr size_t kShownKeyBytes = 40;
constexpr size_t kShownValueBytes = 60;
}  // namespace

std::string DescribeRemoteConfig(std::string_view content) {
  if (content.empty()) return "none";
  std::string out = std::to_string(content.size()) + " bytes";
  // With exceptions off, malformed text gives a discarded value, which is no object and so takes
  // the next return.
  nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
  if (!parsed.is_object()) return out + ", not a JSON object";
  if (parsed.empty()) return out + ", no keys";
  out += ", " + std::to_string(parsed.size()) + (parsed.size() == 1 ? " key" : " keys");
  size_t shown = 0;
  for (auto& [key, value] : parsed.items()) {
    // With 10 keys, the ninth pass stops here and adds ", and 2 more".
    if (shown == kShownKeys) {
      out += ", and " + std::to_string(parsed.size() - shown) + " more";
      break;
    }
    // The added quotes keep the text "1" apart from the number 1.
    std::string text = value.is_string() ? "\"" + value.get<std::string>() + "\""
                                         : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += (shown == 0 ? ": " : ", ") + Printable(key, kShownKeyBytes) + "=" + Printable(text, kShownValueBytes);
    ++shown;
  }
  return out;
}

}  // namespace engine
