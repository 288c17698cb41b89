// Following another entity's position.
#include "game/camera/Follow.h"

using namespace engine;

void Follow::Update() {
  if (Entity* target = followTf.Get()) tf().SetPosition(target->transform().position());
}
