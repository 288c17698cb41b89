// The colour picker's widget tree: the saturation/value square, the hue and alpha
// strips with their knobs and the result swatch, under an entity named "ColorPicker".
#pragma once
#include "engine/math/Vector.h"

namespace engine {
class World;
class Transform;
class Entity;
}  // namespace engine

// 300 × 250 canvas units, its pivot at `anchor` of the parent's rectangle, moved by `offset`.
engine::Entity& BuildColorPicker(engine::World& world, engine::Transform& parent, engine::Vec2 anchor,
                                 engine::Vec2 offset);
// A scene of a picker alone on a canvas, its colour written below it.
void BuildColorPickerDemo(engine::World& world);
