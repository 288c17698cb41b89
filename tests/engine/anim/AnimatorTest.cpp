// The animator: states played by name, motions driven by time in state, bool parameters
// and the transitions they trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Gives each test a fresh world with one animated entity. Echo and timeScale are static and
// outlive a test, so the constructor sets both and the destructor turns echo back on.
struct AnimatorFixture : ::testing::Test {
  AnimatorFixture() {
    Log::SetEcho(false);
    Time::timeScale = 1;
  }
  ~AnimatorFixture() override { Log::SetEcho(true); }
  // The order of these members matters: e is created from world and anim from e, and C++
  // initialises members in declaration order.
  World world;
  Entity& e = world.CreateEntity("Dancer");
  Animator& anim = e.AddComponent<Animator>();
  std::vector<std::string> calls;

  void AddRecordingState(const std::string& name) {
    // Each call is logged as state@milliseconds:entity. Adding 0.5 before the cast rounds to the
    // nearest millisecond, so float error in a sum such as 0.1 + 0.1 can't turn 200 into 199.
    anim.SetMotion(name, [this, name](Entity& who, float t) {
      calls.push_back(name + "@" + std::to_string(static_cast<int>(t * 1000 + 0.5f)) + ":" + who.name);
    });
  }
};

}  // namespace

TEST_F(AnimatorFixture, PlayedStateMotionGetsTimeInState) {
  AddRecordingState("Idle");
  AddRecordingState("Dance");
  anim.Play("Idle");
  world.Step(0.1f);
  world.Step(0.1f);
  // A new state counts from zero, so the next step reports 250 and not 450.
  anim.Play("Dance");
  world.Step(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Idle@100:Dancer", "Idle@200:Dancer", "Dance@250:Dancer"}));
  EXPECT_EQ(anim.currentState(), "Dance");
  anim.Play("Dance");  // playing the current state again restarts it
  EXPECT_FLOAT_EQ(anim.timeInState(), 0);
}

TEST_F(AnimatorFixture, DefaultStatePlaysFromCreation) {
  World w2;
  Entity& e2 = w2.CreateEntity("Stage");
  {
    World::BuildScope scope(w2);
    Animator& a = e2.AddComponent<Animator>();
    // Set after AddComponent but still inside the scope. The state is then checked with no Play
    // and no Step in between.
    a.defaultState = "StageNone";
    a.SetMotion("StageNone", [](Entity&, float) {});
  }
  EXPECT_EQ(e2.GetComponent<Animator>()->currentState(), "StageNone");
}

TEST_F(AnimatorFixture, UnknownStateIsLoggedOnceAndStillCurrent) {
  int warnings = 0;
  int id = Log::AddListener([&](std::string_view m, std::string_view, LogKind k) {
    if (k == LogKind::Warning && m.find("StageDone") != std::string_view::npos) ++warnings;
  });
  anim.Play("StageDone");
  anim.Play("StageDone");
  // The listener captures the local counter by reference, so it must be removed before the test
  // returns.
  Log::RemoveListener(id);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(anim.currentState(), "StageDone");
  world.Step(0.1f);  // nothing to run, nothing breaks
}

TEST_F(AnimatorFixture, BoolsDefaultFalseAndTriggerTransitions) {
  AddRecordingState("Run");
  AddRecordingState("Dance");
  anim.AddBoolTransition("Run", "Dance", "isFinished", true);
  // An empty source state lets the rule fire from Dance without naming it: setting false there
  // leads back to Run. Repeating a value leaves the state as it is.
  anim.AddBoolTransition("", "Run", "isFinished", false);
  EXPECT_FALSE(anim.GetBool("isFinished"));
  EXPECT_FALSE(anim.GetBool("neverSet"));

  struct Step {
    bool value;
    const char* stateAfter;
  };
  anim.Play("Run");
  const Step steps[] = {{true, "Dance"}, {true, "Dance"}, {false, "Run"}, {false, "Run"}, {true, "Dance"}};
  for (const Step& s : steps) {
    anim.SetBool("isFinished", s.value);
    EXPECT_EQ(anim.GetBool("isFinished"), s.value);
    EXPECT_EQ(anim.currentState(), s.stateAfter);
  }
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesTheMotion) {
  AddRecordingState("Idle");
  anim.Play("Idle");
  Time::timeScale = 0;
  world.Step(0.1f);
  Time::timeScale = 1;
  // The motion still runs on a frozen step, but with its time held at 0. timeScale is put back
  // before this check so later tests don't inherit the zero.
  EXPECT_EQ(calls, (std::vector<std::string>{"Idle@0:Dancer"}));
}
