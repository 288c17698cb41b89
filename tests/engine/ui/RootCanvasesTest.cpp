// Which canvases are roots and the order they are drawn and hit in: sortingOrder first,
// then hierarchy order over the world (not creation order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

std::vector<std::string> Names(World& world) {
  std::vector<std::string> out;
  for (Canvas* c : RootCanvases(world)) out.push_back(c->entity().name);
  return out;
}

Canvas& AddCanvas(World& world, const std::string& name, Transform* parent = nullptr) {
  return world.CreateEntity(name, parent).AddComponent<Canvas>();
}

}  // namespace

TEST(RootCanvases, FollowHierarchyOrderNotCreationOrder) {
  World world;
  Entity& holder = world.CreateEntity("Holder");
  AddCanvas(world, "B");
  AddCanvas(world, "A", &holder.transform());  // made after B, but under an earlier root
  Entity& group = world.CreateEntity("Group");
  Canvas& d = AddCanvas(world, "D", &group.transform());
  AddCanvas(world, "C", &group.transform());
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "B", "D", "C"}));

  d.transform().SetAsLastSibling();
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "B", "C", "D"}));
  holder.transform().SetParent(&group.transform());  // A now follows C and D
  EXPECT_EQ(Names(world), (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST(RootCanvases, SortingOrderComesBeforeHierarchyOrder) {
  World world;
  AddCanvas(world, "First");
  AddCanvas(world, "Top").sortingOrder = 5;
  AddCanvas(world, "Back").sortingOrder = -1;
  AddCanvas(world, "Last");
  EXPECT_EQ(Names(world), (std::vector<std::string>{"Back", "First", "Last", "Top"}));
}

TEST(RootCanvases, LeaveOutNestedInactiveDisabledDestroyedAndOtherWorlds) {
  World other;
  AddCanvas(other, "Elsewhere");
  World world;
  Canvas& outer = AddCanvas(world, "Outer");
  Entity& panel = world.CreateEntity("Panel", &outer.transform());
  AddCanvas(world, "Nested", &panel.transform());
  AddCanvas(world, "Hidden").entity().SetActive(false);
  AddCanvas(world, "Off").SetEnabled(false);
  Canvas& doomed = AddCanvas(world, "Doomed");
  EXPECT_EQ(Names(world), (std::vector<std::string>{"Outer", "Doomed"}));

  world.Destroy(doomed.entity());
  world.Step(1.0f / 60);
  EXPECT_EQ(Names(world), (std::vector<std::string>{"Outer"}));
  outer.SetEnabled(false);  // a disabled outer canvas does not make its nested one a root
  EXPECT_TRUE(Names(world).empty());
  EXPECT_EQ(Names(other), (std::vector<std::string>{"Elsewhere"}));
}

TEST(RootCanvases, TwoOnOneEntityKeepTheirComponentOrder) {
  World world;
  Entity& e = world.CreateEntity("Both");
  Canvas& first = e.AddComponent<Canvas>();
  Canvas& second = e.AddComponent<Canvas>();
  std::vector<Canvas*> roots = RootCanvases(world);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], &first);
  EXPECT_EQ(roots[1], &second);
}
