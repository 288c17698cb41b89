// Crt's random placement: a template drawn per entity, a random point per attempt and,
// for spaced placement, a bounded number of attempts so a crowded box cannot hang.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "toolkit/curves/Crt.h"
#include "toolkit/extensions/Rnd.h"
#include "toolkit/vector_color_quaternion/V3.h"

using namespace engine;

namespace Crt {

namespace {

// Picks the world rotation for RndGo; own is used for Def and also for any value outside the enum.
Quat Turn(RotType rt, Quat rot, Quat own) {
  switch (rt) {
    case RotType::Rnd:
      return Q::Euler(0, Rnd::Ang(), 0);
    case RotType::Rot:
      return rot;
    default:
      return own;
  }
}

// The RndGos loops call this once up front, so an empty list gives one warning instead of one per
// requested entity; op names the caller in the message.
bool CanChoose(const TemplateList& goPfs, std::string_view op) {
  if (!goPfs.empty()) return true;
  Log::Warning(std::string(op) + ": no templates to choose from; nothing created");
  return false;
}

// A point exactly dis away is accepted, and so is any point when nothing is taken yet or dis is
// zero or less. The scan is linear, so each attempt costs more as taken grows.
bool FarFromAll(Vec3 p, const std::vector<Vec3>& taken, float dis) {
  for (Vec3 t : taken)
    if (V3::Dis(t, p) < dis) return false;
  return true;
}

}  // namespace

Entity* RndGo(Vec3 pos, const TemplateList& goPfs, RotType rt, Quat rot, Transform* parTf) {
  if (!CanChoose(goPfs, "Crt::RndGo")) return nullptr;
  const Template* pf = Rnd::List(goPfs);
  if (!pf || !*pf) {
    Log::Warning("Crt::RndGo: the chosen template is empty; nothing created");
    return nullptr;
  }
  World& world = World::Current();
  World::BuildScope scope(world);  // Awake and OnEnable run once it stands in place
  Entity& e = world.Instantiate(*pf);
  // Read before SetParent, while the rotation is still the template's own; afterwards it would
  // include the parent's turn.
  Quat turn = Turn(rt, rot, e.transform().rotation());
  if (parTf) e.transform().SetParent(parTf, false);
  // Set after parenting and in world space, so pos and turn hold whatever the parent's placement
  // is.
  e.transform().SetPositionAndRotation(pos, turn);
  return &e;
}

Entity* RndGo(Vec3 a, Vec3 b, const TemplateList& goPfs, RotType rt, Quat rot, Transform* parTf) {
  return RndGo(Rnd::Pos(a, b), goPfs, rt, rot, parTf);
}

// A draw that yields nothing is skipped, so the list can be shorter than n; n of zero or less
// gives an empty list.
std::vector<Entity*> RndGos(Vec3 a, Vec3 b, const TemplateList& goPfs, int n, RotType rt, Quat rot, Transform* parTf) {
  std::vector<Entity*> out;
  if (!CanChoose(goPfs, "Crt::RndGos")) return out;
  for (int i = 0; i < n; ++i)
    if (Entity* e = RndGo(a, b, goPfs, rt, rot, parTf)) out.push_back(e);
  return out;
}

std::vector<Entity*> RndGos(Vec3 a, Vec3 b, const TemplateList& goPfs, int n, float dis, RotType rt, Quat rot,
                            Transform* parTf) {
  return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
}

std::vector<Entity*> RndGos(Vec3 a, Vec3 b, std::span<Entity* const> gos, const TemplateList& goPfs, int n, float dis,
                            RotType rt, Quat rot, Transform* parTf) {
  std::vector<Entity*> out;
  if (!CanChoose(goPfs, "Crt::RndGos")) return out;
  std::vector<Vec3> taken;
  for (Entity* go : gos)
    if (go) taken.push_back(go->transform().position());
  // Kept because taken grows in the loop, while the warning needs the count from before it.
  const int existing = static_cast<int>(taken.size());
  int attempts = 0;
  // Rejected points use up attempts too. With n = 5 and two present entities in gos, the loop
  // accepts at most three points.
  while (static_cast<int>(taken.size()) < n && attempts < kMaxPlaceAttempts) {
    ++attempts;
    Vec3 p = Rnd::Pos(a, b);
    if (!FarFromAll(p, taken, dis)) continue;
    // The point is taken before the entity is made, so an empty template drawn here still uses one
    // of the n places.
    taken.push_back(p);
    if (Entity* e = RndGo(p, goPfs, rt, rot, parTf)) out.push_back(e);
  }
  // True only when the attempts ran out, so n - existing is positive here.
  if (static_cast<int>(taken.size()) < n)
    Log::Warning("Crt::RndGos: placed " + std::to_string(out.size()) + " of " + std::to_string(n - existing) +
                 " after " + std::to_string(kMaxPlaceAttempts) + " attempts; the box is too small for the spacing");
  return out;
}

}  // namespace Crt
