// ForwardHouseSpawner: lines both sides of a straight street along +z with random
// building templates from the resource folder "Shop", flush one behind the other.
#pragma once
#include <vector>

#include "engine/scene/Registry.h"
#include "game/core/MB.h"

class ForwardHouseSpawner : public MB {
 public:
  static constexpr float kRowLength = 100;  // each row reaches this or a little more
  // Templates shallower than this (or without a box volume) cannot fill a row.
  static constexpr float kMinDepth = 0.01f;

  float roadWidth = 30;  // scene-set: width of the street between the rows

  void Awake() override;
  void Start() override;
  // Builds the left row, then the right one.
  void CreateLeftBuildings();
  void ListFields(engine::FieldList& fields) override;

 private:
  // side -1: left of the street, facing it unturned; +1: right, turned 180 degrees.
  void CreateRow(float& len, int side);

  float leftLen = 0, rightLen = 0;  // length of each row built so far
  float startZ = 0;                 // where both rows begin along the street
  std::vector<const engine::Template*> buildings;
};
