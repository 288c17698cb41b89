// The light registry.
#include "engine/render/Lighting.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

namespace {
// Lights enter a shared list when constructed and leave it when destroyed, so Main finds the
// earliest-made enabled light of the current world by walking it in order.
std::vector<Light*>& Registry() {
  static std::vector<Light*> lights;
  return lights;
}
}  // namespace

Light::Light() { Registry().push_back(this); }
Light::~Light() { std::erase(Registry(), this); }

Light* Light::Main() {
  World* w = World::CurrentOrNull();
  for (Light* l : Registry())
    if (&l->world() == w && l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace engine
