// The world: entity ownership, lifecycle calls, the frame loop, routines, destroys
// and scene loads, in the order written down in World.h.
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
World* current = nullptr;
constexpr double kWaitSlack = 1e-6;  // absorbs rounding in the summed frame times
}  // namespace

struct World::RoutineEntry {
  RoutineId id;
  Ref<Behaviour> owner;
  Routine::Handle root;  // owns every frame of the routine, finished or not
  RoutineState state;
  bool dead = false;
};

World::World() : previous_(current) {
  current = this;
  // Room for the routines of a busy scene, made now rather than mid-run.
  constexpr int kKeptRoutines = 64;
  routines_.reserve(kKeptRoutines);
  spareRoutines_.reserve(kKeptRoutines);
  for (int i = 0; i < kKeptRoutines; ++i) {
    spareRoutines_.push_back(std::make_unique<RoutineEntry>());
    spareRoutines_.back()->state.stack.reserve(4);
  }
  Time::time = Time::unscaledTime = Time::fixedTime = 0;
  Time::deltaTime = Time::unscaledDeltaTime = 0;
  Time::frameCount = 0;
}

World::~World() {
  for (auto& r : routines_) r->dead = true;
  SweepRoutines();
  // Children before parents keeps parent pointers valid while freeing.
  while (!roots_.empty()) FreeEntity(roots_.back()->entity());
  systems_.clear();
  if (current == this) current = previous_;
}

World& World::Current() {
  if (!current) throw ProgrammingError("no world exists");
  return *current;
}
World* World::CurrentOrNull() { return current; }
double World::GameTime() { return current ? current->gameTime_ : 0.0; }

// ---- entities --------------------------------------------------------------

Entity& World::CreateEntity(std::string name, Transform* parent) {
  auto e = std::make_unique<Entity>(*this, std::move(name));
  Entity& ref = *e;
  ++hierarchyStamp_;
  ++createdCount_;
  entities_.push_back(std::move(e));
  roots_.push_back(&ref.transform());
  if (parent) {
    ref.transform().SetParent(parent, false);
  }
  return ref;
}

void World::AddRoot(Entity& e) { roots_.push_back(&e.transform()); }
void World::RemoveRoot(Entity& e) {
  auto it = std::find(roots_.begin(), roots_.end(), &e.transform());
  if (it != roots_.end()) roots_.erase(it);
}

void World::OnComponentAttached(Component& c) {
  ++hierarchyStamp_;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    pendingStart_.push_back(b);
    b->registered_ = true;
  }
  if (buildDepth_ > 0) {
    awakeQueue_.push_back(Ref<Component>(&c));
    return;
  }
  if (c.entity().activeInHierarchy()) SendActivation(c);
}

void World::SendActivation(Component& c) {
  if (c.IsDestroying()) return;
  if (buildDepth_ > 0 && !c.awoken_) {
    // The build's end wakes it, also when it was made before the build began (an
    // older inactive entity that the builder activates).
    awakeQueue_.push_back(Ref<Component>(&c));
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enableSent_ && c.entity().activeInHierarchy()) {
    c.enableSent_ = true;
    c.OnEnable();
  }
}

void World::SendDeactivation(Component& c) {
  if (c.enableSent_) {
    c.enableSent_ = false;
    c.OnDisable();
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) StopAllRoutines(*b);
}

World::BuildScope::BuildScope(World& w) : world(w) { ++world.buildDepth_; }
World::BuildScope::~BuildScope() {
  if (--world.buildDepth_ == 0) world.EndBuild();
}

void World::EndBuild() {
  // Awake may create more components; those outside a scope are woken at once.
  auto queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  for (auto& ref : queue)
    if (Component* c = ref.Get(); c && c->entity().activeInHierarchy()) SendActivation(*c);
}

Entity& World::Place(Entity& e, Transform* parent, const Vec3* position, const Quat* rotation) {
  if (parent) e.transform().SetParent(parent, false);
  if (position) e.transform().SetPosition(*position);
  if (rotation) e.transform().SetRotation(*rotation);
  return e;
}

Entity& World::Instantiate(const Template& build, Transform* parent) {
  BuildScope scope(*this);
  return Place(build(*this), parent, nullptr, nullptr);
}

