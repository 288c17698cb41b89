// ExtensionData: reads and writes one saved-data key in the kind of its default
// (GameController::Datas), under the key's own name in Services::Prefs(). Asking for,
// or writing, another kind is a programming fault: DataTypeError, nothing stored.
#pragma once
#include <string>

#include "engine/core/Errors.h"
#include "game/Enum.h"
#include "game/core/DataValue.h"

struct DataTypeError : engine::ProgrammingError {
  using engine::ProgrammingError::ProgrammingError;
};

namespace ExtensionData {

// The stored value of key, or its default; empty when the key has no default.
// Vector and colour texts that do not parse throw FormatError.
bool Read(Data key, DataValue& out);

// T must be the kind of the key's default. A key without a default reads as ""
// for text and is a DataTypeError for every other kind.
template <class T>
T Get(Data key) {
  DataValue value;
  if (!Read(key, value)) {
    if constexpr (std::is_same_v<T, std::string>) return {};
    throw DataTypeError("saved data: no default for this key, so no value of any kind");
  }
  if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
  throw DataTypeError("saved data: key read with a kind other than its default's");
}

// value must be of the default's kind; a key without a default is left alone.
void Set(Data key, const DataValue& value);
inline void Set(Data key, const char* text) { Set(key, DataValue(std::string(text ? text : ""))); }

}  // namespace ExtensionData
