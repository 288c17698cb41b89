// The three road surfaces, drawn into small textures: stall and plain tiles (grey
// asphalt, white lane lines), landmark tiles (warm paving with a zebra crossing) and
// buyer tiles (blue asphalt, yellow centre lines). u runs across the road, v along it.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace road {

// In the tile's order: stall and plain, landmark, buyer. Made once and shared.
const std::vector<std::shared_ptr<engine::Material>>& RoadMaterials();

}  // namespace road
