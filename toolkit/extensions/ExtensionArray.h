// ExtensionArray: helpers on arrays (std::vector used as a fixed-length array; the
// receiver comes first). Nothing here changes its array: Add returns a new one.
#pragma once
#include "toolkit/extensions/SequenceOps.h"

namespace ExtensionArray {

using SequenceOps::Cln;
using SequenceOps::IsEmpty;
using SequenceOps::Last;
using SequenceOps::Parse;
using SequenceOps::Print;
using SequenceOps::RepIdx;
using SequenceOps::RmvNull;
using SequenceOps::RmvSpc;
using SequenceOps::RmvSpcStr;
using SequenceOps::TypeCast;

// A new array of a's elements followed by add's.
template <class T>
std::vector<T> Add(const std::vector<T>& a, const std::vector<T>& add) {
  std::vector<T> out;
  out.reserve(a.size() + add.size());
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), add.begin(), add.end());
  return out;
}

}  // namespace ExtensionArray
