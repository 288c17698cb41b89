// Crt::Effect: the template made at a place under the game controller, coloured, timed.
#include "game/behaviours/CrtEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;

namespace Crt {

Entity* Effect(Vec3 pos, Color col) {
  const Template* effect = Templates::Find(kEffectPath);
  if (!effect || !*effect) {
    Log::Warning(std::string("Crt::Effect: no template \"") + kEffectPath + "\"; no effect made");
    return nullptr;
  }
  World& world = World::Current();
  Entity& go = world.Instantiate(*effect, pos, Quat::Identity(), &A::GC().transform());
  ExtensionEntity::RenMatCol(go, col);
  world.Destroy(go, kEffectLife);
  return &go;
}

}  // namespace Crt
