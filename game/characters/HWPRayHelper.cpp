// The look-at ray for dynamically shown markers.
#include "game/characters/HWPRayHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "toolkit/curves/Dbg.h"

using namespace engine;

// Casts one ray per call. A hit on a dynamic marker shows it and remembers it in cacheHud; a miss
// hides the remembered marker and clears the reference, so further misses have nothing left to
// hide.
void HWPRayHelper::Update() {
  const Vec3 origin = tf().position(), dir = tf().forward();
  Dbg::Ray(origin, dir * DistanceCheck, Color::Green());
  RaycastHit hit;
  if (!PhysicsWorld::Of(world()).Raycast(origin, dir, hit, DistanceCheck)) {
    if (HWP* cached = cacheHud.Get()) {
      cached->Hide();
      cacheHud.Reset();
    }
    return;
  }
  HWP* hwp = hit.collider ? hit.collider->entity().GetComponent<HWP>() : nullptr;
  if (hwp && hwp->info->ShowDynamically) {
    cacheHud = hwp;
    hwp->Show();
  }
}
