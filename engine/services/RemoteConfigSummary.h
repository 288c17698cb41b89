// The remote configuration as a log line shows it: its size and keys with their values,
// escaped and cut, so a large or hostile configuration can neither flood nor forge the log.
#pragma once
#include <string>
#include <string_view>

namespace engine {

// For the compact JSON text of Analytics::GetRemoteConfigsContent: "none" when it is
// empty (not ready); otherwise "N bytes, K keys: key=value, ..." with the first few keys,
// each key and value shown by Printable and cut short, and "and M more" for the rest.
std::string DescribeRemoteConfig(std::string_view content);

}  // namespace engine
