// Resumable timed routines as C++20 coroutines. A routine is started by a behaviour
// (Behaviour::StartRoutine), runs its first part at once, and is resumed by the world
// after all Updates and before LateUpdate:
//   co_await Wait(s)     resumes once s seconds of scaled game time have passed
//                        (never in the frame it started waiting; 0 means next frame)
//   co_await NextFrame() resumes next frame, even with the time scale at 0
//   co_await Other()     runs another routine to its end, then goes on
// A routine ends when its owner is destroyed or its entity deactivated. Frames never
// resume each other: the world resumes the innermost frame in a loop (RunRoutineFrames),
// so no platform needs tail calls for nesting.
#pragma once
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/RoutineFrames.h"

namespace engine {

// Shared by a root routine and the routines it awaits: the stack of frames and
// what the innermost one waits for.
struct RoutineState {
  enum class WaitKind { None, Frame, Time };
  std::vector<std::coroutine_handle<>> stack;  // root first
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  int suspendFrame = 0;
  bool done = false;
  bool failed = false;  // an exception ended a frame: the whole routine ends
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    // Frames come from kept memory (see RoutineFrames.h).
    static void* operator new(std::size_t bytes) { return AllocateRoutineFrame(bytes); }
    static void operator delete(void* frame, std::size_t bytes) { FreeRoutineFrame(frame, bytes); }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  // Awaiting a routine from inside another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes the innermost frame until it waits or the routine ends: a frame that awaits
// another pushes it on the stack, a frame that ends pops itself, and the loop goes on
// with the new innermost one.
void RunRoutineFrames(RoutineState& state);

}  // namespace engine
