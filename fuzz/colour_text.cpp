// Fuzzes the stored colour text ("RGBA(r, g, b, a)" and its looser forms): any text
// parses or throws FormatError; a parsed colour's text form parses again, and its hex
// form is written for any channel values, NaN and infinities included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/extensions/ExtensionTypeCast.h"

namespace Cast = ExtensionTypeCast;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Color c;
  try {
    c = Cast::Col(text);
  } catch (const FormatError&) {
    return 0;
  }
  try {
    Cast::Col(Cast::Str(c));
  } catch (const FormatError&) {
    std::abort();  // the game could not read back a colour it stored
  }
  for (bool isA : {false, true})
    if (Cast::HexStr(c, isA, true).size() != (isA ? 9u : 7u)) std::abort();
  return 0;
}
