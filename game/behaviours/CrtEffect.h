// Crt::Effect: a short-lived coloured effect from the "Main/Effect" template, made under
// the game controller's entity (so it survives with it) and gone one second later.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Entity;
}

namespace Crt {

inline constexpr const char* kEffectPath = "Main/Effect";
inline constexpr float kEffectLife = 1.0f;  // seconds

// The effect at world position pos with the identity rotation, a child of the
// GameController's entity, its renderer's material colour col, destroyed kEffectLife
// seconds from now. Returns it; null, with a warning, when the template is missing.
engine::Entity* Effect(engine::Vec3 pos, engine::Color col);

}  // namespace Crt
