// DrawIfAttribute: a development-editor note on a field, showing it (or making it
// read-only) depending on another field's value. It does nothing at run time.
#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class ComparisonType { Equals, NotEqual, GreaterThan, SmallerThan, SmallerOrEqual, GreaterOrEqual, Or };
enum class DisablingType { ReadOnly, DontDraw };

struct DrawIfAttribute {
  using Value = std::variant<bool, int, float, std::string>;

  std::string name;  // the field this one depends on
  std::string type;  // that field's kind, by name
  Value value;
  ComparisonType comparisonType = ComparisonType::Equals;
  DisablingType disablingType = DisablingType::ReadOnly;
  std::vector<Value> values;  // with Or: the values for which the field is shown

  DrawIfAttribute(std::string name_, std::string type_, Value value_, ComparisonType comparisonType_,
                  DisablingType disablingType_)
      : name(std::move(name_)),
        type(std::move(type_)),
        value(std::move(value_)),
        comparisonType(comparisonType_),
        disablingType(disablingType_) {}
  // Shown only while the named field equals one of values.
  DrawIfAttribute(std::string name_, std::string type_, std::vector<Value> values_)
      : name(std::move(name_)),
        type(std::move(type_)),
        comparisonType(ComparisonType::Or),
        disablingType(DisablingType::DontDraw),
        values(std::move(values_)) {}
};
