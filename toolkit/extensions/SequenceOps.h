// The operations that ExtensionArray and ExtensionList share (both families import
// them): wrapping and from-the-end access, copies, casts, and parsing lists of texts
// in which absent (null) and empty texts are skipped.
#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "toolkit/extensions/ExtensionString.h"
#include "toolkit/extensions/ExtensionTypeCast.h"
#include "toolkit/math/M.h"

namespace SequenceOps {

// A text element as a view, or nothing when it is absent.
inline std::optional<std::string_view> PresentText(std::string_view s) { return s; }
inline std::optional<std::string_view> PresentText(const std::string& s) { return std::string_view(s); }
inline std::optional<std::string_view> PresentText(const char* s) {
  return s ? std::optional<std::string_view>(s) : std::nullopt;
}
inline std::optional<std::string_view> PresentText(const std::optional<std::string>& s) {
  return s ? std::optional<std::string_view>(*s) : std::nullopt;
}

template <class T>
bool IsEmpty(const std::vector<T>& a) {
  return a.empty();
}

template <class T>
std::vector<T> Cln(const std::vector<T>& a) {
  return a;
}

// a[M::RepIdx(idx, count)]: -1 is the last element.
template <class Seq>
auto& RepIdx(Seq& a, int idx) {
  if (a.empty()) throw engine::ProgrammingError("RepIdx of an empty collection");
  return a[M::RepIdx(idx, static_cast<int>(a.size()))];
}

// a[count - 1 - idx]: 0 is the last element.
template <class Seq>
auto& Last(Seq& a, int idx) {
  int i = static_cast<int>(a.size()) - 1 - idx;
  if (i < 0 || i >= static_cast<int>(a.size())) throw engine::ProgrammingError("Last: index outside the collection");
  return a[i];
}

template <class T>
void Print(const std::vector<T>& a, std::string_view separator) {
  engine::Log::Info(ExtensionTypeCast::Str(a, separator));
}

// Each element cast to V. Pointers cast by their dynamic kind: null stays null, and a
// present element of another kind is a programming fault.
template <class V, class T>
std::vector<V> TypeCast(const std::vector<T>& a) {
  std::vector<V> out;
  out.reserve(a.size());
  for (const T& item : a) {
    if constexpr (std::is_pointer_v<T> && std::is_pointer_v<V>) {
      V cast = dynamic_cast<V>(item);
      if (item && !cast) throw engine::ProgrammingError("TypeCast: an element is not of the target kind");
      out.push_back(cast);
    } else {
      out.push_back(static_cast<V>(item));
    }
  }
  return out;
}

template <class T, class F>
auto TypeCast(const std::vector<T>& a, F func) {
  std::vector<std::decay_t<std::invoke_result_t<F, const T&>>> out;
  out.reserve(a.size());
  for (const T& item : a) out.push_back(func(item));
  return out;
}

// func applied to each text that is neither absent nor empty, in order.
template <class T, class F>
auto Parse(const std::vector<T>& texts, F func) {
  std::vector<std::decay_t<std::invoke_result_t<F, std::string_view>>> out;
  for (const T& item : texts) {
    std::optional<std::string_view> text = PresentText(item);
    if (text && !text->empty()) out.push_back(func(*text));
  }
  return out;
}

template <class T>
std::vector<std::string> RmvNull(const std::vector<T>& texts) {
  return Parse(texts, [](std::string_view s) { return std::string(s); });
}

// Drops absent and empty texts, then the whitespace inside each (a text of blanks
// becomes "" and is kept).
template <class T>
std::vector<std::string> RmvSpc(const std::vector<T>& texts) {
  return Parse(texts, [](std::string_view s) { return ExtensionString::RmvWhiteSpace(s); });
}

template <class T>
std::string RmvSpcStr(const std::vector<T>& texts, std::string_view separator) {
  return ExtensionTypeCast::Str(RmvSpc(texts), separator);
}

}  // namespace SequenceOps
