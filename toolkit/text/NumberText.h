// The one number text rule of the game, and its reading side. Integers: plain
// decimal. Floats: general format, at most 7 significant digits, a point, exponent
// form from 10 million up or below 0.0001 (1.234568E+07, 1E-05). Grouped: whole
// number, halves away from zero, comma every three digits (1234.4 -> 1,234).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// A number's text in a fixed buffer, so writing one never allocates.
struct NumBuf {
  char data[64];
  unsigned char size = 0;
  std::string_view view() const { return {data, size}; }
};

NumBuf Write(float f);
NumBuf Write(int i);
NumBuf WriteGrouped(float f);

// The number written in the text, blanks around it allowed; nothing for any other text.
std::optional<float> ReadFloat(std::string_view text);
std::optional<int> ReadInt(std::string_view text);

}  // namespace NumberText

std::string NumStr(float f);
std::string NumStr(int i);
std::string GroupedStr(float f);
