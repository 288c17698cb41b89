// A small name-to-field table: an object lists its named fields so that tools (the
// settings panel, the delayed setter) can read and write them by name. The type of
// each field is checked on access; a wrong type reads as absent.
#pragma once
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

struct FieldRef {
  std::string_view name;
  std::type_index type;
  void* ptr;
  template <class T>
  T* As() const {
    return type == std::type_index(typeid(T)) ? static_cast<T*>(ptr) : nullptr;
  }
};
using FieldList = std::vector<FieldRef>;

template <class T>
FieldRef MakeField(std::string_view name, T& member) {
  return {name, std::type_index(typeid(T)), &member};
}

// Implemented by anything with named fields.
class HasFields {
 public:
  virtual ~HasFields() = default;
  virtual void ListFields(FieldList&) {}
  // The field called `name` when it exists and holds a T, else null.
  template <class T>
  T* FindField(std::string_view name) {
    FieldList fields;
    ListFields(fields);
    for (auto& f : fields)
      if (f.name == name) return f.As<T>();
    return nullptr;
  }
};

}  // namespace engine
