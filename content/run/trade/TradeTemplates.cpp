// Registration of the buyer and house templates.
#include "content/run/trade/TradeTemplates.h"

void RegisterTradeTemplates() {}
