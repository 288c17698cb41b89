// Crt: creating entities from templates in the current world. Random placement: one
// template of a list at a point or inside a box, and many with a minimum spacing.
#pragma once
#include <span>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Registry.h"
#include "toolkit/vector_color_quaternion/Q.h"

// The rotation given to a randomly placed entity.
enum class RotType { Def = 0, Rnd = 1, Rot = 2 };  // template's own, random turn about y, the one passed

namespace Crt {

using TemplateList = std::vector<const engine::Template*>;

// Gives up on spaced placement after this many random points in all.
inline constexpr int kMaxPlaceAttempts = 100000;

// A template drawn from goPfs, made at world position pos and attached to parTf (the
// scene root when null). Null, with a warning, when goPfs is empty or the drawn entry is.
engine::Entity* RndGo(engine::Vec3 pos, const TemplateList& goPfs, RotType rt = RotType::Def, engine::Quat rot = Q::O,
                      engine::Transform* parTf = nullptr);
// RndGo at a random point of the box spanned by a and b.
engine::Entity* RndGo(engine::Vec3 a, engine::Vec3 b, const TemplateList& goPfs, RotType rt = RotType::Def,
                      engine::Quat rot = Q::O, engine::Transform* parTf = nullptr);
// n random placements in the box, in a new list.
std::vector<engine::Entity*> RndGos(engine::Vec3 a, engine::Vec3 b, const TemplateList& goPfs, int n,
                                    RotType rt = RotType::Def, engine::Quat rot = Q::O,
                                    engine::Transform* parTf = nullptr);
// Placements no closer than dis to each other, until n points are taken.
std::vector<engine::Entity*> RndGos(engine::Vec3 a, engine::Vec3 b, const TemplateList& goPfs, int n, float dis,
                                    RotType rt = RotType::Def, engine::Quat rot = Q::O,
                                    engine::Transform* parTf = nullptr);
// As above, with the world positions of gos already taken: they count toward n, so at
// most n - (present entries of gos) are made. Stops after kMaxPlaceAttempts random
// points even when fewer fit; only the new entities are returned.
std::vector<engine::Entity*> RndGos(engine::Vec3 a, engine::Vec3 b, std::span<engine::Entity* const> gos,
                                    const TemplateList& goPfs, int n, float dis, RotType rt = RotType::Def,
                                    engine::Quat rot = Q::O, engine::Transform* parTf = nullptr);

}  // namespace Crt
