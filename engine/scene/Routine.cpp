// Routine frames: nesting through the shared stack, waits recorded in the shared state.
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  handle_.promise().state = state;
  state->stack.push_back(handle_);  // RunRoutineFrames runs the nested routine now
  state->wait = RoutineState::WaitKind::None;
}

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  RoutineState* state = h.promise().state;
  if (!state) return;
  if (!state->stack.empty()) state->stack.pop_back();
  // Otherwise the parent goes on next; its Routine object frees this frame.
  if (state->stack.empty() || state->failed) state->done = true;
}

void RunRoutineFrames(RoutineState& state) {
  state.wait = RoutineState::WaitKind::None;
  while (!state.done && !state.stack.empty() && state.wait == RoutineState::WaitKind::None) state.stack.back().resume();
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("unknown exception in a routine");
  }
  // The frame ends at final_suspend, and the routines awaiting it end with it, as a
  // thrown exception would unwind its callers.
  if (state) state->failed = true;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  if (seconds <= 0) {
    s->wait = RoutineState::WaitKind::Frame;
  } else {
    s->wait = RoutineState::WaitKind::Time;
    s->wakeTime = World::GameTime() + seconds;
  }
  s->suspendFrame = Time::frameCount;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  s->wait = RoutineState::WaitKind::Frame;
  s->suspendFrame = Time::frameCount;
}

}  // namespace engine
