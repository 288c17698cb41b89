// Weak handles: a destroyed entity or component reads as absent, also once its slot
// holds a new object; a routine whose owner died ends and its frame is freed.
#include <functional>

#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

struct Plain : Behaviour {};

struct RefCase {
  const char* name;
  // Makes the target and returns how to destroy it.
  std::function<Object*(World&, std::function<void()>& destroy)> make;
};

const RefCase kRefCases[] = {
    {"entity",
     [](World& w, std::function<void()>& destroy) -> Object* {
       Entity& e = w.CreateEntity("target");
       destroy = [&w, &e] { w.Destroy(e); };
       return &e;
     }},
    {"component",
     [](World& w, std::function<void()>& destroy) -> Object* {
       Plain& c = w.CreateEntity("holder").AddComponent<Plain>();
       destroy = [&w, &c] { w.Destroy(c); };
       return &c;
     }},
    {"component of a destroyed parent",
     [](World& w, std::function<void()>& destroy) -> Object* {
       Entity& parent = w.CreateEntity("parent");
       Plain& c = w.CreateEntity("child", &parent.transform()).AddComponent<Plain>();
       destroy = [&w, &parent] { w.Destroy(parent); };
       return &c;
     }},
};

class RefAfterDestroy : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefAfterDestroy, ReadsAbsentOnceTheDestroyTookEffectAndAfterSlotReuse) {
  World world;
  std::function<void()> destroy;
  Object* target = GetParam().make(world, destroy);
  Ref<Object> ref(target);
  uint32_t slot = target->handleSlot();
  ASSERT_EQ(ref.Get(), target);

  destroy();
  EXPECT_EQ(ref.Get(), target) << "still answers until the frame's destroys";
  world.Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);

  // Fill freed slots until the old one is taken again by a new object.
  std::vector<Entity*> fresh;
  bool reused = false;
  for (int i = 0; i < 8 && !reused; ++i) {
    fresh.push_back(&world.CreateEntity("fresh"));
    reused = fresh.back()->handleSlot() == slot;
  }
  ASSERT_TRUE(reused);
  EXPECT_FALSE(ref) << "a handle must not resolve to the slot's new occupant";
  EXPECT_TRUE(Ref<Entity>(fresh.back()));
}

INSTANTIATE_TEST_SUITE_P(Targets, RefAfterDestroy, ::testing::ValuesIn(kRefCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

TEST(Ref, TypedHandlesCompareByTarget) {
  World world;
  Entity& a = world.CreateEntity("a");
  Plain& p = a.AddComponent<Plain>();
  Ref<Plain> typed(p);
  Ref<Component> widened = typed;
  EXPECT_TRUE(widened == &p);
  EXPECT_TRUE(Ref<Entity>(a) == Ref<Entity>(&a));
  EXPECT_FALSE(Ref<Entity>(a) == Ref<Entity>(world.CreateEntity("b")));
  EXPECT_FALSE(Ref<Entity>());
  EXPECT_EQ(typed->entity().name, "a");
}

// Counts how many copies are alive; a coroutine keeps its by-value parameters in
// its frame, so the count shows whether the frame was freed.
struct FrameProbe {
  static inline int alive = 0;
  FrameProbe() { ++alive; }
  FrameProbe(const FrameProbe&) { ++alive; }
  ~FrameProbe() { --alive; }
};

struct Waiter : Behaviour {
  int steps = 0;
  Routine Forever(FrameProbe) {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine Inner(FrameProbe) {
    for (;;) co_await Wait(0.01f);
  }
  Routine Nested(FrameProbe p) { co_await Inner(p); }
  Routine Short(FrameProbe) {
    co_await NextFrame();
    ++steps;
  }
};

TEST(Ref, RoutineOfADestroyedOwnerEndsAndItsFramesAreFreed) {
  FrameProbe::alive = 0;
  World world;
  Entity& e = world.CreateEntity("owner");
  Waiter& w = e.AddComponent<Waiter>();
  w.StartRoutine(w.Forever(FrameProbe{}));
  w.StartRoutine(w.Nested(FrameProbe{}));
  world.Step(0.02f);
  EXPECT_GE(FrameProbe::alive, 3) << "the looping routine and the nested pair";
  EXPECT_EQ(world.routineCount(), 2);

  world.Destroy(e);
  world.Step(0.02f);
  EXPECT_EQ(world.routineCount(), 0);
  EXPECT_EQ(FrameProbe::alive, 0);
  world.Step(0.02f);  // nothing left to resume
}

TEST(Ref, FinishedRoutineFramesAreFreed) {
  FrameProbe::alive = 0;
  World world;
  Waiter& w = world.CreateEntity("owner").AddComponent<Waiter>();
  w.StartRoutine(w.Short(FrameProbe{}));
  EXPECT_EQ(FrameProbe::alive, 1);
  world.Step(0.02f);
  EXPECT_EQ(w.steps, 1);
  EXPECT_EQ(world.routineCount(), 0);
  world.Step(0.02f);
  EXPECT_EQ(FrameProbe::alive, 0);
}

}  // namespace
