// A small world for the entity-family tests: a root with three children, the middle
// one with two of its own, and a marker behaviour to look up by kind.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "tests/support/VecExpect.h"

namespace exttest {

struct Marker : engine::Behaviour {};
struct OtherMarker : engine::Behaviour {};

//   root
//   ├── a        (index 0)
//   ├── b        (index 1)
//   │   ├── b0
//   │   └── b1
//   └── c        (index 2)
class SceneTree : public ::testing::Test {
 public:
  engine::Entity& Make(const std::string& name, engine::Entity* parent) {
    return world.CreateEntity(name, parent ? &parent->transform() : nullptr);
  }

  engine::World world;
  engine::Entity& root = Make("root", nullptr);
  engine::Entity& a = Make("a", &root);
  engine::Entity& b = Make("b", &root);
  engine::Entity& b0 = Make("b0", &b);
  engine::Entity& b1 = Make("b1", &b);
  engine::Entity& c = Make("c", &root);
};

}  // namespace exttest
