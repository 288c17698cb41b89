// Pointer routing: hit testing in drawing order, press/drag/release/click delivery,
// selection of input fields and the open drop-down list.
#include "engine/ui/EventSystem.h"

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

struct RoutingState {
  World* world = nullptr;
  int frame = -1;
  Ref<Selectable> hovered, pressed, selected;
  Ref<Dropdown> openDropdown;
  int pressedItem = -1;
  bool pressOnList = false;
  bool consumed = false;
  bool takenByControl = false;
  // Reused lists of root canvases, so a routed frame does not allocate. Taken out while
  // in use: a nested call starts from an empty list.
  std::vector<Canvas*> refreshCanvases, raycastCanvases;
};

RoutingState& S() {
  static RoutingState s;
  return s;
}

void SameWorld(World& w) {
  if (S().world != &w) {
    S() = RoutingState{};
    S().world = &w;
  }
}

// Visits active entities below a canvas in drawing order.
void VisitDrawOrder(Transform& t, const std::function<void(Entity&)>& fn) {
  for (Transform* child : t.children()) {
    if (!child->entity().activeSelf()) continue;
    fn(child->entity());
    VisitDrawOrder(*child, fn);
  }
}

// Calls fn on each of the entity's components of type T that are not being destroyed,
// without building a list: this runs for every widget, twice a frame. Components added
// meanwhile are left for the next pass.
template <class T, class Fn>
void ForEachComponent(Entity& e, Fn&& fn) {
  const auto& comps = e.components();
  for (size_t i = 0, n = comps.size(); i < n; ++i)
    if (T* t = ComponentCast<T>(comps[i].get()); t && !t->IsDestroying()) fn(*t);
}

bool Hits(Entity& e, Vec3 p) {
  auto* rt = e.GetComponent<RectTransform>();
  if (!rt || !rt->ContainsWorldPoint(p)) return false;
  bool target = false;
  ForEachComponent<Graphic>(e, [&](Graphic& g) { target = target || (g.enabled() && g.raycastTarget); });
  return target;
}

Selectable* HandlerOf(Entity* e) { return e ? e->GetComponentInParent<Selectable>() : nullptr; }

bool Usable(Selectable* s) { return s && s->interactable && s->isActiveAndEnabled(); }

// Lays out the shown widgets of every root canvas and refreshes them. Hidden screens
// (most of the widgets) wait until they are shown or drawn. True when a refresh may
// have moved widgets, which only the next layout shows.
bool RefreshWidgets(World& world) {
  std::vector<Canvas*> canvases = std::move(S().refreshCanvases);
  CollectRootCanvases(world, canvases);
  bool moved = false;
  for (Canvas* c : canvases) {
    c->LayOutShown();
    VisitDrawOrder(c->transform(), [&](Entity& e) {
      ForEachComponent<Selectable>(e, [&](Selectable& s) {
        if (!s.enabled()) return;
        s.Refresh();
        moved = moved || s.RefreshMovesWidgets();
      });
    });
  }
  S().refreshCanvases = std::move(canvases);
  return moved;
}

bool ListTakesPress(Vec3 p) {
  Dropdown* d = S().openDropdown.Get();
  if (!d || !d->isActiveAndEnabled()) return false;
  S().pressOnList = true;
  S().pressedItem = d->ItemAt(p);
  if (S().pressedItem >= 0) return true;
  if (d->rectTransform() && d->rectTransform()->ContainsWorldPoint(p)) {
    S().pressOnList = false;  // a press on the drop-down itself closes it through its click
    return false;
  }
  d->Hide();
  return true;
}

void Press(World& world, Vec3 p) {
  S().pressOnList = false;
  S().pressedItem = -1;
  if (ListTakesPress(p)) {
    S().consumed = S().takenByControl = true;
    return;
  }
  Entity* hit = EventSystem::RaycastTopmost(world, p);
  S().consumed = hit != nullptr;
  Selectable* target = HandlerOf(hit);
  if (!Usable(target)) target = nullptr;
  S().pressed = target;
  S().takenByControl = target != nullptr;
  if (!target || !target->TakesSelection()) EventSystem::SetSelected(nullptr);
  if (!target) return;
  if (target->TakesSelection()) EventSystem::SetSelected(target);
  target->OnPointerDown(p);
}

