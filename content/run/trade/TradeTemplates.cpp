// Registration of the buyer, wanted-fruit, money item and profit bubble templates.
#include "content/run/trade/TradeTemplates.h"

#include <string>

#include "content/run/trade/TradeParts.h"
#include "engine/scene/Registry.h"

using namespace engine;

void RegisterTradeTemplates() {
  const std::string folder = trade::kBuyerFolder;
  // BuildBuyer needs a look besides the world, so each lambda fixes one and registers it under its
  // own path, here "Road/Buyers/Grocer".
  Templates::Register(folder + "/Grocer",
                      [](World& w) -> Entity& { return trade::BuildBuyer(w, trade::BuyerLook::Grocer); });
  Templates::Register(folder + "/Chef",
                      [](World& w) -> Entity& { return trade::BuildBuyer(w, trade::BuyerLook::Chef); });
  Templates::Register(folder + "/Granny",
                      [](World& w) -> Entity& { return trade::BuildBuyer(w, trade::BuyerLook::Granny); });
  // BuildBuyer finds the wanted fruit through this same constant, so registration and lookup must
  // keep using one path.
  Templates::Register(trade::kWantedFruitPath, trade::BuildWantedFruit);
  Templates::Register(trade::kDollarPath, trade::BuildMoneyItem);
  Templates::Register(trade::kProfitBubblePath, trade::BuildProfitBubble);
}
