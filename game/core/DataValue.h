// The kinds a saved-data default may have. The kind of a key's default decides how
// the key is stored: bool as int 1/0, int, float, text, vectors and colours as text.
#pragma once
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

using DataValue = std::variant<bool, int, float, std::string, engine::Vec2, engine::Vec2i, engine::Vec3, engine::Vec3i,
                               engine::Vec4, engine::Color>;
