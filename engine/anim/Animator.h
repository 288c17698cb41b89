// The animator: plays one named state at a time and holds named bool parameters. Its
// look is procedural: content attaches a motion per state, called every frame (after
// the state's time has advanced by the scaled frame time) with the entity and the
// seconds spent in the state. Bool transitions switch states when a parameter is set.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

using StateMotion = std::function<void(Entity& entity, float timeInState)>;

class Animator : public Behaviour {
 public:
  // The state the animator starts in (may be empty: nothing plays).
  std::string defaultState;
  float speed = 1;  // multiplies the time that advances a state

  // Attaches (or replaces) the motion of a state; a state is known once it has one.
  void SetMotion(std::string_view state, StateMotion motion);
  bool HasState(std::string_view state) const;
  // Switches to the state and restarts its time, even when it is already playing.
  // An unknown state is logged once per name and still becomes current (nothing moves).
  void Play(std::string_view state);
  const std::string& currentState() const { return current_; }
  float timeInState() const { return time_; }

  // Parameters never set read false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // When `parameter` becomes `value` while in `from` ("" means any state other than
  // `to`), play `to`. Checked when a bool is set, in the order added.
  void AddBoolTransition(std::string_view from, std::string_view to, std::string_view parameter, bool value);

  void Awake() override;
  void Update() override;

 private:
  struct Transition {
    std::string from, to, parameter;
    bool value;
  };
  std::map<std::string, StateMotion, std::less<>> motions_;
  std::map<std::string, bool, std::less<>> bools_;
  std::vector<Transition> transitions_;
  std::vector<std::string> warned_;
  std::string current_;
  float time_ = 0;
};

}  // namespace engine
