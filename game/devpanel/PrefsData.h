// PrefsData: one row of the settings panel: a saved-data key and the widget entity
// whose name tells the widget kind ("InputField", "Slider", ...).
#pragma once
#include "engine/scene/Entity.h"
#include "game/Enum.h"

struct PrefsData {
  Data key = Data::Score;
  engine::Ref<engine::Entity> go;
};
