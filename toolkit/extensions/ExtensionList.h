// ExtensionList: helpers on lists (std::vector; the receiver comes first). Add
// appends to the list itself and returns it.
#pragma once
#include "toolkit/extensions/SequenceOps.h"

namespace ExtensionList {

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

template <class T>
std::vector<T>& Add(std::vector<T>& a, const std::vector<T>& add) {
  a.insert(a.end(), add.begin(), add.end());
  return a;
}

}  // namespace ExtensionList
