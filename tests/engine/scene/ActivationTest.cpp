// Activation and the lifecycle calls it drives: activeInHierarchy, Awake on first
// activation, OnEnable/OnDisable pairs, deferred Start, routines on deactivation.
#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

TEST(Activation, ActiveInHierarchyFollowsEveryAncestor) {
  struct Case {
    bool root, mid, leaf, expectLeaf;
  };
  // Each row switches off at most one level, so a failing row names the level at fault. In the
  // second row the leaf's own flag is on, yet the root being off makes it inactive, while
  // activeSelf still reports true.
  const Case cases[] = {
      {true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    World world;
    Entity& root = world.CreateEntity("root");
    Entity& mid = world.CreateEntity("mid", &root.transform());
    Entity& leaf = world.CreateEntity("leaf", &mid.transform());
    root.SetActive(c.root);
    mid.SetActive(c.mid);
    leaf.SetActive(c.leaf);
    EXPECT_EQ(leaf.activeInHierarchy(), c.expectLeaf);
    EXPECT_EQ(leaf.activeSelf(), c.leaf);
    // With both ancestors on, only the leaf's own flag is left to decide. The fourth row therefore
    // still expects false: activating an ancestor must not switch on a child that was switched off
    // itself.
    root.SetActive(true);
    mid.SetActive(true);
    EXPECT_EQ(leaf.activeInHierarchy(), c.leaf) << "re-activating the ancestors restores it";
  }
}

TEST(Activation, ReparentingUnderAnInactiveParentDeactivates) {
  Journal j;
  World world;
  Entity& hidden = world.CreateEntity("hidden");
  hidden.SetActive(false);
  Entity& e = world.CreateEntity("e");
  e.AddComponent<Recorder>(j, "E");
  // The entity was active when it got its Recorder, so Awake and OnEnable are already in the
  // journal. Moving it under the hidden parent adds OnDisable, and moving it back to the top level
  // adds OnEnable but no second Awake.
  e.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(e.activeInHierarchy());
  e.transform().SetParent(nullptr);
  EXPECT_TRUE(e.activeInHierarchy());
  EXPECT_EQ(j, (Journal{"E.Awake", "E.OnEnable", "E.OnDisable", "E.OnEnable"}));
}

TEST(Activation, AnEntityCreatedInactiveAwakesWhenFirstActivated) {
  Journal j;
  World world;
  Entity& parent = world.CreateEntity("parent");
  parent.SetActive(false);
  Entity& child = world.CreateEntity("child", &parent.transform());
  child.AddComponent<Recorder>(j, "C");
  // A whole frame passes here to show that no callback at all, neither lifecycle nor update,
  // reaches a component that has not been awake yet.
  world.Step(0.02f);
  EXPECT_TRUE(j.empty());
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Count(j, "C.Awake"), 1) << "Awake runs once";
}

TEST(Activation, AnOlderInactiveEntityActivatedByABuilderAwakes) {
  Journal j;
  World world;
  Entity& sleeper = world.CreateEntity("sleeper");
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>(j, "S");
  // The sleeper is not what the builder makes or returns; it is only activated while the builder
  // runs. The journal is compared after Instantiate returns, so the test fixes that Awake comes
  // once and before OnEnable, not whether it runs inside the builder or at its end.
  world.Instantiate([&](World& w) -> Entity& {
    sleeper.SetActive(true);
    return w.CreateEntity("made");
  });
  EXPECT_EQ(j, (Journal{"S.Awake", "S.OnEnable"}));
}

TEST(Activation, EnableAndDisableComeInPairs) {
  Journal j;
  World world;
  Entity& parent = world.CreateEntity("parent");
  Entity& e = world.CreateEntity("e", &parent.transform());
  Recorder& r = e.AddComponent<Recorder>(j, "R");
  j.clear();
  struct Step {
    std::function<void()> act;
    Journal expect;
  };
  // The steps share one state, so their order matters. OnEnable is due only when the parent, the
  // entity and the component flag are all on. Step 0 turns the parent off, step 1 the component;
  // step 2 brings the parent back and nothing fires, because the component is still off until step
  // 3. Repeating a value that is already set must give no call.
  const Step steps[] = {
      {[&] { parent.SetActive(false); }, {"R.OnDisable"}},
      {[&] { r.SetEnabled(false); }, {}},  // already not enabled in effect
      {[&] { parent.SetActive(true); }, {}},
      {[&] { r.SetEnabled(true); }, {"R.OnEnable"}},
      {[&] { r.SetEnabled(true); }, {}},
      {[&] { e.SetActive(false); }, {"R.OnDisable"}},
      {[&] { e.SetActive(false); }, {}},
      {[&] { e.SetActive(true); }, {"R.OnEnable"}},
      {[&] { r.SetEnabled(false); }, {"R.OnDisable"}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    j.clear();
    steps[i].act();
    EXPECT_EQ(j, steps[i].expect) << "step " << i;
  }
}

TEST(Activation, StartWaitsUntilActiveAndEnabledAndPrecedesTheFirstUpdates) {
  Journal j;
  World world;
  Entity& e = world.CreateEntity("e");
  Recorder& r = e.AddComponent<Recorder>(j, "R");
  // Start is held back by two conditions at once, which are then lifted one at a time: the first
  // Step runs with both in force, the second with only the entity inactive.
  r.SetEnabled(false);
  e.SetActive(false);
  world.Step(0.02f);
  r.SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(IndexOf(j, "R.Start"), -1) << "still inactive";
  j.clear();
  e.SetActive(true);
  world.Step(0.02f);
  // OnEnable comes from SetActive itself, before the Step. The 0.02 s frame holds one fixed step,
  // and Start has to come before that as well as before Update.
  EXPECT_EQ(j, (Journal{"R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update"}));
  world.Step(0.02f);
  EXPECT_EQ(Count(j, "R.Start"), 1);
}

struct Ticker : Behaviour {
  int ticks = 0;
  // The count goes up after the wait, so it counts resumptions and not the start. The loop never
  // returns, so the routine can only disappear from the world's count by being stopped from
  // outside.
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

TEST(Activation, DeactivatingStopsRoutinesAndDisablingDoesNot) {
  World world;
  Entity& e = world.CreateEntity("e");
  Ticker& t = e.AddComponent<Ticker>();
  t.StartRoutine(t.Tick());
  t.SetEnabled(false);
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(t.ticks, 2) << "a disabled behaviour's routines go on";

  // The entity is switched on again before the last Step, so an unchanged count of 2 shows that
  // the routine was ended and not merely paused.
  e.SetActive(false);
  world.Step(0.02f);
  e.SetActive(true);
  world.Step(0.02f);
  EXPECT_EQ(t.ticks, 2) << "deactivation ended the routine for good";
  EXPECT_EQ(world.routineCount(), 0);
}

}  // namespace
