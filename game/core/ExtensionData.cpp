// Stored forms of each kind; the key text is the Data value's own name.
#include "game/core/ExtensionData.h"

#include <climits>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"
#include "toolkit/extensions/ExtensionTypeCast.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;

namespace {

const DataValue* DefaultOf(Data key) {
  auto found = GameController::Datas.find(key);
  return found == GameController::Datas.end() ? nullptr : &found->second;
}

std::string KeyName(Data key) { return std::string(EnumName(key)); }

const char* KindName(const DataValue& v) {
  static constexpr const char* names[] = {"bool",  "int",  "float", "text", "Vec2",
                                          "Vec2i", "Vec3", "Vec3i", "Vec4", "colour"};
  return names[v.index()];
}

// The lowest saved int that makes sense for a key: a level counts from 1, an index from
// its "none" value. A stored value below it (edited by hand, an older build) reads as it.
int LowestValid(Data key) {
  switch (key) {
    case Data::Level:
      return 1;
    case Data::LevelIdx:
      return -1;
    case Data::PlayerSkinIdx:
      return 0;
    default:
      return INT_MIN;
  }
}

// One line per key and stored value, however often the value is read (the last value
// reported for each key is kept, so this stays as small as the key table).
void ReportReadAs(const std::string& name, const std::string& stored, const std::string& readAs) {
  static std::map<std::string, std::string> reported;
  std::string& last = reported[name];
  if (last == stored) return;
  last = stored;
  Log::Warning("saved data: " + name + " holds " + stored + ", which is not a valid value; it reads as " + readAs);
}

int ValidInt(Data key, const std::string& name, int stored) {
  const int lowest = LowestValid(key);
  if (stored >= lowest) return stored;
  ReportReadAs(name, std::to_string(stored), std::to_string(lowest));
  return lowest;
}

// The game's float keys are scores: a stored NaN or infinity reads as the default.
float ValidFloat(const std::string& name, float stored, float fallback) {
  if (std::isfinite(stored)) return stored;
  ReportReadAs(name, std::isnan(stored) ? "NaN" : "an infinity", "its default");
  return fallback;
}

template <class V, class Parse>
DataValue ReadText(const std::string& name, const V& fallback, Parse parse) {
  return parse(Services::Prefs().GetString(name, Cast::Str(fallback)));
}

}  // namespace

namespace ExtensionData {

bool Read(Data key, DataValue& out) {
  const DataValue* d = DefaultOf(key);
  if (!d) return false;
  const std::string name = KeyName(key);
  PreferenceStore& prefs = Services::Prefs();
  out = std::visit(
      [&](const auto& def) -> DataValue {
        using K = std::decay_t<decltype(def)>;
        if constexpr (std::is_same_v<K, bool>)
          return prefs.GetInt(name, def ? 1 : 0) == 1;
        else if constexpr (std::is_same_v<K, int>)
          return ValidInt(key, name, prefs.GetInt(name, def));
        else if constexpr (std::is_same_v<K, float>)
          return ValidFloat(name, prefs.GetFloat(name, def), def);
        else if constexpr (std::is_same_v<K, std::string>)
          return prefs.GetString(name, def);
        else if constexpr (std::is_same_v<K, Vec2>)
          return ReadText(name, def, [](auto t) { return Cast::V2(t); });
        else if constexpr (std::is_same_v<K, Vec2i>)
          return ReadText(name, def, [](auto t) { return Cast::V2I(t); });
        else if constexpr (std::is_same_v<K, Vec3>)
          return ReadText(name, def, [](auto t) { return Cast::V3(t); });
        else if constexpr (std::is_same_v<K, Vec3i>)
          return ReadText(name, def, [](auto t) { return Cast::V3I(t); });
        else if constexpr (std::is_same_v<K, Vec4>)
          return ReadText(name, def, [](auto t) { return Cast::V4(t); });
        else
          return ReadText(name, def, [](auto t) { return Cast::Col(t); });
      },
      *d);
  return true;
}

void Set(Data key, const DataValue& value) {
  const DataValue* d = DefaultOf(key);
  if (!d) return;
  const std::string name = KeyName(key);
  if (value.index() != d->index())
    throw DataTypeError("saved data: " + name + " holds " + KindName(*d) + ", not " + KindName(value));
  PreferenceStore& prefs = Services::Prefs();
  std::visit(
      [&](const auto& v) {
        using K = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<K, bool>)
          prefs.SetInt(name, v ? 1 : 0);
        else if constexpr (std::is_same_v<K, int>)
          prefs.SetInt(name, v);
        else if constexpr (std::is_same_v<K, float>)
          prefs.SetFloat(name, v);
        else if constexpr (std::is_same_v<K, std::string>)
          prefs.SetString(name, v);
        else
          prefs.SetString(name, Cast::Str(v));
      },
      value);
}

}  // namespace ExtensionData
