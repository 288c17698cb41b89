// The trade side of the road's templates: buyers and the houses beside them, by
// resource path. The road's registration calls RegisterTradeTemplates once.
#pragma once

void RegisterTradeTemplates();
