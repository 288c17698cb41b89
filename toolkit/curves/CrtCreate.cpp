// Crt's creation from a template or a primitive: placement, name, scale, the index
// path to a descendant and delayed destruction, all in the current world.
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "toolkit/curves/Crt.h"
#include "toolkit/extensions/Rgx.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace Crt {

Entity* GoEntity(const Template* goPf, const Tf& tf, std::string_view name, Transform* parTf) {
  if (!goPf || !*goPf) {
    Log::Warning("Crt::Go: no template given; nothing created");
    return nullptr;
  }
  World& world = World::Current();
  World::BuildScope scope(world);  // Awake and OnEnable run once it is placed and named
  Entity& e = world.Instantiate(*goPf, tf.t, tf.q(), parTf);
  // Instantiate takes only position and rotation, so scale is a separate step; it is local, so
  // under a scaled parTf the entity's world size is multiplied by the parent's.
  e.transform().SetLocalScale(tf.s);
  if (!name.empty()) e.name = std::string(name);
  return &e;
}

// Walks down one level per digit run, starting at the entity's own transform, so a path without
// digits returns that transform.
Transform* ChildAt(Entity& go, std::string_view childs) {
  Transform* at = &go.transform();
  for (const std::string& piece : Rgx::Split(childs, "\\D+")) {
    // A separator at either end, as in "/1", can leave an empty piece, which is not an index.
    if (piece.empty()) continue;
    int idx = -1;
    auto [end, err] = std::from_chars(piece.data(), piece.data() + piece.size(), idx);
    // A digit run too large for int, such as 99999999999, makes from_chars report an error and
    // leaves idx at -1.
    if (err != std::errc() || end != piece.data() + piece.size()) {
      Log::Warning("Crt: child index \"" + piece + "\" in \"" + std::string(childs) + "\" is out of range");
      return nullptr;
    }
    at = at->GetChild(idx);
    if (!at) return nullptr;
  }
  return at;
}

void DestroyLater(Entity* go, float time) {
  if (go) go->world().Destroy(*go, time);
}

Entity& Pri(PrimitiveType type, const Tf& tf, Color col, std::string_view name, Transform* parTf) {
  Entity& e = CreatePrimitive(World::Current(), type);
  e.transform().SetPositionAndRotation(tf.t, tf.q());
  e.transform().SetLocalScale(tf.s);
  // Must come before SetColor: it replaces an all-zero col in place.
  Col::Def(col, Color::White());
  if (auto* renderer = e.GetComponent<Renderer>()) renderer->material().SetColor(col);
  if (!name.empty()) e.name = std::string(name);
  // Attached last, so tf is applied before parTf has any influence, unlike GoEntity, which
  // instantiates under the parent.
  if (parTf) e.transform().SetParent(parTf, true);
  return e;
}

}  // namespace Crt
