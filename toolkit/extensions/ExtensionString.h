// ExtensionString: helpers on a text (the receiver comes first). Texts are UTF-8;
// positions and lengths count UTF-16 code units, as the game's texts are measured.
// An index or length outside the text is a programming fault (engine::ProgrammingError).
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ExtensionString {

std::string SubStr(std::string_view a, int idx, int n);
std::string SubStr(std::string_view a, int idx);
// a without its first idx and its last lastIdx characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
bool Contains(std::string_view a, std::span<const std::string> arr);  // a equals one of arr
std::string RmvWhiteSpace(std::string_view a);
std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern);
std::vector<std::string> RgxSplitWord(std::string_view a);  // at runs of non-word characters
bool RgxIsMatch(std::string_view a, std::string_view pattern);
std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement);
// A null pointer stands for an absent text.
bool IsNullOrEmpty(std::string_view a);
bool IsNullOrEmpty(const char* a);
bool IsNullOrWhiteSpace(std::string_view a);
bool IsNullOrWhiteSpace(const char* a);
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);

}  // namespace ExtensionString
