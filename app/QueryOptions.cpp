// Page-address query to command-line arguments.
#include "app/QueryOptions.h"

#include <algorithm>
#include <array>

namespace {

// Cuts the query at each '&' and each pair at its first '=', decodes both halves, and appends the
// matching arguments in query order. The first bad pair ends the work with a reason in `error` and
// no arguments at all. Whether a value makes sense for its option is not judged here.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%') {
      // Both digits must lie inside the text, so "%4" is malformed, while "%41" gives 4 * 16 + 1 =
      // 65, an 'A'.
      int hi = i + 2 < s.size() ? HexValue(s[i + 1]) : -1, lo = i + 2 < s.size() ? HexValue(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      out += char(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

constexpr std::array<std::string_view, 4> kValueKeys = {"seed", "frames", "levels", "scene"};

}  // namespace

std::optional<std::vector<std::string>> QueryToArguments(std::string_view query, std::string& error) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args, seen;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    // Decoding comes after the splitting, so an escaped "%26" or "%3D" stays part of its key or
    // value.
    std::optional<std::string> key = Decode(pair.substr(0, eq));
    std::optional<std::string> value = Decode(eq == std::string_view::npos ? "" : pair.substr(eq + 1));
    if (!key || !value) {
      error = "malformed escape in the address: \"" + std::string(pair) + "\"";
      return std::nullopt;
    }
    // Compared in decoded form: "seed" and "%73eed" are the same key.
    if (std::find(seen.begin(), seen.end(), *key) != seen.end()) {
      error = "option \"" + *key + "\" is given twice in the address";
      return std::nullopt;
    }
    seen.push_back(*key);
    if (*key == "autoplay") {
      // A bare "autoplay" has an empty value and turns it on; "0" or "false" adds no argument.
      if (*value == "1" || *value == "true" || value->empty()) {
        args.push_back("--autoplay");
      } else if (*value != "0" && *value != "false") {
        args.push_back("--autoplay=" + *value);  // careful, careless; ParseOptions checks the rest
      }
    } else if (std::find(kValueKeys.begin(), kValueKeys.end(), *key) != kValueKeys.end()) {
      args.push_back("--" + *key);
      args.push_back(*value);
    } else {
      error = "unknown option \"" + *key + "\" in the address (known: seed, autoplay, levels, frames, scene)";
      return std::nullopt;
    }
  }
  return args;
}
