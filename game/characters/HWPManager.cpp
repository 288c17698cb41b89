// The marker list and the per-frame drawing loop.
#include "game/characters/HWPManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/characters/HWPUtility.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

namespace {
// Keeps the marker records and walks through them in each GUI pass. The cached reference serves
// all callers of instance(), which searches the world again once the cached manager is gone. OnGUI
// drops records without a target, applies the Hide flag and the distance limits, and passes the
// rest to OnScreen and then OffScreen, which decide for themselves whether to draw.
Ref<HWPManager> cachedManager;
}

HWPManager* HWPManager::instance() {
  if (HWPManager* m = cachedManager.Get()) return m;
  World* world = World::CurrentOrNull();
  HWPManager* found = world ? world->FindObjectOfType<HWPManager>() : nullptr;
  // A failed search caches null, so the next call searches again and can find a manager added
  // later.
  cachedManager = found;
  return found;
}

void HWPManager::OnDestroy() {
  // The check keeps a manager that is being destroyed from clearing the reference to a different
  // one.
  if (cachedManager.Get() == this) cachedManager.Reset();
}

// Duplicates are not filtered: a record added twice is drawn twice, and removing it by pointer
// takes out only the first entry.
void HWPManager::CreateHud(HWPInfoPtr info) { Huds.push_back(std::move(info)); }

void HWPManager::RemoveHud(int i) {
  if (i >= 0 && i < int(Huds.size())) Huds.erase(Huds.begin() + i);
}

void HWPManager::RemoveHud(const HWPInfoPtr& hud) {
  auto it = std::find(Huds.begin(), Huds.end(), hud);
  if (it == Huds.end()) {
    Log::Info("Huds list don't contain this hud!");
    return;
  }
  Huds.erase(it);
}

void HWPManager::HideStateHud(const HWPInfoPtr& hud, bool hide) {
  if (std::find(Huds.begin(), Huds.end(), hud) != Huds.end()) hud->Hide = hide;
}

void HWPManager::HideStateHud(int i, bool hide) {
  if (i >= 0 && i < int(Huds.size())) Huds[i]->Hide = hide;
}

void HWPManager::Update() {
  if (AutoScale) m_ReferenceResolution = {float(Screen::width), float(Screen::height)};
}

float HWPManager::GetHudDistance(const HWPInfo& hud) const {
  Entity* player = LocalPlayer.Get();
  Entity* target = hud.m_Target.Get();
  if (!player || !target) return 0;
  return Distance(player->transform().position(), target->transform().position() + hud.Offset);
}

float HWPManager::HudScale(HWPType type, float dist, float maxSize, float iconSize) {
  // At distance 0 both formulas give (50 / 25) * 0.9 + 0.1 = 1.9. At 50, Decreasing gives 3.7 and
  // Increasing 0.1. Any distance beyond maxSize counts as 50.
  const float d = dist > maxSize ? 50 : dist;
  switch (type) {
    case HWPType::Decreasing:
      return ((d + 50) / 25) * 0.9f + 0.1f;
    case HWPType::Increasing:
      return ((50 - d) / 25) * 0.9f + 0.1f;
    case HWPType::None:
      break;
  }
  return iconSize;
}

std::string HWPManager::DistanceLabel(const std::string& text, float dist, bool spaced) {
  std::string bracket = "<color=whitte>[" + GroupedStr(dist) + "m]</color>";
  if (text.empty()) return bracket;
  return text + (spaced ? "\n " : "\n") + bracket;
}

// Markers whose target is gone leave the list; the others are drawn in order.
void HWPManager::OnGUI() {
  Camera* cam = HWPUtility::mCamera();
  if (!cam || !LocalPlayer || A::FollowType() == FollowType::None) return;
  // The header has no increment because an erase moves the next record into slot i: if record 1 of
  // three is dropped, i stays 1 and meets the former record 2. The increment comes before the
  // later skips so that they still advance.
  for (size_t i = 0; i < Huds.size();) {
    HWPInfo& hud = *Huds[i];
    if (!hud.m_Target) {
      Huds.erase(Huds.begin() + i);
      continue;
    }
    ++i;
    if (hud.Hide) continue;
    const float dist = GetHudDistance(hud);
    // A limit of 0 or less switches its test off. With limits 5 and 100 the marker shows from 5 to
    // 100, both included.
    if (hud.HideOnCloseDistance > 0 && dist < hud.HideOnCloseDistance) continue;
    if (hud.HideOnLargeDistance > 0 && dist > hud.HideOnLargeDistance) continue;
    OnScreen(hud, *cam);
    OffScreen(hud, *cam);
  }
}

void HWPManager::Palpating(HWPInfo& hud) {
  float a = hud.color.a;
  // The direction flips only at the ends and is kept in between. Alpha changes by 0.5 a second, so
  // a full fade takes two seconds; a small overshoot past 0 or 1 is turned back by the next call.
  if (a <= 0 || a >= 1) hud.tip = a > 0;
  hud.color.a = hud.tip ? a - DT() * 0.5f : a + DT() * 0.5f;
}
