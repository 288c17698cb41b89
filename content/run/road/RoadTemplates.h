// The road's templates by resource path: the tile, stalls, fruit kinds, houses,
// pedestrians and the finish line. Buyer templates come from the trade content under
// the folder trade::kBuyerFolder; every template registered there stands on buyer tiles.
#pragma once

namespace road {

inline constexpr const char* kTilePath = "Road/Tile";
inline constexpr const char* kFinishLinePath = "Road/FinishLine";
inline constexpr const char* kStallFolder = "Road/Stalls";
inline constexpr const char* kFruitFolder = "Road/Fruit";
inline constexpr const char* kHouseFolder = "Road/Houses";
inline constexpr const char* kPedestrianFolder = "Road/Pedestrians";

void RegisterFruitTemplates();
void RegisterStallTemplates();
void RegisterHouseTemplates();
void RegisterPedestrianTemplates();
void RegisterFinishLineTemplate();
void RegisterTileTemplate();

}  // namespace road
