// The delayed setter: the value lands after its wait, stamped with the game time; a
// later request cancels an earlier one whose wait has not run out.
#include <gtest/gtest.h>

#include "game/core/GameController.h"
#include "game/core/VarTime.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

class Holder : public Behaviour {
 public:
  VarTime<int> speed{1, 0};
  void ListFields(FieldList& fields) override { fields.push_back(MakeField("speed", speed)); }
};

class DelayedSetter : public CoreFixture {
 protected:
  Holder* holder = nullptr;
  void SetUp() override {
    CoreFixture::SetUp();
    world->CreateEntity("GameController").AddComponent<GameController>();
    holder = &world->CreateEntity("Holder").AddComponent<Holder>();
    Step();
  }
};

TEST_F(DelayedSetter, SetStampsTheCurrentGameTime) {
  Step(30);
  VarTime<int> v;
  v.Set(5);
  EXPECT_EQ(v.value, 5);
  EXPECT_FLOAT_EQ(v.time, Time::time);
  v.Set(6, 2.5f);
  EXPECT_EQ(v.time, 2.5f);
}

TEST_F(DelayedSetter, ValueLandsOnceItsWaitHasPassed) {
  const float requested = Time::time;
  VarTime<int>::Set(*holder, "speed", 9, 0.5f);
  EXPECT_EQ(holder->speed.value, 1) << "the old value stays until the wait ends";
  EXPECT_FLOAT_EQ(holder->speed.time, requested);
  Step(30);
  EXPECT_EQ(holder->speed.value, 1);
  Step(2);
  EXPECT_EQ(holder->speed.value, 9);
  EXPECT_GE(holder->speed.time, requested + 0.5f);
}

TEST_F(DelayedSetter, LaterRequestCancelsTheEarlierOne) {
  A::GC().VarTimeSet(*holder, "speed", 5, 1.0f);
  Step(30);
  A::GC().VarTimeSet(*holder, "speed", 7, 1.0f);
  Step(40);  // the first wait ends here, but the field was stamped later
  EXPECT_EQ(holder->speed.value, 1);
  Step(25);
  EXPECT_EQ(holder->speed.value, 7);
}

TEST_F(DelayedSetter, UnknownFieldIsAProgrammingError) {
  EXPECT_THROW(A::GC().VarTimeSet(*holder, "nope", 1, 1.0f), ProgrammingError);
  EXPECT_THROW(A::GC().VarTimeSet(*holder, "speed", 1.5f, 1.0f), ProgrammingError) << "a field of another kind";
}

}  // namespace
