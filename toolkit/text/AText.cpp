// A::Format works in one buffer reserved for the usual result (the format plus every
// value once); each pass replaces its key in place, growing the text only by what the
// replacement adds.
#include "toolkit/text/AText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace A {
namespace {

size_t CountOf(std::string_view s, std::string_view key) {
  size_t n = 0;
  for (size_t at = s.find(key); at != std::string_view::npos; at = s.find(key, at + key.size())) ++n;
  return n;
}

// Replaces every occurrence of key, left to right, without a second buffer. When the
// text grows, the original is first moved to the end of the grown text and then read
// from there; the write position never passes the read position.
void ReplaceAll(std::string& s, std::string_view key, std::string_view value) {
  size_t n = CountOf(s, key);
  if (n == 0) return;
  size_t oldLen = s.size(), newLen = oldLen + n * value.size() - n * key.size();
  size_t r = 0;
  if (newLen > oldLen) {
    s.resize(newLen);
    std::memmove(s.data() + (newLen - oldLen), s.data(), oldLen);
    r = newLen - oldLen;
  }
  char* d = s.data();
  size_t w = 0, end = std::max(oldLen, newLen);
  while (r < end) {
    std::string_view rest(d + r, end - r);
    size_t at = rest.find(key);
    size_t plain = at == std::string_view::npos ? rest.size() : at;
    std::memmove(d + w, d + r, plain);
    w += plain;
    r += plain;
    if (at == std::string_view::npos) break;
    std::memcpy(d + w, value.data(), value.size());
    w += value.size();
    r += key.size();
  }
  s.resize(newLen);
}

bool Has(std::string_view s, std::string_view key) { return !key.empty() && s.find(key) != std::string_view::npos; }

template <class Seq>
std::string FormatEntries(std::string_view format, const Seq& entries) {
  auto at = [&](size_t i) -> std::string_view { return std::string_view(entries.begin()[i]); };
  size_t count = entries.size();
  size_t reserve = format.size();
  for (size_t i = 1; i < count; i += 2) reserve += at(i).size();
  std::string out;
  out.reserve(reserve);
  out.append(format);
  if (count == 2 && !Has(out, at(0))) return out.append(at(1));
  for (size_t i = 0; count >= 2 && i + 1 < count; i += 2)
    if (Has(out, at(i))) ReplaceAll(out, at(i), at(i + 1));
  return out;
}

// Lets FormatArg entries convert to a view as strings do.
struct ArgViews {
  std::initializer_list<FormatArg> args;
  struct It {
    const FormatArg* p;
    std::string_view operator[](size_t i) const { return p[i].view(); }
  };
  It begin() const { return {args.begin()}; }
  size_t size() const { return args.size(); }
};

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> keyDatas) {
  return FormatEntries(format, ArgViews{keyDatas});
}

std::string Format(std::string_view format, std::span<const std::string> keyDatas) {
  return FormatEntries(format, keyDatas);
}

std::string TimeStr(float time) {
  double whole = std::isfinite(time) ? std::floor(static_cast<double>(time)) : 0.0;
  int inHour = static_cast<int>(std::fmod(std::fabs(whole), 3600.0));  // exact: whole is integral
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", inHour / 60, inHour % 60);
  return buf;
}

}  // namespace A