Entity& World::Instantiate(const Template& build, Vec3 position, Quat rotation, Transform* parent) {
  BuildScope scope(*this);
  return Place(build(*this), parent, &position, &rotation);
}

static const Template& FindTemplate(std::string_view path) {
  const Template* t = Templates::Find(path);
  if (!t) throw ProgrammingError("unknown template \"" + std::string(path) + "\"");
  return *t;
}

Entity& World::Instantiate(std::string_view path, Transform* parent) { return Instantiate(FindTemplate(path), parent); }

Entity& World::Instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent) {
  return Instantiate(FindTemplate(path), position, rotation, parent);
}

void World::VisitEntities(bool includeInactive, const std::function<bool(Entity&)>& visit) {
  auto roots = roots_;  // a visitor may reparent
  for (Transform* r : roots)
    if (!r->entity().VisitSubtree(includeInactive, visit)) return;
}

Entity* World::Find(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_) {
      if (r->entity().name != rootName) continue;
      Transform* t = slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
      if (t && t->entity().activeInHierarchy()) return &t->entity();
    }
    return nullptr;
  }
  Entity* found = nullptr;
  VisitEntities(false, [&](Entity& e) {
    if (e.name == nameOrPath) found = &e;
    return found == nullptr;
  });
  return found;
}

Entity* World::FindWithTag(std::string_view tag) {
  Entity* found = nullptr;
  VisitEntities(false, [&](Entity& e) {
    if (e.tag == tag) found = &e;
    return found == nullptr;
  });
  return found;
}

std::vector<Entity*> World::FindEntitiesWithTag(std::string_view tag) {
  std::vector<Entity*> out;
  VisitEntities(false, [&](Entity& e) {
    if (e.tag == tag) out.push_back(&e);
    return true;
  });
  return out;
}

std::vector<Entity*> World::Roots() const {
  std::vector<Entity*> out;
  for (Transform* r : roots_) out.push_back(&r->entity());
  return out;
}

void World::DontDestroyOnLoad(Entity& e) { e.transform().root().entity().survivesLoad_ = true; }

// ---- destroy ---------------------------------------------------------------

void World::Destroy(Entity& e, float delay) {
  if (e.IsDestroying()) return;
  pendingDestroy_.push_back({Ref<Object>(&e), gameTime_ + std::max(0.0f, delay)});
}

void World::Destroy(Component& c, float delay) {
  if (c.IsDestroying()) return;
  pendingDestroy_.push_back({Ref<Object>(&c), gameTime_ + std::max(0.0f, delay)});
}

void World::RunDestroys() {
  // A destroy callback may ask for more destroys; they take effect in this pass too.
  for (int pass = 0; pass < 64 && !pendingDestroy_.empty(); ++pass) {
    // Frames that only wait on delayed destroys leave the list as it is, unrebuilt.
    bool anyDue = std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(),
                              [&](const PendingDestroy& p) { return !p.target || p.due <= gameTime_ + kWaitSlack; });
    if (!anyDue) break;
    // Kept lists: the due ones, and those still waiting, which become the pending list.
    std::vector<Ref<Object>>& due = dueScratch_;
    std::vector<PendingDestroy>& later = laterScratch_;
    due.clear();
    later.clear();
    for (auto& p : pendingDestroy_) {
      if (!p.target.Get()) continue;
      if (p.due <= gameTime_ + kWaitSlack)
        due.push_back(p.target);
      else
        later.push_back(p);
    }
    pendingDestroy_.swap(later);
    if (due.empty()) break;
    for (size_t i = 0; i < due.size(); ++i) {
      Object* o = due[i].Get();
      if (!o || o->IsDestroying()) continue;
      if (auto* e = dynamic_cast<Entity*>(o))
        DestroyEntityNow(*e);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
  CompactBehaviourLists();
}

void World::DestroyEntityNow(Entity& root) {
  ++hierarchyStamp_;
  // The subtree goes on a kept scratch stack (no allocation), read by index, since a
  // callback may destroy more and grow it.
  std::vector<Entity*>& subtree = destroyScratch_;
  const size_t base = subtree.size();
  subtree.push_back(&root);
  root.ForEachDescendant([this](Entity& e) { destroyScratch_.push_back(&e); });
  const size_t end = subtree.size();
  for (size_t k = base; k < end; ++k) subtree[k]->destroying_ = true;
  // By index: a callback may add a component to an entity that is going.
  for (size_t k = base; k < end; ++k)
    for (size_t i = 0; i < subtree[k]->components_.size(); ++i) {
      Component& c = *subtree[k]->components_[i];
      c.destroying_ = true;
      if (c.enableSent_) {
        c.enableSent_ = false;
        c.OnDisable();
      }
    }
  for (size_t k = base; k < end; ++k)
    for (size_t i = 0; i < subtree[k]->components_.size(); ++i) {
      Component& c = *subtree[k]->components_[i];
      c.destroying_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(&c)) StopAllRoutines(*b);
      if (c.awoken_) c.OnDestroy();
    }
  subtree.resize(base);
  SweepRoutines();
  FreeEntity(root);
  listsDirty_ = true;
}

