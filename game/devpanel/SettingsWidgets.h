// The settings panel's six widget kinds, told by the widget entity's exact name, and
// the moving of one saved-data value into and out of such a widget. Values carry the
// kind of the key's default; a widget that cannot hold that kind is left alone.
#pragma once
#include <optional>

#include "engine/scene/Entity.h"
#include "game/core/DataValue.h"

namespace SettingsWidgets {

enum class Kind { None, ColorPicker, Dropdown, InputField, Slider, Toggle, Vector };

Kind KindOf(const engine::Entity& go);
// The widget shows the value; false when the widget cannot show a value of its kind.
bool Show(engine::Entity& go, const DataValue& value);
// The widget's value in the kind of `like`; nothing when the widget cannot give one.
// Texts that do not parse read as 0.
std::optional<DataValue> Read(engine::Entity& go, const DataValue& like);
// The kind of value the widget itself holds (colour, int, float, bool), or `keyKind`
// for the text inputs that follow their key; nothing when the two cannot meet.
std::optional<DataValue> NeededKind(engine::Entity& go, const DataValue& keyKind);

}  // namespace SettingsWidgets
