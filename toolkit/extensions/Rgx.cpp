// Rgx over std::regex. Compiled patterns are kept per text, since callers use a
// handful of fixed patterns over and over.
#include "toolkit/extensions/Rgx.h"

#include <map>
#include <optional>
#include <regex>

#include "engine/core/Log.h"

namespace Rgx {
namespace {

// Searches, replaces and splits texts, compiling a pattern on first use and keeping it in a static
// map shared by the three functions. A malformed pattern is kept as an empty optional, so it is
// not logged again while cached. Compile then returns null: IsMatch answers false, and Replace and
// Split hand the input back whole. Use the returned pointer at once, since a later call may clear
// the map.
const std::regex* Compile(std::string_view pattern) {
  static std::map<std::string, std::optional<std::regex>, std::less<>> cache;
  auto it = cache.find(pattern);
  if (it == cache.end()) {
    if (cache.size() >= 256) cache.clear();  // only a caller building patterns at run time gets here
    std::optional<std::regex> compiled;
    try {
      compiled.emplace(pattern.begin(), pattern.end());
    } catch (const std::regex_error& e) {
      engine::Log::Error("Rgx: malformed pattern \"" + std::string(pattern) + "\": " + e.what());
    }
    it = cache.emplace(std::string(pattern), std::move(compiled)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace

bool IsMatch(std::string_view input, std::string_view pattern) {
  const std::regex* re = Compile(pattern);
  // A match anywhere is enough; a pattern must carry its own anchors to cover the whole input.
  return re && std::regex_search(input.begin(), input.end(), *re);
}

std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement) {
  const std::regex* re = Compile(pattern);
  if (!re) return std::string(input);
  std::string out;
  std::regex_replace(std::back_inserter(out), input.begin(), input.end(), *re, std::string(replacement));
  return out;
}

std::vector<std::string> Split(std::string_view input, std::string_view pattern) {
  const std::regex* re = Compile(pattern);
  if (!re) return {std::string(input)};
  std::vector<std::string> pieces;
  auto pieceStart = input.begin();
  using It = std::regex_iterator<std::string_view::const_iterator>;
  for (It m(input.begin(), input.end(), *re), end; m != end; ++m) {
    // The position counts from the start of the input, not from the previous match.
    auto matchStart = input.begin() + m->position(0);
    pieces.emplace_back(pieceStart, matchStart);
    pieceStart = matchStart + m->length(0);
  }
  // The tail is added even when empty: "a,b," split at "," gives "a", "b" and "".
  pieces.emplace_back(pieceStart, input.end());
  return pieces;
}

}  // namespace Rgx
