// Random values: ranges and their ends, index draws that avoid one index, list
// draws, enumeration draws, and reproducibility from the shared seed.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "toolkit/extensions/Rnd.h"

namespace {

// The values have gaps and are not in ascending order, so a draw that picked a number between the
// lowest and the highest could produce something that is not a Fruit.
enum class Fruit { Apple = 2, Banana = 0, Cherry = 5 };

}  // namespace

// A template can be specialised only in a scope that encloses it, so the unnamed namespace is
// closed here and reopened below. The specialisation must also come before the first use of
// Rnd::Enum<Fruit>.
template <>
struct EnumInfo<Fruit> {
  static constexpr std::array<std::pair<Fruit, std::string_view>, 3> entries{
      {{Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}, {Fruit::Cherry, "Cherry"}}};
};

namespace {

// Large enough that a draw from three values practically cannot miss one.
constexpr int kDraws = 2000;

class RndTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test starts from the same sequence and its outcome does not
  // depend on which tests ran earlier.
  void SetUp() override { engine::Random::InitState(1234); }
};

TEST_F(RndTest, IndexAvoidingOneIndex) {
  for (int k = 0; k < kDraws; ++k) {
    // With a single index there is nothing else to choose, so the avoided index is returned after
    // all; a count of 0 also gives 0, which callers must not use to read an empty list.
    EXPECT_EQ(Rnd::Idx(1, 0), 0);
    EXPECT_EQ(Rnd::Idx(0, 5), 0);
    EXPECT_EQ(Rnd::Idx(2, 0), 1);
    // The avoided index wraps: -1 of 3 means 2, leaving 0 and 1.
    int i = Rnd::Idx(3, -1);
    EXPECT_TRUE(i == 0 || i == 1) << i;
    EXPECT_NE(Rnd::Idx(4, 2), 2);
  }
}

TEST_F(RndTest, RangesStayInsideAndReachBothEnds) {
  // The sets keep each distinct value once, so comparing them after the loop shows both that every
  // value turns up and that no other does.
  std::set<int> ints, inclusive, signs, trits;
  for (int k = 0; k < kDraws; ++k) {
    // The int range leaves out its upper bound while RngIn includes it, so 3 to 6 and 3 to 5 yield
    // the same set.
    int r = Rnd::Rng(3, 6);
    EXPECT_TRUE(r >= 3 && r < 6);
    ints.insert(r);
    inclusive.insert(Rnd::RngIn(3, 5));
    signs.insert(Rnd::Sign());
    trits.insert(Rnd::Val1I());
    float f = Rnd::Rng(-2.0f, 2.0f);
    EXPECT_TRUE(f >= -2 && f <= 2);
    float a = Rnd::Ang();
    EXPECT_TRUE(a >= 0 && a <= 360);
    // The corners may be given in either order per axis; here x runs from 1 to -1 and z from -1 to
    // 1.
    engine::Vec3 p = Rnd::Pos({1, 5, -1}, {-1, 4, 1});
    EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= 4 && p.y <= 5 && p.z >= -1 && p.z <= 1);
    EXPECT_LE(Rnd::InUnitCircle().SqrMagnitude(), 1.0f);
    EXPECT_NEAR(Rnd::OnUnitCircle().Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Rnd::OnUnitSphere().Magnitude(), 1, 1e-5f);
    EXPECT_EQ(Rnd::Col().a, 1);
    EXPECT_EQ(Rnd::ColA().a, 1);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(inclusive, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(signs, (std::set<int>{-1, 1}));
  EXPECT_EQ(trits, (std::set<int>{-1, 0, 1}));
  EXPECT_FALSE(Rnd::P(0));
  EXPECT_TRUE(Rnd::P(1.01f));
}

TEST_F(RndTest, HsvColourBetweenBounds) {
  for (int k = 0; k < 200; ++k) {
    engine::Color c = Rnd::ColHSV(0, 0, 1, 1, 2, 2, 0.25f, 0.5f);  // red hue, value 2 is kept unclamped
    // At full saturation the weakest channels are value * (1 - 1) = 0 and red equals the value, so
    // both can be compared exactly.
    EXPECT_EQ(c.r, 2);
    EXPECT_EQ(c.g, 0);
    EXPECT_TRUE(c.a >= 0.25f && c.a <= 0.5f);
  }
}

TEST_F(RndTest, ListDrawsDistinctValuesOrRepeats) {
  std::vector<char> abc{'a', 'b', 'c'};
  for (int k = 0; k < 200; ++k) {
    auto two = Rnd::List(abc, 2);
    // ASSERT stops the test here, because the next line would read past the end of a shorter list.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
  }
  // A source with one element is the exception to distinct values: it is repeated to the requested
  // count.
  EXPECT_EQ(Rnd::List(std::vector<char>{'a'}, 3), (std::vector<char>{'a', 'a', 'a'}));
  EXPECT_TRUE(Rnd::List(abc, 0).empty());
  EXPECT_TRUE(Rnd::List(std::vector<char>{}, 2).empty());
  // Fewer different values than asked for: every different value once, and the draw ends.
  auto few = Rnd::List(std::vector<char>{'x', 'x', 'y'}, 3);
  // The order of the draw is random, so the values are compared as a set; the size check below
  // then rules out duplicates.
  EXPECT_EQ(std::set<char>(few.begin(), few.end()), (std::set<char>{'x', 'y'}));
  EXPECT_EQ(few.size(), 2u);
  // Without a count one element has to be returned, and an empty list has none, so this throws
  // where the counted form gives an empty list.
  EXPECT_THROW(Rnd::List(std::vector<char>{}), engine::ProgrammingError);
}

TEST_F(RndTest, EnumDrawsEveryListedValue) {
  std::set<Fruit> seen;
  for (int k = 0; k < 300; ++k) seen.insert(Rnd::Enum<Fruit>());
  EXPECT_EQ(seen, (std::set<Fruit>{Fruit::Apple, Fruit::Banana, Fruit::Cherry}));
}

TEST_F(RndTest, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> out;
    // Three kinds of draw are mixed so that each one's use of the shared generator is covered: if
    // one took a varying number of steps, all later values would shift.
    for (int k = 0; k < 20; ++k) {
      out.push_back(Rnd::Val());
      out.push_back(static_cast<float>(Rnd::Idx(10)));
      out.push_back(Rnd::Rot().w);
    }
    return out;
  };
  std::vector<float> first = draw();
  // The first run began from the seed set in SetUp; setting it again puts the generator back at
  // that point, so equality can be exact.
  engine::Random::InitState(1234);
  EXPECT_EQ(draw(), first);
}

}  // namespace
