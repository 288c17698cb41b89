// Animator state switching, bool parameters and transitions, per-frame motions.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"

namespace engine {

void Animator::SetMotion(std::string_view state, StateMotion motion) {
  motions_.insert_or_assign(std::string(state), std::move(motion));
}

// The map's transparent comparator (std::less<>) lets a string_view be looked up without building
// a string.
bool Animator::HasState(std::string_view state) const { return motions_.find(state) != motions_.end(); }

void Animator::Play(std::string_view state) {
  if (!HasState(state) && std::find(warned_.begin(), warned_.end(), state) == warned_.end()) {
    warned_.emplace_back(state);
    Log::Warning("Animator on '" + entity().name + "': no motion for state '" + std::string(state) + "'");
  }
  current_ = std::string(state);
  time_ = 0;
}

// The first matching transition in the order added wins, and one call makes at most one switch.
// Setting a value the bool already has runs the check again.
void Animator::SetBool(std::string_view name, bool value) {
  bools_.insert_or_assign(std::string(name), value);
  for (const Transition& t : transitions_) {
    // Skipping a transition into the current state keeps a repeated SetBool from restarting that
    // state's time.
    if (t.parameter != name || t.value != value || current_ == t.to) continue;
    if (!t.from.empty() && t.from != current_) continue;
    Play(t.to);
    return;
  }
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::AddBoolTransition(std::string_view from, std::string_view to, std::string_view parameter, bool value) {
  transitions_.push_back({std::string(from), std::string(to), std::string(parameter), value});
}

void Animator::Awake() {
  // A state played before Awake is kept; the default only fills an empty one.
  if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  // Time advances before the motion runs, so the motion sees this frame's time included.
  time_ += Time::deltaTime * speed;
  auto it = motions_.find(current_);
  if (it != motions_.end() && it->second) it->second(entity(), time_);
}

}  // namespace engine