void World::DestroyComponentNow(Component& c) {
  ++hierarchyStamp_;
  c.destroying_ = true;
  if (c.enableSent_) {
    c.enableSent_ = false;
    c.OnDisable();
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) StopAllRoutines(*b);
  if (c.awoken_) c.OnDestroy();
  SweepRoutines();
  listsDirty_ = true;
  auto& comps = c.entity().components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
  if (it != comps.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    comps.erase(it);
    for (auto& b : behaviours_)
      if (b == doomed.get()) b = nullptr;
    for (auto& b : pendingStart_)
      if (b == doomed.get()) b = nullptr;
  }
}

void World::FreeEntity(Entity& e) {
  while (e.transform().childCount() > 0) FreeEntity(e.transform().GetChild(e.transform().childCount() - 1)->entity());
  if (Transform* p = e.transform().parent())
    p->RemoveChild(&e.transform());
  else
    RemoveRoot(e);
  for (auto& c : e.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      for (auto& x : behaviours_)
        if (x == b) x = nullptr;
      for (auto& x : pendingStart_)
        if (x == b) x = nullptr;
    }
  auto it = std::find_if(entities_.begin(), entities_.end(), [&](auto& p) { return p.get() == &e; });
  if (it != entities_.end()) {
    std::swap(*it, entities_.back());
    entities_.pop_back();
  }
}

void World::CompactBehaviourLists() {
  if (!listsDirty_) return;
  std::erase(behaviours_, nullptr);
  std::erase(pendingStart_, nullptr);
  listsDirty_ = false;
}

// ---- routines --------------------------------------------------------------

RoutineId World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!owner.entity().activeInHierarchy() || owner.IsDestroying()) {
    Log::Warning("a routine cannot start on \"" + owner.entity().name + "\": the entity is inactive");
    return 0;
  }
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  std::unique_ptr<RoutineEntry> entry;
  if (spareRoutines_.empty()) {
    entry = std::make_unique<RoutineEntry>();
  } else {
    entry = std::move(spareRoutines_.back());
    spareRoutines_.pop_back();
  }
  entry->id = nextRoutineId_++;
  entry->owner = Ref<Behaviour>(&owner);
  entry->root = h;
  h.promise().state = &entry->state;
  entry->state.stack.push_back(h);
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  RunRoutineFrames(ref.state);  // the first part runs now
  if (ref.state.done) {
    ref.dead = true;
    return 0;
  }
  return ref.id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id) r->dead = true;
}

void World::StopAllRoutines(Behaviour& owner) {
  for (auto& r : routines_)
    if (r->owner.Get() == &owner) r->dead = true;
}

int World::routineCount() const {
  int n = 0;
  for (auto& r : routines_) n += r->dead ? 0 : 1;
  return n;
}

void World::SweepRoutines() {
  // Destroying the root frame destroys the frames it awaits, through their Routine
  // objects. A finished root waits at its final suspension point until freed here.
  // Ended entries are kept for the next start, their frame stacks keeping their room.
  bool anyDead = false;
  for (std::unique_ptr<RoutineEntry>& r : routines_) {
    if (!r->dead) continue;
    r->root.destroy();
    std::vector<std::coroutine_handle<>> stack = std::move(r->state.stack);
    stack.clear();
    r->state = RoutineState{};
    r->state.stack = std::move(stack);
    r->owner.Reset();
    r->dead = false;
    spareRoutines_.push_back(std::move(r));
    anyDead = true;
  }
  if (anyDead) std::erase(routines_, nullptr);
}

