// The frame order contract: callbacks recorded across creation, fixed steps,
// routines, destroy and a scene load, compared with a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {
std::vector<std::string> journal;

struct Recorder : Behaviour {
  Recorder(std::string i, bool routine) : id(std::move(i)), withRoutine(routine) {}
  std::string id;
  bool withRoutine;
  void Log(const std::string& what) { journal.push_back(id + "." + what); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override {
    Log("Start");
    if (withRoutine) StartRoutine(Run());
  }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  Routine Run() {
    Log("Routine0");
    co_await NextFrame();
    Log("Routine1");
    co_await Wait(0.02f);
    Log("Routine2");
  }
};

Recorder& Make(World& w, const std::string& id, bool routine = false) {
  return w.CreateEntity(id).AddComponent<Recorder>(id, routine);
}
}  // namespace

TEST(FrameOrder, CallbacksFollowTheContract) {
  journal.clear();
  Scenes::Register("order-a", [](World& w) {
    Make(w, "A", true);
    Make(w, "B");
  });
  Scenes::Register("order-b", [](World& w) { Make(w, "C"); });
  World world;
  world.LoadSceneNow("order-a");
  // Frame 1: 0.02 s, one fixed step.
  world.Step(0.02f);
  // Frame 2: destroy B during Update-time code, and request a scene load.
  world.Step(0.01f);  // no fixed step: only 0.01 s accumulated
  world.Destroy(*world.Find("B"));
  world.LoadScene("order-b");
  world.Step(0.01f);  // 0.02 s accumulated: one fixed step
  world.Step(0.02f);

  const std::vector<std::string> expected = {
      // scene build: every Awake/OnEnable before any Start
      "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
      // frame 1
      "A.Start", "A.Routine0", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
      "B.LateUpdate",
      // frame 2 (no fixed step); the frame wait ends after the Updates
      "A.Update", "B.Update", "A.Routine1", "A.LateUpdate", "B.LateUpdate",
      // frame 3: fixed step, updates, B destroyed at the end, then the scene load
      "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable",
      "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "C.Awake", "C.OnEnable",
      // frame 4: the new scene
      "C.Start", "C.FixedUpdate", "C.Update", "C.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST(FrameOrder, ObjectsCreatedDuringAFrameStartNextFrame) {
  journal.clear();
  World world;
  Make(world, "A");  // outside a build scope: Awake/OnEnable at once
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  journal.clear();
  world.Step(0.001f);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(FrameOrder, TimeScaleZeroRunsNoFixedStepAndHoldsTimedWaits) {
  journal.clear();
  World world;
  auto& a = Make(world, "A", true);
  world.Step(0.02f);  // Start, Routine0, one fixed step
  Time::timeScale = 0;
  journal.clear();
  for (int i = 0; i < 5; ++i) world.Step(0.02f);
  Time::timeScale = 1;
  // Frame waits still resume; the timed wait does not; no FixedUpdate.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.FixedUpdate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Routine1"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Routine2"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Update"), 5);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  world.Step(0.02f);
  EXPECT_EQ(journal.back(), "A.LateUpdate");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Routine2"), 1);
  (void)a;
}

TEST(FrameOrder, LongFramesAreCappedAtAThirdOfASecond) {
  journal.clear();
  World world;
  Make(world, "A");
  world.Step(5.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
  // 1/3 s of game time allows 16 steps of 0.02 s.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.FixedUpdate"), 16);
}
