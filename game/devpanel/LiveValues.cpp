// Live values by key name, through the field table of GameController.
#include "game/devpanel/LiveValues.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/text/EnumTable.h"

using namespace engine;

namespace {

// The field as a DataValue of its own type, trying every kind a value can have.
template <size_t I = 0>
std::optional<DataValue> FieldValue(const FieldRef& f) {
  // Ends the recursion: every alternative of DataValue was tried and none matched the field's
  // type.
  if constexpr (I == std::variant_size_v<DataValue>) {
    return std::nullopt;
  } else {
    using T = std::variant_alternative_t<I, DataValue>;
    if (const T* p = f.As<T>()) return DataValue(*p);
    return FieldValue<I + 1>(f);
  }
}

// Lists the fields afresh on each call and takes the first whose name equals the key's enum name,
// so renaming either side breaks the link. The FieldRef is returned by value because the list dies
// with the call.
std::optional<FieldRef> FindLive(Data key) {
  FieldList fields;
  A::GC().ListFields(fields);
  const std::string_view name = EnumName(key);
  for (const FieldRef& f : fields)
    if (f.name == name) return f;
  return std::nullopt;
}

}  // namespace

namespace LiveValues {

std::optional<DataValue> Get(Data key) {
  std::optional<FieldRef> f = FindLive(key);
  return f ? FieldValue(*f) : std::nullopt;
}

bool Set(Data key, const DataValue& value) {
  std::optional<FieldRef> f = FindLive(key);
  bool written = false;
  if (f)
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Writes through to the game's own field, and only on an exact type match: a float value
          // is not converted for an int field, so `written` stays false and the warning follows.
          if (T* p = f->As<T>()) *p = v, written = true;
        },
        value);
  if (!written) Log::Warning("Settings panel: no live value of this kind for " + std::string(EnumName(key)));
  return written;
}

std::optional<DataValue> KeyKind(Data key) {
  auto it = GameController::Datas.find(key);
  if (it == GameController::Datas.end()) return std::nullopt;
  // This is the default value itself; the settings panel uses only which alternative it holds.
  return it->second;
}

}  // namespace LiveValues
