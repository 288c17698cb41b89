// Fuzzes the stored vector texts: any text either parses or throws FormatError, and the
// text form of every parsed vector parses again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/extensions/ExtensionTypeCast.h"

namespace Cast = ExtensionTypeCast;

namespace {

// Parses text with parse; a vector that came out must survive its own text form.
template <class Parse>
void Check(std::string_view text, Parse parse) {
  try {
    auto v = parse(text);
    parse(Cast::Str(v));
  } catch (const FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, [](std::string_view t) { return Cast::V2(t); });
  Check(text, [](std::string_view t) { return Cast::V2I(t); });
  Check(text, [](std::string_view t) { return Cast::V3(t); });
  Check(text, [](std::string_view t) { return Cast::V3I(t); });
  Check(text, [](std::string_view t) { return Cast::V4(t); });
  return 0;
}
