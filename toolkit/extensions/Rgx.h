// Rgx: regular expressions (std::regex, ECMAScript dialect: \s, \W, classes) and the
// four stock number and colour patterns. Patterns match anywhere in the input. A
// malformed pattern is logged and answered as "no match".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Rgx {

inline constexpr std::string_view Int = "[-+]?[0-9]+";
inline constexpr std::string_view Float = "[-+]?[0-9]*\\.?[0-9]+";
inline constexpr std::string_view EInFloat = "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
inline constexpr std::string_view HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

bool IsMatch(std::string_view input, std::string_view pattern);
std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement);
// The texts between matches, empty pieces kept ("a,,b" at "," gives a, "", b).
std::vector<std::string> Split(std::string_view input, std::string_view pattern);

}  // namespace Rgx
