// Canvas placement, scaling and the layout pass.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float CanvasScale(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  return std::exp2(logW + (logH - logW) * Clamp01(match));
}

float Canvas::scaleFactor() const {
  if (!isOverlay()) return 1;
  return CanvasScale({float(Screen::width), float(Screen::height)}, referenceResolution, matchWidthOrHeight);
}

Rect Canvas::rect() const {
  if (isOverlay()) {
    float s = scaleFactor();
    float w = Screen::width / s, h = Screen::height / s;
    return Rect(-w / 2, -h / 2, w, h);
  }
  const auto* rt = entity().GetComponent<RectTransform>();
  if (!rt) return Rect();
  Vec2 size = rt->sizeDelta;
  return Rect(-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y);
}

void Canvas::LayOut() {
  Transform& t = transform();
  if (isOverlay()) {
    float s = scaleFactor();
    t.SetPosition({Screen::width * 0.5f, Screen::height * 0.5f, 0});
    t.SetRotation(Quat::Identity());
    t.SetLocalScale({s, s, 1});
  }
  LayOutChildren(t, rect());
}

void Canvas::Awake() {
  if (!isOverlay() && !entity().GetComponent<RectTransform>()) entity().AddComponent<RectTransform>();
}

void Canvas::Update() { EventSystem::ProcessFrame(world()); }

std::vector<Canvas*> RootCanvases(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
    if (!c->isActiveAndEnabled()) continue;
    Transform* up = c->transform().parent();
    bool nested = false;
    for (; up && !nested; up = up->parent()) nested = up->entity().GetComponent<Canvas>() != nullptr;
    if (!nested) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace engine