void Release(World& world, Vec3 p) {
  if (S().pressOnList) {
    Dropdown* d = S().openDropdown.Get();
    if (d && S().pressedItem >= 0 && d->ItemAt(p) == S().pressedItem) {
      d->SetValue(S().pressedItem);
      d->Hide();
    }
    S().pressOnList = false;
    S().pressedItem = -1;
    return;
  }
  Selectable* target = S().pressed.Get();
  S().pressed.Reset();
  if (Usable(target) && HandlerOf(EventSystem::RaycastTopmost(world, p)) == target) target->OnPointerClick();
}

}  // namespace

namespace EventSystem {

void ProcessFrame(World& world) {
  SameWorld(world);
  if (S().frame == Time::frameCount) return;
  S().frame = Time::frameCount;
  S().consumed = S().takenByControl = false;
  bool moved = RefreshWidgets(world);

  Vec3 p = Input::mousePosition();
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0), held = Input::GetMouseButton(0);
  if (down && up && held) {  // released, then pressed again within the frame
    Release(world, p);
    Press(world, p);
  } else {
    if (down) Press(world, p);
    if (held && !down && S().pressed) S().pressed->OnDrag(p);
    if (up) Release(world, p);
  }
  Selectable* over = HandlerOf(RaycastTopmost(world, p));
  S().hovered = Usable(over) ? over : nullptr;
  bool selectedFrame = false;
  if (Selectable* sel = S().selected.Get(); sel && sel->isActiveAndEnabled()) {
    sel->OnSelectedFrame();
    selectedFrame = true;
  }
  // Shows what the callbacks and the first refresh changed this frame. With no press,
  // release, drag or selected widget no callback ran, and unless a refresh moved
  // widgets, a second pass would find everything as the first left it.
  bool dragged = held && S().pressed;
  if (moved || down || up || dragged || selectedFrame) RefreshWidgets(world);
}

bool IsPointerOverWidget() {
  World* w = World::CurrentOrNull();
  if (!w) return false;
  ProcessFrame(*w);
  Vec3 p = Input::mousePosition();
  if (Dropdown* d = S().openDropdown.Get(); d && d->isActiveAndEnabled() && d->ItemAt(p) >= 0) return true;
  return RaycastTopmost(*w, p) != nullptr;
}

bool pointerConsumedThisFrame() {
  if (World* w = World::CurrentOrNull()) ProcessFrame(*w);
  return S().consumed;
}

bool pressTakenByControlThisFrame() {
  if (World* w = World::CurrentOrNull()) ProcessFrame(*w);
  return S().takenByControl;
}

Entity* RaycastTopmost(World& world, Vec3 p) {
  Entity* top = nullptr;
  std::vector<Canvas*> canvases = std::move(S().raycastCanvases);
  CollectRootCanvases(world, canvases);
  for (Canvas* c : canvases) {
    if (!c->isOverlay()) continue;
    VisitDrawOrder(c->transform(), [&](Entity& e) {
      if (Hits(e, p)) top = &e;
    });
  }
  S().raycastCanvases = std::move(canvases);
  return top;
}

Selectable* hovered() { return S().hovered.Get(); }
Selectable* pressed() { return S().pressed.Get(); }
Selectable* currentSelected() { return S().selected.Get(); }

void SetSelected(Selectable* s) {
  Selectable* old = S().selected.Get();
  if (old == s) return;
  S().selected = s;
  if (old) old->OnDeselect();
  if (s) s->OnSelect();
}

Dropdown* openDropdown() { return S().openDropdown.Get(); }
void SetOpenDropdown(Dropdown* d) { S().openDropdown = d; }

void Reset() { S() = RoutingState{}; }

}  // namespace EventSystem

}  // namespace engine
