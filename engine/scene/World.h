// The world owns the entities of the running scene and runs the frame. The frame
// order is a contract (checked by the frame-order test):
//   1. input (fed by the caller before Step)
//   2. Start for behaviours created since the last frame (active and enabled ones)
//   3. fixed steps, as many as the accumulated scaled time allows (0.02 s each;
//      deltaTime is clamped to 1/3 s first): FixedUpdates, then each system's
//      FixedStep (the physics step and its trigger callbacks)
//   4. Updates   5. routines due this frame   6. LateUpdates
//   7. destroys that are due take effect (OnDisable, then OnDestroy)
//   8. render (systems' Render: 3D, world text, canvas, the OnGUI pass) when enabled
//   9. end of frame: a requested scene load
// Builders (scenes, templates) run inside a build scope: Awake and OnEnable of what
// they create run when the outermost scope ends, in creation order.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Registry.h"

namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void FixedStep(World&) {}
  // After the frame's destroys, before rendering: work for what this frame created.
  virtual void EndFrame(World&) {}
  virtual void Render(World&) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game code talks to: the most recently made one still alive.
  static World& Current();
  static World* CurrentOrNull();
  // Scaled game time in double precision (routine waits compare against it).
  static double GameTime();

  Entity& CreateEntity(std::string name = "Entity", Transform* parent = nullptr);
  // How many entities this world has created so far.
  uint64_t createdCount() const { return createdCount_; }
  void Destroy(Entity& entity, float delay = 0);
  void Destroy(Component& component, float delay = 0);

  // Builds the template's tree. With a parent and no placement, the template's own
  // position and rotation become local values; with a placement, they are world values.
  Entity& Instantiate(std::string_view templatePath, Transform* parent = nullptr);
  Entity& Instantiate(std::string_view templatePath, Vec3 position, Quat rotation, Transform* parent = nullptr);
  Entity& Instantiate(const Template& build, Transform* parent = nullptr);
  Entity& Instantiate(const Template& build, Vec3 position, Quat rotation, Transform* parent = nullptr);

  // Hierarchy order over the roots; `visit` returns false to stop.
  void VisitEntities(bool includeInactive, const std::function<bool(Entity&)>& visit);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitEntities(includeInactive, [&](Entity& e) {
      found = e.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitEntities(includeInactive, [&](Entity& e) {
      for (T* t : e.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // An active entity by name, or by slash path from a root when the text has a '/'.
  Entity* Find(std::string_view nameOrPath);
  Entity* FindWithTag(std::string_view tag);
  std::vector<Entity*> FindEntitiesWithTag(std::string_view tag);
  std::vector<Entity*> Roots() const;
  std::vector<Transform*>& RootTransforms() { return roots_; }

  void DontDestroyOnLoad(Entity& entity);
  // Requests a load at the end of this frame; false for an unknown scene (logged).
  bool LoadScene(std::string_view name);
  // Loads at once (before the first frame, or from tests).
  bool LoadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }

  void Step(float unscaledDeltaTime);
  void SetRenderingEnabled(bool on) { renderingEnabled_ = on; }
  bool renderingEnabled() const { return renderingEnabled_; }
  // Calls OnGUI on every active and enabled started behaviour (the GUI pass).
  void RunGuiPass();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Bumped when an entity is created, reparented, reordered, (de)activated or destroyed,
  // or a component is attached or destroyed: what a walk over the active entities finds
  // can only have changed when it moved.
  uint64_t hierarchyStamp() const { return hierarchyStamp_; }
  // Sends OnApplicationQuit to every behaviour.
  void NotifyQuit();

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  struct BuildScope {
    explicit BuildScope(World& w);
    ~BuildScope();
    World& world;
  };

  int entityCount() const { return static_cast<int>(entities_.size()); }
  int routineCount() const;
  int behaviourCount() const { return static_cast<int>(behaviours_.size() + pendingStart_.size()); }

 private:
  friend class Entity;
  friend class Component;
  friend class Behaviour;
  friend class Transform;
  struct RoutineEntry;
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  void AddRoot(Entity& e);
  void RemoveRoot(Entity& e);
  void OnComponentAttached(Component& c);
  void SendActivation(Component& c);
  void SendDeactivation(Component& c);
  RoutineId StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines(Behaviour& owner);
  void SweepRoutines();
  void RunStarts();
  void RunFixedSteps();
  void RunRoutines();
  void RunDestroys();
  void DestroyEntityNow(Entity& e);
  void DestroyComponentNow(Component& c);
  void FreeEntity(Entity& e);
  void CompactBehaviourLists();
  void EndBuild();
  void DoSceneLoad();
  Entity& Place(Entity& e, Transform* parent, const Vec3* position, const Quat* rotation);

  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Transform*> roots_;
  std::vector<Behaviour*> behaviours_;              // started, in start order
  std::vector<Behaviour*> pendingStart_;            // waiting for Start
  std::vector<Behaviour*> startBatch_, startKeep_;  // RunStarts' kept lists
  // Scratch stacks of activation and destruction, kept so they allocate nothing.
  std::vector<Component*> activationComponents_;
  std::vector<Transform*> activationChildren_;
  std::vector<Entity*> destroyScratch_;
  std::vector<Ref<Object>> dueScratch_;
  std::vector<PendingDestroy> laterScratch_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<Ref<Component>> awakeQueue_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  int buildDepth_ = 0;
  bool listsDirty_ = false;
  bool renderingEnabled_ = false;
  bool quitRequested_ = false;
  uint64_t hierarchyStamp_ = 1;
  uint64_t createdCount_ = 0;
  float fixedAccumulator_ = 0;
  double gameTime_ = 0;
  RoutineId nextRoutineId_ = 1;
  std::string sceneName_;
  std::string pendingScene_;
  World* previous_ = nullptr;
};

}  // namespace engine
