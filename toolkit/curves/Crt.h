// Crt: creating entities in the current world: from a template at a placement (with a
// later destruction, or returning a descendant's component), as a primitive shape, and
// at random places, many with a minimum spacing. The placement record is a Tf.
#pragma once
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Registry.h"
#include "toolkit/vector_color_quaternion/Q.h"
#include "toolkit/vector_color_quaternion/Tf.h"

// The rotation given to a randomly placed entity.
enum class RotType { Def = 0, Rnd = 1, Rot = 2 };  // template's own, random turn about y, the one passed

namespace Crt {

using TemplateList = std::vector<const engine::Template*>;

// goPf made at world position tf.t and rotation tf.q under parTf (the scene root when
// null), local scale tf.s, named name unless it is empty. Null, with a warning, when
// goPf is absent. Awake and OnEnable see the finished placement and name.
engine::Entity* GoEntity(const engine::Template* goPf, const Tf& tf, std::string_view name = {},
                         engine::Transform* parTf = nullptr);
// The descendant at the index path childs (digit runs: "2/0" is the first child of the
// third child; no digits is the entity itself); null when the path leaves the tree.
engine::Transform* ChildAt(engine::Entity& go, std::string_view childs);
// The entity is destroyed time seconds from now (nothing for null).
void DestroyLater(engine::Entity* go, float time);

// T's component on the entity (the entity's transform for T = Transform); null for null.
template <class T>
T* ComponentOf(engine::Entity* go) {
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, engine::Transform>) {
    return &go->transform();
  } else {
    return go->GetComponent<T>();
  }
}

template <class T = engine::Transform>
T* Go(const engine::Template* goPf, const Tf& tf, std::string_view name = {}, engine::Transform* parTf = nullptr) {
  return ComponentOf<T>(GoEntity(goPf, tf, name, parTf));
}

template <class T = engine::Transform>
T* DstGo(const engine::Template* goPf, const Tf& tf, float time, std::string_view name = {},
         engine::Transform* parTf = nullptr) {
  engine::Entity* go = GoEntity(goPf, tf, name, parTf);
  DestroyLater(go, time);
  return ComponentOf<T>(go);
}

// Go, then T's component on the descendant at childs.
template <class T = engine::Transform>
T* GoChild(const engine::Template* goPf, const Tf& tf, std::string_view childs, std::string_view name = {},
           engine::Transform* parTf = nullptr) {
  engine::Entity* go = GoEntity(goPf, tf, name, parTf);
  engine::Transform* child = go ? ChildAt(*go, childs) : nullptr;
  return child ? ComponentOf<T>(&child->entity()) : nullptr;
}

// GoChild; the whole new entity is destroyed after time seconds.
template <class T = engine::Transform>
T* DstGoChild(const engine::Template* goPf, const Tf& tf, float time, std::string_view childs,
              std::string_view name = {}, engine::Transform* parTf = nullptr) {
  engine::Entity* go = GoEntity(goPf, tf, name, parTf);
  DestroyLater(go, time);
  engine::Transform* child = go ? ChildAt(*go, childs) : nullptr;
  return child ? ComponentOf<T>(&child->entity()) : nullptr;
}

// A primitive shape at world position tf.t, rotation tf.q, local scale tf.s; its
// material colour col (white when all zeros); then attached to parTf keeping its world
// placement.
engine::Entity& Pri(engine::PrimitiveType type, const Tf& tf, engine::Color col = engine::Color::Clear(),
                    std::string_view name = {}, engine::Transform* parTf = nullptr);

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
