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

namespace {

// Every canvas alive, in any world: root canvases are picked from these rather than
// from a walk over every entity of the world, which the frame does several times.
std::vector<Canvas*>& LiveCanvases() {
  static std::vector<Canvas*> all;
  return all;
}

bool Exactly(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent()) ++depth;
  return depth;
}

int RootIndex(World& world, const Transform* root) {
  const auto& roots = world.RootTransforms();
  return static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
}

int ComponentIndex(const Component& c) {
  const auto& comps = c.entity().components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == &c) return static_cast<int>(i);
  return static_cast<int>(comps.size());
}

// Depth-first order over the world's roots, parents before children; components of
// one entity in their order.
bool BeforeInHierarchy(World& world, const Canvas& a, const Canvas& b) {
  const Transform* x = &a.transform();
  const Transform* y = &b.transform();
  if (x == y) return ComponentIndex(a) < ComponentIndex(b);
  int dx = Depth(x), dy = Depth(y);
  for (; dx > dy; --dx)
    if ((x = x->parent()) == y) return false;
  for (; dy > dx; --dy)
    if ((y = y->parent()) == x) return true;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  if (x->parent()) return x->GetSiblingIndex() < y->GetSiblingIndex();
  return RootIndex(world, x) < RootIndex(world, y);
}

}  // namespace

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

void Canvas::LayOut() { LayOut(false); }

void Canvas::LayOutShown() {
  uint64_t stamp = world().hierarchyStamp();
  bool hiddenStale =
      stamp != fullLayoutStamp_ || Screen::width != fullLayoutWidth_ || Screen::height != fullLayoutHeight_;
  LayOut(!hiddenStale);
}

void Canvas::LayOut(bool activeOnly) {
  if (!activeOnly) {
    fullLayoutStamp_ = world().hierarchyStamp();
    fullLayoutWidth_ = Screen::width;
    fullLayoutHeight_ = Screen::height;
  }
  Transform& t = transform();
  if (isOverlay()) {
    // Each placement invalidates every widget's cached matrices, so only a canvas that
    // is off its place is placed (compared exactly, not within a tolerance).
    float s = scaleFactor();
    Vec3 centre{Screen::width * 0.5f, Screen::height * 0.5f, 0};
    if (!Exactly(t.position(), centre)) t.SetPosition(centre);
    Quat r = t.rotation();
    if (!(r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1)) t.SetRotation(Quat::Identity());
    if (!Exactly(t.localScale(), {s, s, 1})) t.SetLocalScale({s, s, 1});
  }
  LayOutChildren(t, rect(), activeOnly);
}

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

void Canvas::Awake() {
  if (!isOverlay() && !entity().GetComponent<RectTransform>()) entity().AddComponent<RectTransform>();
}

void Canvas::Update() { EventSystem::ProcessFrame(world()); }

std::vector<Canvas*> RootCanvases(World& world) {
  std::vector<Canvas*> out;
  CollectRootCanvases(world, out);
  return out;
}

void CollectRootCanvases(World& world, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : LiveCanvases()) {
    if (&c->world() != &world || c->IsDestroying() || c->entity().IsDestroying() || !c->isActiveAndEnabled()) continue;
    Transform* up = c->transform().parent();
    bool nested = false;
    for (; up && !nested; up = up->parent()) nested = up->entity().GetComponent<Canvas>() != nullptr;
    if (!nested) out.push_back(c);
  }
  // Hierarchy order breaks ties of sortingOrder, as a walk over the world would give.
  std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return BeforeInHierarchy(world, *a, *b);
  });
}

}  // namespace engine
