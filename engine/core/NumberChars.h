// Float text conversion for every platform: the parts of std::to_chars/std::from_chars
// for floats that the game uses, which the web build's standard library lacks. Results
// match the standard functions; '.' is the decimal point whatever the C locale says.
#pragma once
#include <charconv>

namespace engine {

// std::to_chars(first, last, value, format, precision) for chars_format::fixed and
// ::scientific: the exact binary value correctly rounded, not terminated. When the text
// does not fit, ptr is last and ec is errc::value_too_large.
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format, int precision);

// std::from_chars(first, last, value) for a float in the general format: an optional
// '-', digits with an optional '.', an optional exponent, or inf, infinity, nan (any
// case); no leading blank or '+'. ptr ends the longest such prefix (first when there is
// none: errc::invalid_argument). A value beyond float's range, or one that underflows to
// zero, leaves `value` as it was with errc::result_out_of_range.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

}  // namespace engine
