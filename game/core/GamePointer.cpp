// GamePointer: Input's primary pointer less the presses that widgets took, worked out
// once per frame whatever the order of the queries.
#include "game/core/GamePointer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {
struct State {
  int frame = -1;
  bool owned = false;  // the press now held (or just released) belongs to a widget
  bool down = false, held = false, up = false;
};
State state;

const State& Current() {
  if (state.frame == Time::frameCount) return state;
  state.frame = Time::frameCount;
  bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
  bool wasOwned = state.owned;
  if (down) state.owned = EventSystem::pressTakenByControlThisFrame();
  // A release in the frame of a press belongs to that press unless the pointer is held
  // again after it (release, then press: the release ends the earlier press).
  bool upOwned = (down && !held) ? state.owned : wasOwned;
  state.down = down && !state.owned;
  state.held = held && !state.owned;
  state.up = up && !upOwned;
  if (!held) state.owned = false;
  return state;
}
}  // namespace

namespace GamePointer {
bool Down() { return Current().down; }
bool Held() { return Current().held; }
bool Up() { return Current().up; }
void Reset() { state = State{}; }
}  // namespace GamePointer
