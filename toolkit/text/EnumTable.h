// EnumInfo<E>: the one table of an enumeration's values and names, specialised next
// to each enumeration. EnumArr, EnumStrArr and Rnd::Enum read it.
//   template <> struct EnumInfo<Vib> {
//     static constexpr std::array<std::pair<Vib, std::string_view>, 6> entries{{{Vib::Success, "Success"}, ...}};
//   };
#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

template <class E>
struct EnumInfo;

// The table's entries ascending by value (the order enumerations are listed in).
template <class E>
constexpr auto SortedEnumEntries() {
  auto entries = EnumInfo<E>::entries;
  for (size_t i = 1; i < entries.size(); ++i)  // insertion sort: stable and constexpr
    for (size_t j = i; j > 0 && entries[j].first < entries[j - 1].first; --j) std::swap(entries[j], entries[j - 1]);
  return entries;
}

// The name of a value, or "" when the table lacks it.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumInfo<E>::entries)
    if (v == value) return name;
  return {};
}
