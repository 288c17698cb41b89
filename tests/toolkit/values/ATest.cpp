// The facade A's generic operations: swap, shuffle, append, nearest element and
// distance sort over every kind in the tables, enumeration lists, and scene lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "toolkit/text/A.h"

namespace {

// Runs A's generic helpers on plain values, engine vectors and live scene objects. Lane and Marker
// are the fixtures: Lane declares its values out of order, so an enumeration list left in
// declaration order would fail, and Marker lists its fields by name for A::Field to look up. The
// nearest-element tests expect an index, with -1 for no answer, while the distance sort returns an
// optional that must be checked before it is read. Scene tests each build their own World.
enum class Lane { Right = 1, Left = -1, Middle = 0 };

struct Marker : engine::Behaviour {
  int score = 3;
  std::string label = "m";
  // Each entry has to lead back to the member itself: the lookup test writes 9 through the pointer
  // A::Field returns and expects to read it in score.
  void ListFields(engine::FieldList& f) override {
    f.push_back(engine::MakeField("score", score));
    f.push_back(engine::MakeField("label", label));
  }
};

}  // namespace

// A specialisation must sit in a namespace enclosing its primary template, hence the gap between
// the two unnamed namespaces, and must come before the first use that would instantiate
// EnumInfo<Lane>.
template <>
struct EnumInfo<Lane> {
  static constexpr std::array<std::pair<Lane, std::string_view>, 3> entries{
      {{Lane::Right, "Right"}, {Lane::Left, "Left"}, {Lane::Middle, "Middle"}}};
};

namespace {

TEST(A, SwapShuffleAndAppend) {
  int a = 1, b = 2;
  A::Swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  // A fixed seed makes the permutation repeatable. Without it a shuffle could by chance return the
  // original order and fail the EXPECT_NE below.
  engine::Random::InitState(7);
  std::vector<int> lis{1, 2, 3, 4, 5, 6, 7, 8};
  A::Shuffle(lis);
  // Sorting a copy shows that the shuffle only reorders: a lost or duplicated element would change
  // the sorted list.
  std::vector<int> sorted = lis;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NE(lis, sorted);  // this seed moves them
  std::vector<int> empty;
  A::Shuffle(empty);
  std::vector<int>& same = A::Add2List(empty, {4, 5});
  EXPECT_EQ(&same, &empty);
  EXPECT_EQ(empty, (std::vector<int>{4, 5}));
}

TEST(A, NearestIndexTakesTheFirstOfTies) {
  EXPECT_EQ(A::GetNearIdx(std::vector<int>{5, 1, 1}, 0), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<int>{}, 0), -1);
  // The distances from 2.4 are 1.1, 3.4 and 0.4, so index 2 wins.
  EXPECT_EQ(A::GetNearIdx(std::vector<float>{3.5f, -1, 2}, 2.4f), 2);
  EXPECT_EQ(A::GetNearIdx(std::vector<engine::Vec2>{{5, 5}, {1, 1}}, {0, 0}), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<engine::Vec2i>{{0, 9}, {3, 0}}, {0, 0}), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<engine::Vec3i>{{0, 9, 0}, {0, 0, 3}}, {0, 0, 0}), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<engine::Vec4>{{0, 0, 0, 2}, {0, 0, 0, 1}}, {0, 0, 0, 0}), 1);
  // Neither an infinite nor a NaN distance counts as nearest, so a list with nothing else gives
  // the same -1 as an empty one.
  EXPECT_EQ(A::GetNearIdx(std::vector<float>{engine::kInfinity, NAN}, 0.0f), -1);
  EXPECT_EQ(A::GetNearIdx(std::vector<std::string>{"a"}, std::string("a")), -1);  // no table entry
  EXPECT_EQ(A::GetPosNearIdx(std::vector<engine::Vec3>{{0, 0, 4}, {0, 2, 0}}, {0, 0, 0}), 1);
  EXPECT_EQ(A::GetPosNearIdx(std::vector<int>{1, 2}, {0, 0, 0}), -1);  // ints have no point distance
}

