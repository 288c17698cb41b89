// The facade A's generic collection operations: swapping, shuffling with the shared
// random source, appending, and listing an enumeration's values and names.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "toolkit/extensions/Rnd.h"
#include "toolkit/text/EnumTable.h"

namespace A {

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

// Each position in turn swaps with a position drawn from the whole list (itself included).
template <class T>
void Shuffle(std::vector<T>& lis) {
  int count = static_cast<int>(lis.size());
  for (int i = 0; i < count; ++i) std::swap(lis[i], lis[Rnd::Idx(count)]);
}

template <class T>
std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The values of E in ascending order, and their names in the same order.
template <class E>
std::vector<E> EnumArr() {
  std::vector<E> out;
  for (const auto& entry : SortedEnumEntries<E>()) out.push_back(entry.first);
  return out;
}

template <class E>
std::vector<std::string> EnumStrArr() {
  std::vector<std::string> out;
  for (const auto& entry : SortedEnumEntries<E>()) out.emplace_back(entry.second);
  return out;
}

}  // namespace A
