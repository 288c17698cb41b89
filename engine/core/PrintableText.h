// Outside text made safe for one log line: control characters and broken UTF-8 shown
// as escapes, so a file's content can neither break a line nor forge one, and cut short.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with every control character (C0, DEL, C1, the Unicode line and paragraph
// separators) written as \n, \r, \t or \xNN / \u{NNNN}, and every byte that is not part
// of valid UTF-8 as \xNN. Longer than maxBytes of output, it is cut at a character
// boundary and ends with "..." and the input's full size.
std::string Printable(std::string_view text, size_t maxBytes = 200);

}  // namespace engine