TEST(A, DistanceSortAscendingOrAbsent) {
  // Distances from 1.5 are 3.5, 2.5, 0.5 and 7.5, which puts 2 first, then -1, 5 and 9.
  auto sorted = A::DisSort(std::vector<float>{5, -1, 2, 9}, 1.5f);
  ASSERT_TRUE(sorted);
  EXPECT_EQ(*sorted, (std::vector<float>{2, -1, 5, 9}));
  // NaN compares false with everything, which would break a plain less-than sort; here it has to
  // end up behind the finite element.
  auto withNaN = A::DisSort(std::vector<float>{NAN, 1}, 0.0f);
  ASSERT_TRUE(withNaN);
  EXPECT_EQ((*withNaN)[0], 1);
  EXPECT_FALSE(A::DisSort(std::vector<int>{}, 0));
  EXPECT_FALSE(A::DisSort(std::vector<std::string>{"a"}, std::string("a")));
}

TEST(A, SceneObjectsByWorldPosition) {
  engine::World world;
  engine::Entity& far = world.CreateEntity("far");
  far.transform().SetPosition({0, 0, 10});
  engine::Entity& parent = world.CreateEntity("parent");
  parent.transform().SetPosition({5, 0, 0});
  engine::Entity& near = world.CreateEntity("near", &parent.transform());
  near.transform().SetLocalPosition({-4, 0, 0});  // world (1, 0, 0)
  Marker& farMarker = far.AddComponent<Marker>();
  Marker& nearMarker = near.AddComponent<Marker>();

  std::vector<engine::Entity*> entities{&far, &near};
  EXPECT_EQ(A::GetPosNearIdx(entities, {0, 0, 0}), 1);
  // Measured from parent at (5, 0, 0), near is 4 away and far about 11.2.
  EXPECT_EQ(A::GetNearIdx(entities, &parent), 1);
  std::vector<engine::Transform*> transforms{&far.transform(), &near.transform()};
  EXPECT_EQ(A::GetPosNearIdx(transforms, {0, 0, 9}), 0);
  std::vector<Marker*> markers{&farMarker, &nearMarker};
  EXPECT_EQ(A::GetPosNearIdx(markers, {0, 0, 0}), 1);
  // The reference object is itself in the list, at distance 0, so it comes first.
  auto byDistance = A::DisSort(markers, &nearMarker);
  ASSERT_TRUE(byDistance);
  EXPECT_EQ((*byDistance)[0], &nearMarker);
  std::vector<engine::Ref<Marker>> refs{engine::Ref<Marker>(), engine::Ref<Marker>(farMarker)};
  EXPECT_EQ(A::GetPosNearIdx(refs, {0, 0, 0}), 1);  // an absent handle is never nearest
}

TEST(A, EnumerationValuesAscendWithTheirNames) {
  EXPECT_EQ(A::EnumArr<Lane>(), (std::vector<Lane>{Lane::Left, Lane::Middle, Lane::Right}));
  EXPECT_EQ(A::EnumStrArr<Lane>(), (std::vector<std::string>{"Left", "Middle", "Right"}));
  static_assert(EnumName(Lane::Middle) == "Middle");
}

TEST(A, FindsObjectsFieldsAndTemplates) {
  engine::World world;
  engine::Entity& shown = world.CreateEntity("shown");
  engine::Entity& hidden = world.CreateEntity("hidden");
  Marker& marker = shown.AddComponent<Marker>();
  hidden.AddComponent<Marker>();
  // Deactivating the entity keeps its component, so FOsOT skips it while FOsOTA still counts it.
  hidden.SetActive(false);
  EXPECT_EQ(A::FOsOT<Marker>().size(), 1u);
  EXPECT_EQ(A::FOsOTA<Marker>().size(), 2u);

  int* score = A::Field<int>(marker, "score");
  ASSERT_NE(score, nullptr);
  *score = 9;
  EXPECT_EQ(marker.score, 9);
  EXPECT_EQ(A::Field<float>(marker, "score"), nullptr);  // wrong kind reads as absent
  EXPECT_EQ(A::Field<int>(marker, "missing"), nullptr);

  engine::Templates::Register("ToolkitTest/Thing",
                              [](engine::World& w) -> engine::Entity& { return w.CreateEntity("thing"); });
  // LoadAsset hands back the registered builder, not an entity; the entity is created when the
  // builder is called with a world.
  const engine::Template* found = A::LoadAsset("ToolkitTest/Thing");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ((*found)(world).name, "thing");
  EXPECT_EQ(A::LoadAsset("ToolkitTest/None"), nullptr);
}

}  // namespace