void World::RunRoutines() {
  SweepRoutines();
  size_t count = routines_.size();  // routines started while resuming wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& r = *routines_[i];
    if (r.dead) continue;
    Behaviour* owner = r.owner.Get();
    if (!owner || owner->IsDestroying() || !owner->entity().activeInHierarchy()) {
      r.dead = true;
      continue;
    }
    RoutineState& s = r.state;
    if (Time::frameCount <= s.suspendFrame) continue;
    if (s.wait == RoutineState::WaitKind::Time && gameTime_ + kWaitSlack < s.wakeTime) continue;
    RunRoutineFrames(s);
    if (s.done) r.dead = true;
  }
  SweepRoutines();
}

// ---- the frame -------------------------------------------------------------

void World::RunStarts() {
  // Behaviours of inactive entities wait here for their activation; a frame in which
  // none is ready leaves the list as it stands, without rebuilding it.
  bool anyReady = std::any_of(pendingStart_.begin(), pendingStart_.end(), [](Behaviour* b) {
    return !b || b->IsDestroying() || (b->isActiveAndEnabled() && b->awoken_);
  });
  if (!anyReady) return;
  // Three kept lists take turns (the batch, the kept ones, those added during Start), so
  // a frame that starts behaviours allocates nothing once they have grown.
  std::vector<Behaviour*>& pending = startBatch_;
  std::vector<Behaviour*>& keep = startKeep_;
  pending.swap(pendingStart_);
  pendingStart_.clear();
  keep.clear();
  for (size_t i = 0; i < pending.size(); ++i) {
    Behaviour* b = pending[i];
    if (!b || b->IsDestroying()) continue;
    if (!b->isActiveAndEnabled() || !b->awoken_) {
      keep.push_back(b);
      continue;
    }
    b->started_ = true;
    behaviours_.push_back(b);
    b->Start();
    // Start may destroy a later pending behaviour's entity only at the frame's end,
    // so the pointers in `pending` stay valid here.
  }
  // Behaviours added during Start go after the kept ones.
  keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(keep);
  pending.clear();
}

void World::RunFixedSteps() {
  fixedAccumulator_ += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  while (fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->enabled_ && b->entity_->activeInHierarchy()) b->FixedUpdate();
    }
    for (auto& s : systems_) s->FixedStep(*this);
    Time::inFixedTimeStep = false;
  }
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  Time::deltaTime = frameDelta;
}

void World::Step(float dt) {
  if (dt < 0) dt = 0;
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
  gameTime_ += Time::deltaTime;
  Time::time = static_cast<float>(gameTime_);
  Time::unscaledTime += dt;
  Time::realtimeSinceStartup += dt;
  ++Time::frameCount;

  RunStarts();
  RunFixedSteps();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->enabled_ && b->entity_->activeInHierarchy()) b->Update();
  }
  RunRoutines();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->enabled_ && b->entity_->activeInHierarchy()) b->LateUpdate();
  }
  RunDestroys();
  for (auto& s : systems_) s->EndFrame(*this);
  if (renderingEnabled_)
    for (auto& s : systems_) s->Render(*this);
  if (!pendingScene_.empty()) DoSceneLoad();
}

void World::RunGuiPass() {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->enabled_ && b->entity_->activeInHierarchy()) b->OnGUI();
  }
}

void World::NotifyQuit() {
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]) b->OnApplicationQuit();
  for (Behaviour* b : pendingStart_)
    if (b) b->OnApplicationQuit();
}

// ---- scenes ----------------------------------------------------------------

bool World::LoadScene(std::string_view name) {
  if (!Scenes::Find(name)) {
    Log::Error("unknown scene \"" + std::string(name) + "\"");
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) {
  if (!LoadScene(name)) return false;
  DoSceneLoad();
  return true;
}

void World::DoSceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto roots = roots_;
  for (Transform* r : roots) {
    Entity& e = r->entity();
    if (!e.survivesLoad_ && !e.IsDestroying()) DestroyEntityNow(e);
  }
  // Delayed destroys of the survivors still stand.
  std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target; });
  CompactBehaviourLists();
  sceneName_ = name;
  const SceneBuilder* build = Scenes::Find(name);
  BuildScope scope(*this);
  (*build)(*this);
}

}  // namespace engine
