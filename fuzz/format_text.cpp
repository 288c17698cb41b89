// Fuzzes A::Format, which replaces keys in place inside one buffer, against a plain
// reference written the obvious way. Input: the format, then keys and values in turns,
// one a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text/AText.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> out;
  for (size_t at = 0;;) {
    size_t nl = text.find('\n', at);
    out.emplace_back(text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at));
    if (nl == std::string_view::npos) return out;
    at = nl + 1;
  }
}

constexpr size_t kLargest = 1u << 16;

size_t Count(const std::string& s, const std::string& key) {
  size_t n = 0;
  for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + key.size())) ++n;
  return n;
}

std::string ReplaceEvery(const std::string& s, const std::string& key, const std::string& value) {
  std::string out;
  size_t from = 0;
  for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, from)) {
    out.append(s, from, at - from).append(value);
    from = at + key.size();
  }
  return out.append(s, from);
}

// Format's rules: one pair appends its value when the key is absent; otherwise each pair
// in turn replaces its key in the text so far; empty keys match nowhere. Pairs can double
// the text again and again ("a" to "aa"), so a result past 64 KB is not checked.
std::optional<std::string> Reference(std::string text, const std::vector<std::string>& entries) {
  auto present = [&](const std::string& key) { return !key.empty() && text.find(key) != std::string::npos; };
  if (entries.size() == 2 && !present(entries[0])) return text + entries[1];
  for (size_t i = 0; i + 1 < entries.size(); i += 2) {
    if (!present(entries[i])) continue;
    if (text.size() + Count(text, entries[i]) * entries[i + 1].size() > kLargest) return std::nullopt;
    text = ReplaceEvery(text, entries[i], entries[i + 1]);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string format = lines.front();
  const std::vector<std::string> entries(lines.begin() + 1, lines.end());
  const std::optional<std::string> expected = Reference(format, entries);
  if (!expected) return 0;
  if (A::Format(format, entries) != *expected) std::abort();
  if (entries.size() == 2) {
    if (A::Format(format, {entries[0], entries[1]}) != *expected) std::abort();
    const int number = static_cast<int>(entries[1].size()) - 3;  // also negative
    if (A::Format(format, {entries[0], number}) != Reference(format, {entries[0], NumStr(number)})) std::abort();
  }
  return 0;
}
