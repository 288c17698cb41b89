// Destroy: deferred to the end of the frame's updates, whole subtrees, OnDisable
// before OnDestroy, delays in scaled time, chains from OnDestroy, repeats.
#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

// Destroys `victim` during its own Update. Frames here are 1 ms: no fixed step runs.
struct Killer : Recorder {
  using Recorder::Recorder;
  // A plain pointer, usable only until the frame's destroys take effect. Update clears it right
  // after the request, so the next frame does not touch a dead entity.
  Entity* victim = nullptr;
  void Update() override {
    Recorder::Update();
    if (victim) {
      entity().world().Destroy(*victim);
      Note(victim->GetComponent<Recorder>() ? "victim-answers" : "victim-gone");
      victim = nullptr;
    }
  }
};

TEST(Destroy, TakesEffectAfterTheFramesUpdates) {
  Journal j;
  World world;
  Killer& k = world.CreateEntity("k").AddComponent<Killer>(j, "K");
  Entity& v = world.CreateEntity("v");
  v.AddComponent<Recorder>(j, "V");
  // Uses up the Start calls, so that the frame under test records only updates and the destroy.
  world.Step(0.001f);
  j.clear();
  k.victim = &v;
  Ref<Entity> ref(v);
  world.Step(0.001f);
  // K was created first and updates first, so V's own Update comes after the request to destroy it
  // and still runs.
  EXPECT_EQ(j, (Journal{"K.Update", "K.victim-answers", "V.Update", "V.OnDisable", "V.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST(Destroy, ChildrenGoWithTheParentDisabledBeforeAnyDestroyed) {
  Journal j;
  World world;
  Entity& p = world.CreateEntity("p");
  p.AddComponent<Recorder>(j, "P");
  Entity& c = world.CreateEntity("c", &p.transform());
  c.AddComponent<Recorder>(j, "C");
  Ref<Entity> childRef(c);
  int before = world.entityCount();
  world.Step(0.001f);
  j.clear();
  world.Destroy(p);
  world.Step(0.001f);
  // The calls go through the subtree in two passes, parent first in each: every OnDisable comes
  // before the first OnDestroy, so P.OnDestroy runs when C is already disabled.
  EXPECT_EQ(j, (Journal{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.entityCount(), before - 2);
}

TEST(Destroy, ADelayRunsInScaledTime) {
  struct Case {
    float timeScale;
    int framesUntilGone;  // 0.25 s frames, a delay of 1 s
  };
  // Frames needed are the delay divided by the scaled frame: at scale 0.5 a 0.25 s frame counts as
  // 0.125 s, so 1 s takes 8 frames. These values are exact in binary, so the sum reaches 1 without
  // rounding error.
  const Case cases[] = {{1.0f, 4}, {0.5f, 8}, {2.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    World world;
    Time::timeScale = c.timeScale;
    Entity& e = world.CreateEntity("e");
    Ref<Entity> ref(e);
    world.Destroy(e, 1.0f);
    // Runs one frame fewer than needed. At scale 1 that is three frames, or 0.75 s, and the entity
    // must still be there.
    for (int f = 1; f < c.framesUntilGone; ++f) world.Step(0.25f);
    EXPECT_TRUE(ref);
    world.Step(0.25f);
    EXPECT_FALSE(ref);
    // The time scale belongs to no World, so it is put back by hand. EXPECT checks carry on after
    // a failure, so this line is reached either way.
    Time::timeScale = 1;
  }
}

struct Chain : Recorder {
  using Recorder::Recorder;
  Entity* next = nullptr;
  // Asks for two destroys while one is being carried out: the next entity in the chain, and this
  // one, which is already on its way out.
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (next) entity().world().Destroy(*next);
    entity().world().Destroy(entity());  // destroying again is harmless
  }
};

TEST(Destroy, ADestroyAskedForInOnDestroyTakesEffectTheSameFrame) {
  Journal j;
  World world;
  Entity& a = world.CreateEntity("a");
  Entity& b = world.CreateEntity("b");
  a.AddComponent<Chain>(j, "A").next = &b;
  b.AddComponent<Chain>(j, "B");
  Ref<Entity> refB(b);
  // Only A is destroyed from outside, twice, and B is reached only through A's OnDestroy. One Step
  // must therefore also handle requests that arrive during the destroys, and the repeats must not
  // give a second OnDestroy.
  world.Destroy(a);
  world.Destroy(a);
  world.Step(0.001f);
  EXPECT_FALSE(refB);
  EXPECT_EQ(Count(j, "A.OnDestroy"), 1);
  EXPECT_EQ(Count(j, "B.OnDestroy"), 1);
  world.Step(0.001f);
  EXPECT_EQ(Count(j, "A.OnDestroy"), 1);
}

TEST(Destroy, AComponentGoesAndItsEntityStays) {
  Journal j;
  World world;
  Entity& e = world.CreateEntity("e");
  Recorder& r = e.AddComponent<Recorder>(j, "R");
  world.Step(0.001f);
  world.Destroy(r);
  EXPECT_EQ(e.GetComponent<Recorder>(), &r) << "until the frame's destroys";
  j.clear();
  world.Step(0.001f);
  // The component still gets this frame's Update, because the request waits for the end of the
  // frame even though it was made before the Step.
  EXPECT_EQ(j, (Journal{"R.Update", "R.OnDisable", "R.OnDestroy"}));
  EXPECT_EQ(e.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<Entity>(e));
  world.Step(0.001f);
  EXPECT_EQ(j.size(), 3u) << "no calls after it was destroyed";
}

TEST(Destroy, AnInactiveEntityIsDestroyedWithoutOnDisable) {
  Journal j;
  World world;
  Entity& e = world.CreateEntity("e");
  e.AddComponent<Recorder>(j, "R");
  // Deactivation delivers OnDisable here, and the journal is then cleared. The destroy must not
  // deliver it again, so only OnDestroy remains.
  e.SetActive(false);
  j.clear();
  world.Destroy(e);
  world.Step(0.001f);
  EXPECT_EQ(j, (Journal{"R.OnDestroy"}));
}

}  // namespace
