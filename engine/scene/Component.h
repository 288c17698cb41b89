// Components attach data and behaviour to an entity. Behaviours get the per-frame
// callbacks; the order in which the world calls them is written down in World.h.
// Scene-set values of a behaviour are plain public members with their defaults.
#pragma once
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Entity;
class Transform;
class World;
class Collider;
using RoutineId = uint64_t;

class Component : public Object {
 public:
  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  World& world() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an entity that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // "When created": once, when the entity is first active in the hierarchy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Entity;
  friend class World;
  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableSent_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  // "When first activated": once, before the first FixedUpdate or Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnGUI() {}
  virtual void OnApplicationQuit() {}

  // Runs the routine's first part now; it then resumes as its waits end. Returns an
  // id for StopRoutine; routines that finished at once return 0.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool started() const { return started_; }

 private:
  friend class World;
  bool started_ = false;
  bool registered_ = false;
};

}  // namespace engine
