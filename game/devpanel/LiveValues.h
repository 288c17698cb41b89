// The values the running game holds for the saved-data keys, found by the key's name
// among GameController's named fields (Score, Level, Coin, PlayerName, ...).
#pragma once
#include <optional>

#include "game/Enum.h"
#include "game/core/DataValue.h"

namespace LiveValues {

// The live value of the key's name; nothing when the game holds none (IsWin, Best, LevelIdx).
std::optional<DataValue> Get(Data key);
// Writes the live value; false (logged) when there is none or it is of another kind.
bool Set(Data key, const DataValue& value);
// The kind of the key's saved-data default; nothing when the key has no default.
std::optional<DataValue> KeyKind(Data key);

}  // namespace LiveValues
