// The trade side of the road's templates by resource path: the buyers (every template
// under kBuyerFolder stands on buyer tiles), the wanted-fruit sprite of their bubbles,
// the money item and the profit bubble. The road's registration calls
// RegisterTradeTemplates once; calling it again re-registers the same builders.
#pragma once

namespace trade {

inline constexpr const char* kBuyerFolder = "Road/Buyers";
inline constexpr const char* kWantedFruitPath = "Trade/WantedFruit";
inline constexpr const char* kDollarPath = "Trade/Dollar";
inline constexpr const char* kProfitBubblePath = "Trade/ProfitBubble";

}  // namespace trade

void RegisterTradeTemplates();
