// ForwardHouseSpawner: each building's footprint is its world scale times its box
// volume's size; a template that cannot give a depth stops its row with a warning.
#include "game/behaviours/ForwardHouseSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "toolkit/extensions/ExtensionEntity.h"
#include "toolkit/extensions/Rnd.h"
#include "toolkit/vector_color_quaternion/V3.h"

using namespace engine;

// Fills both sides of a street with randomly picked buildings. Awake gathers the templates that
// Start needs to build the two rows. Each row keeps its own running length, which grows by the
// depth of each placed building and so marks where the next one begins.
void ForwardHouseSpawner::Awake() {
  buildings.clear();
  for (const std::string& path : Templates::InFolder("Shop"))
    if (const Template* t = Templates::Find(path)) buildings.push_back(t);
}

void ForwardHouseSpawner::Start() { CreateLeftBuildings(); }

void ForwardHouseSpawner::CreateLeftBuildings() {
  if (buildings.empty()) {
    Log::Warning("ForwardHouseSpawner: the folder \"Shop\" holds no templates; the street stays bare");
    return;
  }
  CreateRow(leftLen, -1);
  CreateRow(rightLen, 1);
}

void ForwardHouseSpawner::CreateRow(float& len, int side) {
  while (len < kRowLength) {
    Entity& house = world().Instantiate(*buildings[Rnd::Idx(static_cast<int>(buildings.size()))]);
    BoxCollider* box = ExtensionEntity::Gc<BoxCollider>(house);
    Vec3 size = box ? V3::Mul(house.transform().lossyScale(), box->size) : Vec3{};
    // Negated so that a NaN depth fails too. A zero depth would never advance len and the loop
    // would not end; a missing box volume gives zero size and stops here as well.
    if (!(size.z >= kMinDepth)) {
      Log::Warning("ForwardHouseSpawner: building \"" + house.name + "\" has no depth; its row ends at " +
                   std::to_string(len));
      world().Destroy(house);
      return;
    }
    // With a road 30 wide and a house 10 wide, the centres land at x = -20 and 20, which puts the
    // inner faces on the road's edges at -15 and 15.
    float x = side < 0 ? -size.x * 0.5f - roadWidth * 0.5f : roadWidth * 0.5f + size.x * 0.5f;
    Quat rot = side < 0 ? Quat::Identity() : Quat::Euler(0, 180, 0);
    // At len 12, a house 8 deep is centred 16 past startZ and the next begins at 20.
    house.transform().SetPositionAndRotation({x, 0, startZ + len + size.z * 0.5f}, rot);
    ExtensionEntity::Parent(house, tf());
    len += size.z;
  }
}

void ForwardHouseSpawner::ListFields(FieldList& fields) { fields.push_back(MakeField("roadWidth", roadWidth)); }
