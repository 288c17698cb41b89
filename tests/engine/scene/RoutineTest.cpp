// Routines: the first part runs inside StartRoutine, waits in scaled time and in
// frames, nesting, stopping, exceptions, and refusal on an inactive entity.
#include <stdexcept>

#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

// Each coroutine here writes to j on both sides of its waits, so the journal's order tells the
// tests which part ran in which Step.
struct Runner : Behaviour {
  Journal j;
  // Stays -1 until the wait ends; the timed test steps its world for as long as this is negative.
  int resumedAtFrame = -1;
  Routine WaitFor(float s) {
    j.push_back("before");
    co_await Wait(s);
    resumedAtFrame = Time::frameCount;
  }
  Routine Inner() {
    j.push_back("inner0");
    co_await NextFrame();
    j.push_back("inner1");
  }
  Routine Outer() {
    j.push_back("outer0");
    co_await Inner();
    j.push_back("outer1");
    co_await NextFrame();
    j.push_back("outer2");
  }
  // The tag is taken by value so that the coroutine frame owns it: a reference to the caller's
  // temporary string would dangle at the first resume.
  Routine Loop(std::string tag) {
    for (;;) {
      co_await NextFrame();
      j.push_back(tag);
    }
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine blew up");
  }
  Routine ThrowsInside() {
    co_await Throws();
    j.push_back("after-throw");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  World world;
  Runner& r = world.CreateEntity("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, TheFirstPartRunsInsideStartRoutine) {
  r.StartRoutine(r.WaitFor(1));
  EXPECT_EQ(r.j, (Journal{"before"}));
}

TEST_F(RoutineTest, TimedWaitResumesInTheFirstFrameThatReachesIt) {
  struct Case {
    int startFrame;  // frames stepped before the routine starts
    float seconds;
    int expectFrame;
  };
  // Expected frame = start + seconds * 60, as 30 + 2.0 * 60 = 150. A zero wait still gives up the
  // current frame: started at 10, it resumes at 11.
  const Case cases[] = {{0, 2.0f, 120}, {30, 2.0f, 150}, {0, 0.5f, 30}, {10, 0.0f, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startFrame);
    World w;
    Runner& run = w.CreateEntity("runner").AddComponent<Runner>();
    for (int f = 0; f < c.startFrame; ++f) w.Step(1.0f / 60);
    run.StartRoutine(run.WaitFor(c.seconds));
    while (run.resumedAtFrame < 0 && Time::frameCount < 400) w.Step(1.0f / 60);
    EXPECT_EQ(run.resumedAtFrame, c.expectFrame);
  }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEndFirst) {
  r.StartRoutine(r.Outer());
  EXPECT_EQ(r.j, (Journal{"outer0", "inner0"}));
  world.Step(0.001f);
  // Inner's end resumes Outer within the same step, so inner1 and outer1 arrive together; Outer's
  // own NextFrame then holds outer2 back for the second step.
  EXPECT_EQ(r.j, (Journal{"outer0", "inner0", "inner1", "outer1"}));
  world.Step(0.001f);
  EXPECT_EQ(r.j.back(), "outer2");
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineTest, StopRoutineEndsOneAndStopAllEndsTheRest) {
  RoutineId a = r.StartRoutine(r.Loop("a"));
  r.StartRoutine(r.Loop("b"));
  r.StartRoutine(r.Loop("c"));
  world.Step(0.001f);
  r.StopRoutine(a);
  world.Step(0.001f);
  // The first step gives a, b, c; with a stopped, the second adds only b, c.
  EXPECT_EQ(r.j, (Journal{"a", "b", "c", "b", "c"}));
  r.StopAllRoutines();
  world.Step(0.001f);
  EXPECT_EQ(r.j.size(), 5u);
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheWholeRoutine) {
  LogCatcher log;
  r.StartRoutine(r.ThrowsInside());
  r.StartRoutine(r.Loop("other"));
  world.Step(0.001f);
  world.Step(0.001f);
  EXPECT_TRUE(log.Has("routine blew up"));
  EXPECT_EQ(r.j, (Journal{"other", "other"})) << "the caller of the failed routine does not go on";
  // The one left is Loop, which never ends by itself; Throws and its awaiting caller are both
  // gone.
  EXPECT_EQ(world.routineCount(), 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveEntityIsRefusedAndLogged) {
  LogCatcher log;
  r.entity().SetActive(false);
  EXPECT_EQ(r.StartRoutine(r.WaitFor(1)), 0u);
  // The coroutine was already created as the argument, so an empty journal also shows that
  // creating it runs none of its body.
  EXPECT_TRUE(r.j.empty());
  EXPECT_TRUE(log.Has("runner"));
  EXPECT_EQ(world.routineCount(), 0);
}

}  // namespace
