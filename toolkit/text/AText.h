// The text operations of the facade A: placeholder filling and minutes:seconds.
// (A is one namespace split across headers; the game adds its controllers to it.)
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/text/NumberText.h"

namespace A {

// One entry of Format's keyDatas: a text, or a number written by the NumberText rule.
// Numbers are written into the entry itself, so building entries never allocates.
class FormatArg {
 public:
  // A text entry leaves num_ unwritten: it is read only when isNumber_ is set.
  // cppcheck-suppress uninitMemberVar
  FormatArg(std::string_view text) : text_(text) {}
  // cppcheck-suppress uninitMemberVar
  FormatArg(const char* text) : text_(text ? text : "") {}
  // cppcheck-suppress uninitMemberVar
  FormatArg(const std::string& text) : text_(text) {}
  FormatArg(int i) : num_(NumberText::Write(i)), isNumber_(true) {}
  FormatArg(float f) : num_(NumberText::Write(f)), isNumber_(true) {}
  std::string_view view() const { return isNumber_ ? num_.view() : text_; }

 private:
  std::string_view text_;
  NumberText::NumBuf num_;
  bool isNumber_ = false;
};

// keyDatas holds keys and values in turns. Fewer than two entries: format as it is.
// Exactly two: every occurrence of the key is replaced by the value, or the value is
// appended when the key is absent. More: each pair in order replaces every occurrence
// of its key in the result so far; absent keys are skipped, an odd last entry ignored.
// Keys match ordinally; an empty key matches nowhere.
std::string Format(std::string_view format, std::initializer_list<FormatArg> keyDatas);
std::string Format(std::string_view format, std::span<const std::string> keyDatas);

// Seconds floored to a whole number, as two-digit minutes of the hour and seconds
// ("02:05" for 125.9 and for 3725).
std::string TimeStr(float time);

}  // namespace A
