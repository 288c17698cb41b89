// ExtensionString's operations. UTF-16 positions are mapped to byte offsets by
// walking the UTF-8 text; a position inside a surrogate pair counts as its start.
#include "toolkit/extensions/ExtensionString.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "toolkit/extensions/Rgx.h"

namespace ExtensionString {
namespace {

// Bytes of the UTF-8 sequence starting with lead, and the UTF-16 units it needs.
void SequenceSize(unsigned char lead, size_t& bytes, int& units) {
  // The lead byte alone decides: 0xE2 gives 3 bytes and one unit, 0xF0 gives 4 bytes and two
  // units, a surrogate pair.
  bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The line above would take such a byte for a two-byte lead and swallow the character after it.
  if (lead >= 0x80 && lead < 0xC0) bytes = 1;  // stray continuation byte: one unit
  units = bytes == 4 ? 2 : 1;
}

int Utf16Length(std::string_view a) {
  int units = 0;
  for (size_t i = 0; i < a.size();) {
    size_t bytes = 1;
    int u = 1;
    SequenceSize(static_cast<unsigned char>(a[i]), bytes, u);
    i += bytes;
    units += u;
  }
  return units;
}

// The byte offset of UTF-16 position pos (0 ... length).
size_t ByteOffset(std::string_view a, int pos) {
  size_t i = 0;
  for (int units = 0; i < a.size();) {
    size_t bytes = 1;
    int u = 1;
    SequenceSize(static_cast<unsigned char>(a[i]), bytes, u);
    // Stops before a sequence that would pass pos. With a four-byte character first, pos 1 gives
    // offset 0 and pos 2 gives offset 4.
    if (units + u > pos) break;
    units += u;
    // A sequence cut off at the end of the text claims more bytes than remain; the clamp keeps the
    // offset usable for substr.
    i = std::min(a.size(), i + bytes);
  }
  return i;
}

void CheckRange(std::string_view a, int idx, int n) {
  int length = Utf16Length(a);
  // Compares n with length - idx because idx + n could overflow an int. An idx equal to the length
  // passes when n is 0.
  if (idx < 0 || n < 0 || idx > length || n > length - idx)
    throw engine::ProgrammingError("ExtensionString: range " + std::to_string(idx) + "+" + std::to_string(n) +
                                   " outside a text of length " + std::to_string(length));
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string SubStr(std::string_view a, int idx, int n) {
  CheckRange(a, idx, n);
  size_t from = ByteOffset(a, idx);
  // Both ends round down to a character start, so a range beginning inside a surrogate pair takes
  // the character whole and one ending inside it leaves it out.
  return std::string(a.substr(from, ByteOffset(a, idx + n) - from));
}

std::string SubStr(std::string_view a, int idx) { return SubStr(a, idx, Utf16Length(a) - idx); }

std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
  // For "abcdef" with 1 and 2 the length is 6 - 1 - 2 = 3, giving "bcd". Cuts that overlap make it
  // negative, which CheckRange rejects.
  return SubStr(a, idx, Utf16Length(a) - idx - lastIdx);
}

bool Contains(std::string_view a, std::span<const std::string> arr) {
  return std::find(arr.begin(), arr.end(), a) != arr.end();
}

std::string RmvWhiteSpace(std::string_view a) { return Rgx::Replace(a, "\\s+", ""); }
std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern) { return Rgx::Split(a, pattern); }
std::vector<std::string> RgxSplitWord(std::string_view a) { return Rgx::Split(a, "\\W+"); }
bool RgxIsMatch(std::string_view a, std::string_view pattern) { return Rgx::IsMatch(a, pattern); }
std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement) {
  return Rgx::Replace(a, pattern, replacement);
}

bool IsNullOrEmpty(std::string_view a) { return a.empty(); }
bool IsNullOrEmpty(const char* a) { return !a || !*a; }
// True for an empty text, since all_of holds on an empty range. Only ASCII blanks count, as the
// test runs byte by byte.
bool IsNullOrWhiteSpace(std::string_view a) { return std::all_of(a.begin(), a.end(), IsBlank); }
bool IsNullOrWhiteSpace(const char* a) { return !a || IsNullOrWhiteSpace(std::string_view(a)); }

std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  if (!a.starts_with(oldStr)) return std::string(a);
  // An empty oldStr matches every text, so newStr is then simply put in front.
  return std::string(newStr).append(a.substr(oldStr.size()));
}

std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  if (!a.ends_with(oldStr)) return std::string(a);
  return std::string(a.substr(0, a.size() - oldStr.size())).append(newStr);
}

std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  // The end is tested on the result of the first replacement, so a newStr ending in oldStr can be
  // replaced again: "a" with "a" to "ba" becomes "ba", then "bba".
  return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}

}  // namespace ExtensionString
